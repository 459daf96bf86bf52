// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Soubory.h"

#include "core/platform/ChybaSouboru.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soubory {
namespace {

constexpr qsizetype VelikostBloku = 64 * 1024;
const QString Predpona = QStringLiteral(".tukal-zapis-");
// No write takes this long; a temporary file this old belongs to no write in progress.
constexpr qint64 StariZbytku = 60;

SystemovaVolani& vychoziVolani()
{
    static SystemovaVolani volani;
    return volani;
}

SystemovaVolani* g_volani = &vychoziVolani();

const QString NelzeOtevrit = QStringLiteral("Nelze otevřít soubor");
const QString NelzeCist = QStringLiteral("Nelze číst soubor");
const QString NelzeZapsat = QStringLiteral("Nelze zapsat soubor");
const QString NelzePrejmenovat = QStringLiteral("Nelze přejmenovat soubor");
const QString NelzeSmazat = QStringLiteral("Nelze smazat soubor");
const QString NeniObycejny = QStringLiteral("Není to obyčejný soubor.");

// The fd is closed on every way out; a close that fails after an earlier failure adds
// nothing the user could act on.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor()
    {
        if (m_fd >= 0)
            g_volani->zavri(m_fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return m_fd; }
    // Closes now and returns the result, which for a write may be the first report of
    // a failure (a network file system reports a full disk here).
    int zavri()
    {
        const int vysledek = g_volani->zavri(m_fd);
        m_fd = -1;
        return vysledek;
    }

private:
    int m_fd;
};

bool zapisovatelne(const struct stat& info)
{
    return (info.st_mode & S_IWUSR) != 0;
}

QString nahodnyNazev()
{
    return Predpona + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                               QLatin1Char('0'));
}

// Writes every byte; a short write goes on where it stopped.
bool zapisVse(int fd, QByteArrayView obsah)
{
    qsizetype zapsano = 0;
    while (zapsano < obsah.size()) {
        const size_t kus = static_cast<size_t>(std::min(obsah.size() - zapsano, VelikostBloku));
        const ssize_t vysledek = g_volani->zapis(fd, obsah.data() + zapsano, kus);
        if (vysledek < 0 && errno == EINTR)
            continue;
        if (vysledek <= 0) {
            if (vysledek == 0)
                errno = ENOSPC;
            return false;
        }
        zapsano += vysledek;
    }
    return true;
}

// Checks what can be told before anything is written. Fills `stavajici` when the file
// exists.
void proverCil(const QString& cesta, const QByteArray& nativni, const QByteArray& slozka,
               struct stat& stavajici, bool& existuje)
{
    struct stat info {};
    if (::stat(slozka.constData(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    if (!S_ISDIR(info.st_mode))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, ENOTDIR);
    if (!zapisovatelne(info))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EACCES);
    existuje = ::lstat(nativni.constData(), &stavajici) == 0;
    if (!existuje) {
        if (errno != ENOENT)
            throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
        return;
    }
    if (S_ISLNK(stavajici.st_mode))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, ELOOP);
    if (S_ISDIR(stavajici.st_mode))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EISDIR);
    if (!S_ISREG(stavajici.st_mode))
        throw ChybaSouboru::sDuvodem(NelzeZapsat, cesta, NeniObycejny);
    if (!zapisovatelne(stavajici))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EACCES);
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file is
// in place by then, so nothing is reported.
void synchronizujSlozku(const QByteArray& slozka)
{
    const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int SystemovaVolani::otevri(const char* cesta, int priznaky, mode_t prava)
{
    return ::open(cesta, priznaky, prava);
}

ssize_t SystemovaVolani::cti(int soubor, void* kam, size_t pocet)
{
    return ::read(soubor, kam, pocet);
}

ssize_t SystemovaVolani::zapis(int soubor, const void* co, size_t pocet)
{
    return ::write(soubor, co, pocet);
}

int SystemovaVolani::synchronizuj(int soubor)
{
    return ::fsync(soubor);
}

int SystemovaVolani::zavri(int soubor)
{
    return ::close(soubor);
}

int SystemovaVolani::prejmenuj(const char* z, const char* na, bool nenahrazovat)
{
    if (!nenahrazovat)
        return ::rename(z, na);
    const int vysledek = ::renameat2(AT_FDCWD, z, AT_FDCWD, na, RENAME_NOREPLACE);
    if (vysledek == 0 || (errno != EINVAL && errno != ENOSYS))
        return vysledek;
    // A file system without the flag: ask first, as well as can be done there.
    struct stat info {};
    if (::lstat(na, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(z, na);
}

int SystemovaVolani::smaz(const char* cesta)
{
    return ::unlink(cesta);
}

NahradaVolani::NahradaVolani(SystemovaVolani& volani) : m_predchozi(g_volani)
{
    g_volani = &volani;
}

NahradaVolani::~NahradaVolani()
{
    g_volani = m_predchozi;
}

QByteArray nactiCely(const QString& cesta, Odkaz odkaz)
{
    std::optional<QByteArray> obsah = nactiExistujici(cesta, odkaz);
    if (!obsah)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, ENOENT);
    return *std::move(obsah);
}

std::optional<QByteArray> nactiExistujici(const QString& cesta, Odkaz odkaz)
{
    const QByteArray nativni = QFile::encodeName(cesta);
    // Non-blocking, so a pipe named like the file cannot stop the program on opening.
    const int priznaky =
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | (odkaz == Odkaz::Odmitnout ? O_NOFOLLOW : 0);
    Deskriptor soubor(g_volani->otevri(nativni.constData(), priznaky, 0));
    if (soubor.fd() < 0 && errno == ENOENT)
        return std::nullopt;
    if (soubor.fd() < 0)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, errno);
    struct stat info {};
    if (::fstat(soubor.fd(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, errno);
    if (S_ISDIR(info.st_mode))
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw ChybaSouboru::sDuvodem(NelzeOtevrit, cesta, NeniObycejny);

    QByteArray obsah;
    // The size is only a hint (the file may change meanwhile): the loop reads to the end.
    obsah.reserve(static_cast<qsizetype>(info.st_size));
    QByteArray blok(VelikostBloku, Qt::Uninitialized);
    for (;;) {
        const ssize_t precteno = g_volani->cti(soubor.fd(), blok.data(), blok.size());
        if (precteno < 0 && errno == EINTR)
            continue;
        if (precteno < 0)
            throw ChybaSouboru::zErrno(NelzeCist, cesta, errno);
        if (precteno == 0)
            return obsah;
        obsah.append(blok.constData(), precteno);
    }
}

void zapisAtomicky(const QString& cesta, QByteArrayView obsah)
{
    const QFileInfo info(cesta);
    const QByteArray nativni = QFile::encodeName(cesta);
    const QByteArray slozka = QFile::encodeName(info.path());
    struct stat stavajici {};
    bool existuje = false;
    proverCil(cesta, nativni, slozka, stavajici, existuje);

    QByteArray docasny;
    int fd = -1;
    for (int pokus = 0; pokus < 100 && fd < 0; ++pokus) {
        docasny = QFile::encodeName(info.path() + QLatin1Char('/') + nahodnyNazev());
        fd = g_volani->otevri(docasny.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);

    Deskriptor soubor(fd);
    auto selhani = [&] {
        const int cisloChyby = errno;
        if (soubor.fd() >= 0)
            soubor.zavri();
        g_volani->smaz(docasny.constData());
        return ChybaSouboru::zErrno(NelzeZapsat, cesta, cisloChyby);
    };
    // The replacement keeps the permissions of the file it replaces.
    if (existuje)
        ::fchmod(soubor.fd(), stavajici.st_mode & 07777);
    if (!zapisVse(soubor.fd(), obsah) || g_volani->synchronizuj(soubor.fd()) != 0 ||
        soubor.zavri() != 0 ||
        g_volani->prejmenuj(docasny.constData(), nativni.constData(), false) != 0)
        throw selhani();
    synchronizujSlozku(slozka);
}

void pripojRadek(const QString& cesta, QByteArrayView radek)
{
    Deskriptor soubor(g_volani->otevri(QFile::encodeName(cesta).constData(),
                                       O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (soubor.fd() < 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    struct stat info {};
    if (::fstat(soubor.fd(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    if (!S_ISREG(info.st_mode))
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EISDIR);

    char posledni = '\n';
    const bool roztrzeny = info.st_size > 0 &&
                           ::pread(soubor.fd(), &posledni, 1, info.st_size - 1) == 1 &&
                           posledni != '\n';
    const QByteArray data = roztrzeny ? '\n' + radek.toByteArray() : radek.toByteArray();
    if (!zapisVse(soubor.fd(), data)) {
        const int cisloChyby = errno;
        // Whatever part of the line reached the file goes again; should even that fail,
        // readers skip the torn line and the next one starts on a line of its own.
        [[maybe_unused]] const int zkraceno = ::ftruncate(soubor.fd(), info.st_size);
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, cisloChyby);
    }
    if (g_volani->synchronizuj(soubor.fd()) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
}

void prejmenuj(const QString& z, const QString& na)
{
    if (g_volani->prejmenuj(QFile::encodeName(z).constData(), QFile::encodeName(na).constData(),
                            true) != 0)
        throw ChybaSouboru::zErrno(NelzePrejmenovat, z, errno);
}

void smaz(const QString& cesta)
{
    if (g_volani->smaz(QFile::encodeName(cesta).constData()) != 0)
        throw ChybaSouboru::zErrno(NelzeSmazat, cesta, errno);
}

void uklidDocasneSoubory(const QString& slozka)
{
    static const QRegularExpression Nazev(QStringLiteral("^\\.tukal-zapis-[0-9a-f]{8}$"));
    const QDateTime hranice = QDateTime::currentDateTimeUtc().addSecs(-StariZbytku);
    const QDir dir(slozka);
    for (const QFileInfo& soubor : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (Nazev.match(soubor.fileName()).hasMatch() && !soubor.isSymLink() &&
            soubor.lastModified().toUTC() < hranice)
            g_volani->smaz(QFile::encodeName(soubor.filePath()).constData());
    }
}

void prejmenujNazvyMimoUtf8(const QString& slozka,
                            const std::function<QString(QByteArrayView)>& novyNazev)
{
    const QByteArray nativni = QFile::encodeName(slozka);
    std::vector<QByteArray> nazvy;
    if (DIR* dir = ::opendir(nativni.constData())) {
        while (const dirent* polozka = ::readdir(dir)) {
            const QByteArray nazev(polozka->d_name);
            if (QString::fromUtf8(nazev).toUtf8() != nazev)
                nazvy.push_back(nazev);
        }
        ::closedir(dir);
    }
    for (const QByteArray& nazev : nazvy) {
        const QString novy = novyNazev(nazev);
        if (!novy.isEmpty())
            g_volani->prejmenuj((nativni + '/' + nazev).constData(),
                                QFile::encodeName(slozka + QLatin1Char('/') + novy).constData(),
                                true);
    }
}

} // namespace soubory
