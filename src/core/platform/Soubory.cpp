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
#include <utility>
#include <vector>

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
const QString NeniObycejny = QStringLiteral("Na místě souboru je zařízení nebo roura.");
const QString SlozkaJeOdkaz = QStringLiteral("Složka %1 je symbolický odkaz.");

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
    Deskriptor(Deskriptor&& jiny) noexcept : m_fd(std::exchange(jiny.m_fd, -1)) {}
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

// A folder's descriptor, closed on every way out.
class DeskriptorSlozky {
public:
    explicit DeskriptorSlozky(int fd) : m_fd(fd) {}
    ~DeskriptorSlozky()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DeskriptorSlozky(DeskriptorSlozky&& jiny) noexcept : m_fd(std::exchange(jiny.m_fd, -1)) {}
    DeskriptorSlozky& operator=(DeskriptorSlozky&& jiny) noexcept
    {
        std::swap(m_fd, jiny.m_fd);
        return *this;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Where a file lies: its folder, open, and its name in it.
struct Misto {
    DeskriptorSlozky slozka;
    QByteArray nazev;
};

// The folder of `cesta`. Inside the working folder (a relative path, or an absolute one
// below it) every step is a real folder, never a link; above it, and for a path a file
// dialog gave outside it, the system's own resolution holds, as the user chose it.
Misto najdiMisto(const QString& cesta, const QString& cinnost)
{
    QString vnitrni = cesta;
    const QString pracovni = QDir::currentPath() + QLatin1Char('/');
    int slozka = -1;
    if (!QDir::isAbsolutePath(cesta) || cesta.startsWith(pracovni))
        slozka = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (QDir::isAbsolutePath(cesta)) {
        if (cesta.startsWith(pracovni)) {
            vnitrni = cesta.mid(pracovni.size());
        } else {
            const qsizetype lomitko = cesta.lastIndexOf(QLatin1Char('/'));
            const QString nad = lomitko == 0 ? QStringLiteral("/") : cesta.left(lomitko);
            slozka = ::open(QFile::encodeName(nad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (slozka < 0)
                throw ChybaSouboru::zErrno(cinnost, cesta, errno);
            vnitrni = cesta.mid(lomitko + 1);
        }
    }
    if (slozka < 0)
        throw ChybaSouboru::zErrno(cinnost, cesta, errno);
    DeskriptorSlozky drzena(slozka);
    QStringList casti = vnitrni.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    casti.removeAll(QStringLiteral("."));
    if (casti.isEmpty())
        throw ChybaSouboru::zErrno(cinnost, cesta, EISDIR);
    const QString nazev = casti.takeLast();
    QString prosla;
    for (const QString& cast : casti) {
        prosla += (prosla.isEmpty() ? QString() : QStringLiteral("/")) + cast;
        const int dalsi = ::openat(drzena.fd(), QFile::encodeName(cast).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dalsi < 0) {
            const int cisloChyby = errno;
            struct stat info {};
            if (::fstatat(drzena.fd(), QFile::encodeName(cast).constData(), &info,
                          AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(info.st_mode))
                throw ChybaSouboru::sDuvodem(cinnost, cesta, SlozkaJeOdkaz.arg(prosla));
            throw ChybaSouboru::zErrno(cinnost, cesta, cisloChyby);
        }
        drzena = DeskriptorSlozky(dalsi);
    }
    return {std::move(drzena), QFile::encodeName(nazev)};
}

// The reason a file that is there is no regular file of the user's.
void proverDruh(const QString& cinnost, const QString& cesta, const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        throw ChybaSouboru::zErrno(cinnost, cesta, ELOOP);
    if (S_ISDIR(info.st_mode))
        throw ChybaSouboru::zErrno(cinnost, cesta, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw ChybaSouboru::sDuvodem(cinnost, cesta, NeniObycejny);
}

// A file to be written: the user's own, or one the system lets them write. A read-only
// file is refused even for the superuser, as the system the profile format comes from
// does.
void proverZapis(const QString& cesta, const Misto& misto, const struct stat& info)
{
    proverDruh(NelzeZapsat, cesta, info);
    const bool smi =
        (info.st_mode & S_IWUSR) != 0 &&
        (info.st_uid == ::geteuid() || ::faccessat(misto.slozka.fd(), misto.nazev.constData(), W_OK,
                                                   AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0);
    if (!smi)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EACCES);
}

// Checks what can be told before anything is written. Fills `stavajici` when the file
// exists.
void proverCil(const QString& cesta, const Misto& misto, struct stat& stavajici, bool& existuje)
{
    struct stat info {};
    if (::fstat(misto.slozka.fd(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    if ((info.st_mode & S_IWUSR) == 0 ||
        ::faccessat(misto.slozka.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, EACCES);
    existuje =
        ::fstatat(misto.slozka.fd(), misto.nazev.constData(), &stavajici, AT_SYMLINK_NOFOLLOW) == 0;
    if (!existuje) {
        if (errno != ENOENT)
            throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
        return;
    }
    proverZapis(cesta, misto, stavajici);
}

// A regular file opened for reading, or no descriptor when there is no such file.
Deskriptor otevriKeCteni(const QString& cesta, Odkaz odkaz, struct stat& info)
{
    const Misto misto = najdiMisto(cesta, NelzeOtevrit);
    const int priznaky =
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | (odkaz == Odkaz::Odmitnout ? O_NOFOLLOW : 0);
    Deskriptor soubor(g_volani->otevri(misto.slozka.fd(), misto.nazev.constData(), priznaky, 0));
    if (soubor.fd() < 0 && errno == ENOENT)
        return soubor;
    if (soubor.fd() < 0 && errno == ELOOP && odkaz == Odkaz::Odmitnout)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, ELOOP);
    if (soubor.fd() < 0)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, errno);
    if (::fstat(soubor.fd(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeOtevrit, cesta, errno);
    proverDruh(NelzeOtevrit, cesta, info);
    return soubor;
}

// Reads to the end, block by block.
void ctiDoKonce(const QString& cesta, int fd, const std::function<void(QByteArrayView)>& zpracuj)
{
    QByteArray blok(VelikostBloku, Qt::Uninitialized);
    for (;;) {
        const ssize_t precteno = g_volani->cti(fd, blok.data(), blok.size());
        if (precteno < 0 && errno == EINTR)
            continue;
        if (precteno < 0)
            throw ChybaSouboru::zErrno(NelzeCist, cesta, errno);
        if (precteno == 0)
            return;
        zpracuj(QByteArrayView(blok.constData(), precteno));
    }
}

// Calls `kazdy` with the folder's descriptor and each name in it, the names read before
// the first call. A folder that is a link, or that cannot be opened, has no names.
void projdiSlozku(const QString& slozka, const std::function<void(int, const QByteArray&)>& kazdy)
{
    int fd = -1;
    try {
        const Misto misto = najdiMisto(slozka, NelzeOtevrit);
        fd = ::openat(misto.slozka.fd(), misto.nazev.constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } catch (const ChybaSouboru&) {
        return;
    }
    if (fd < 0)
        return;
    const DeskriptorSlozky drzena(fd);
    std::vector<QByteArray> nazvy;
    if (DIR* dir = ::fdopendir(::dup(fd))) {
        while (const dirent* polozka = ::readdir(dir)) {
            const QByteArray nazev(polozka->d_name);
            if (nazev != "." && nazev != "..")
                nazvy.push_back(nazev);
        }
        ::closedir(dir);
    }
    for (const QByteArray& nazev : nazvy)
        kazdy(fd, nazev);
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file is
// in place by then, so nothing is reported.
void synchronizujSlozku(int slozka)
{
    ::fsync(slozka);
}

} // namespace

int SystemovaVolani::otevri(int slozka, const char* nazev, int priznaky, mode_t prava)
{
    return ::openat(slozka, nazev, priznaky, prava);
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

int SystemovaVolani::prejmenuj(int slozka, const char* z, const char* na, bool nenahrazovat)
{
    if (!nenahrazovat)
        return ::renameat(slozka, z, slozka, na);
    const int vysledek = ::renameat2(slozka, z, slozka, na, RENAME_NOREPLACE);
    if (vysledek == 0 || (errno != EINVAL && errno != ENOSYS))
        return vysledek;
    // A file system without the flag: ask first, as well as can be done there.
    struct stat info {};
    if (::fstatat(slozka, na, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(slozka, z, slozka, na);
}

int SystemovaVolani::smaz(int slozka, const char* nazev)
{
    return ::unlinkat(slozka, nazev, 0);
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
    struct stat info {};
    const Deskriptor soubor = otevriKeCteni(cesta, odkaz, info);
    if (soubor.fd() < 0)
        return std::nullopt;
    QByteArray obsah;
    // The size is only a hint (the file may change meanwhile): the loop reads to the end.
    obsah.reserve(static_cast<qsizetype>(info.st_size));
    ctiDoKonce(cesta, soubor.fd(), [&](QByteArrayView blok) { obsah.append(blok); });
    return obsah;
}

std::optional<qint64> ctiPoBlocich(const QString& cesta, qint64 nejvice,
                                   const std::function<void(QByteArrayView)>& zpracuj)
{
    struct stat info {};
    const Deskriptor soubor = otevriKeCteni(cesta, Odkaz::Odmitnout, info);
    if (soubor.fd() < 0)
        return std::nullopt;
    const qint64 vynechano = std::max<qint64>(info.st_size - nejvice, 0);
    // From the byte before the part: whether it ends a line tells whether the part begins
    // one.
    if (vynechano > 0 && ::lseek(soubor.fd(), vynechano - 1, SEEK_SET) < 0)
        throw ChybaSouboru::zErrno(NelzeCist, cesta, errno);
    bool uprostredRadku = vynechano > 0;
    qint64 preskoceno = 0;
    ctiDoKonce(cesta, soubor.fd(), [&](QByteArrayView blok) {
        if (uprostredRadku) {
            const qsizetype lf = blok.indexOf('\n');
            preskoceno += lf < 0 ? blok.size() : lf + 1;
            if (lf < 0)
                return;
            blok = blok.sliced(lf + 1);
            uprostredRadku = false;
        }
        if (!blok.isEmpty())
            zpracuj(blok);
    });
    return vynechano > 0 ? vynechano - 1 + preskoceno : 0;
}

bool existuje(const QString& cesta)
{
    try {
        const Misto misto = najdiMisto(cesta, NelzeOtevrit);
        struct stat info {};
        return ::fstatat(misto.slozka.fd(), misto.nazev.constData(), &info, AT_SYMLINK_NOFOLLOW) ==
               0;
    } catch (const ChybaSouboru&) {
        return false;
    }
}

QStringList nazvySouboru(const QString& slozka)
{
    QStringList nazvy;
    projdiSlozku(slozka, [&](int fd, const QByteArray& nazev) {
        struct stat info {};
        if (QString::fromUtf8(nazev).toUtf8() == nazev &&
            ::fstatat(fd, nazev.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(info.st_mode))
            nazvy.append(QString::fromUtf8(nazev));
    });
    return nazvy;
}

void zapisAtomicky(const QString& cesta, QByteArrayView obsah)
{
    const Misto misto = najdiMisto(cesta, NelzeZapsat);
    struct stat stavajici {};
    bool existuje = false;
    proverCil(cesta, misto, stavajici, existuje);

    QByteArray docasny;
    int fd = -1;
    for (int pokus = 0; pokus < 100 && fd < 0; ++pokus) {
        docasny = QFile::encodeName(nahodnyNazev());
        fd = g_volani->otevri(misto.slozka.fd(), docasny.constData(),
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
        g_volani->smaz(misto.slozka.fd(), docasny.constData());
        return ChybaSouboru::zErrno(NelzeZapsat, cesta, cisloChyby);
    };
    // The replacement keeps the permissions of the file it replaces.
    if (existuje)
        ::fchmod(soubor.fd(), stavajici.st_mode & 07777);
    if (!zapisVse(soubor.fd(), obsah) || g_volani->synchronizuj(soubor.fd()) != 0 ||
        soubor.zavri() != 0 ||
        g_volani->prejmenuj(misto.slozka.fd(), docasny.constData(), misto.nazev.constData(),
                            false) != 0)
        throw selhani();
    synchronizujSlozku(misto.slozka.fd());
}

void pripojRadek(const QString& cesta, QByteArrayView radek)
{
    const Misto misto = najdiMisto(cesta, NelzeZapsat);
    // Not through a link, which could lead anywhere, nor blocking on a pipe.
    Deskriptor soubor(
        g_volani->otevri(misto.slozka.fd(), misto.nazev.constData(),
                         O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (soubor.fd() < 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    struct stat info {};
    if (::fstat(soubor.fd(), &info) != 0)
        throw ChybaSouboru::zErrno(NelzeZapsat, cesta, errno);
    proverZapis(cesta, misto, info);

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
    const Misto misto = najdiMisto(z, NelzePrejmenovat);
    const QByteArray novy = QFile::encodeName(QFileInfo(na).fileName());
    if (QFileInfo(z).dir() != QFileInfo(na).dir())
        throw ChybaSouboru::zErrno(NelzePrejmenovat, z, EXDEV);
    if (g_volani->prejmenuj(misto.slozka.fd(), misto.nazev.constData(), novy.constData(), true) !=
        0)
        throw ChybaSouboru::zErrno(NelzePrejmenovat, z, errno);
}

void smaz(const QString& cesta)
{
    const Misto misto = najdiMisto(cesta, NelzeSmazat);
    if (g_volani->smaz(misto.slozka.fd(), misto.nazev.constData()) != 0)
        throw ChybaSouboru::zErrno(NelzeSmazat, cesta, errno);
}

void uklidDocasneSoubory(const QString& slozka)
{
    static const QRegularExpression Nazev(QStringLiteral("^\\.tukal-zapis-[0-9a-f]{8}$"));
    const std::int64_t hranice = QDateTime::currentSecsSinceEpoch() - StariZbytku;
    projdiSlozku(slozka, [&](int fd, const QByteArray& nazev) {
        struct stat info {};
        if (Nazev.match(QString::fromUtf8(nazev)).hasMatch() &&
            ::fstatat(fd, nazev.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_mtime < hranice)
            g_volani->smaz(fd, nazev.constData());
    });
}

void prejmenujNazvyMimoUtf8(const QString& slozka,
                            const std::function<QString(QByteArrayView)>& novyNazev)
{
    projdiSlozku(slozka, [&](int fd, const QByteArray& nazev) {
        if (QString::fromUtf8(nazev).toUtf8() == nazev)
            return;
        const QString novy = novyNazev(nazev);
        if (!novy.isEmpty() && !novy.contains(QLatin1Char('/')))
            g_volani->prejmenuj(fd, nazev.constData(), QFile::encodeName(novy).constData(), true);
    });
}

} // namespace soubory
