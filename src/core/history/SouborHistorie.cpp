// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/SouborHistorie.h"

#include "core/history/RadekHistorie.h"
#include "core/platform/ChybaSouboru.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace historie {
namespace {

const QString PriponaProfilu = QStringLiteral(".uzi");

// Closes the descriptor on every way out.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool zapisVse(int fd, const char* data, qsizetype delka)
{
    while (delka > 0) {
        const ssize_t zapsano = ::write(fd, data, static_cast<size_t>(delka));
        if (zapsano < 0 && errno == EINTR)
            continue;
        if (zapsano <= 0)
            return false;
        data += zapsano;
        delka -= zapsano;
    }
    return true;
}

bool konciNeuplnymRadkem(int fd, off_t velikost)
{
    if (velikost == 0)
        return false;
    char posledni = '\n';
    return ::pread(fd, &posledni, 1, velikost - 1) == 1 && posledni != '\n';
}

} // namespace

QString cestaHistorie(const QString& souborProfilu)
{
    if (!souborProfilu.endsWith(PriponaProfilu) || souborProfilu.size() <= PriponaProfilu.size())
        return {};
    return souborProfilu.chopped(PriponaProfilu.size()) + Pripona;
}

void pridej(const QString& cesta, const Zaznam& zaznam)
{
    const QString nelze = QStringLiteral("Nelze zapsat soubor");
    Deskriptor soubor{::open(QFile::encodeName(cesta).constData(),
                             O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (soubor.fd < 0)
        throw ChybaSouboru::zErrno(nelze, cesta, errno);
    struct stat info {};
    if (::fstat(soubor.fd, &info) != 0)
        throw ChybaSouboru::zErrno(nelze, cesta, errno);
    if (!S_ISREG(info.st_mode))
        throw ChybaSouboru::zErrno(nelze, cesta, EISDIR);

    QByteArray data = radek(zaznam);
    if (konciNeuplnymRadkem(soubor.fd, info.st_size))
        data.prepend('\n');
    if (!zapisVse(soubor.fd, data.constData(), data.size())) {
        const int chyba = errno ? errno : ENOSPC;
        // Whatever part of the line reached the file goes again; should even that fail,
        // readers skip the torn line and the next record starts on a line of its own.
        [[maybe_unused]] const int zkraceno = ::ftruncate(soubor.fd, info.st_size);
        throw ChybaSouboru::zErrno(nelze, cesta, chyba);
    }
    if (::fsync(soubor.fd) != 0)
        throw ChybaSouboru::zErrno(nelze, cesta, errno);
}

NactenaHistorie nacti(const QString& cesta, std::size_t seZnakyPoslednich)
{
    NactenaHistorie vysledek;
    const QFileInfo info(cesta);
    if (cesta.isEmpty() || (!info.exists() && !info.isSymLink()))
        return vysledek;
    auto varuj = [&](int cisloChyby) {
        vysledek.varovani = QStringLiteral("Historii výsledků (%1) nelze přečíst: %2. Nové "
                                           "výsledky se do ní nemusí zapsat.")
                                .arg(cesta, popisSystemoveChyby(cisloChyby));
        return vysledek;
    };
    if (info.isDir())
        return varuj(EISDIR);
    QFile soubor(cesta);
    errno = 0;
    if (!soubor.open(QIODevice::ReadOnly))
        return varuj(errno ? errno : EACCES);
    errno = 0;
    const QByteArray obsah = soubor.readAll();
    if (soubor.error() != QFileDevice::NoError)
        return varuj(errno ? errno : EIO);
    vysledek.zaznamy = ctiZaznamy(obsah, seZnakyPoslednich);
    return vysledek;
}

void prejmenuj(const QString& staryProfil, const QString& novyProfil)
{
    const QString stara = cestaHistorie(staryProfil);
    const QString nova = cestaHistorie(novyProfil);
    if (stara.isEmpty() || nova.isEmpty() || stara == nova)
        return;
    // A history already under the new name belongs to no profile (the profile rename
    // would have failed otherwise); the renamed learner must not inherit it.
    if (!QFileInfo(stara).isFile()) {
        QFile::remove(nova);
        return;
    }
    std::rename(QFile::encodeName(stara).constData(), QFile::encodeName(nova).constData());
}

void smaz(const QString& souborProfilu)
{
    if (const QString cesta = cestaHistorie(souborProfilu); !cesta.isEmpty())
        QFile::remove(cesta);
}

} // namespace historie
