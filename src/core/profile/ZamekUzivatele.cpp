// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile/ZamekUzivatele.h"

#include "core/profile/Profil.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr std::chrono::seconds VychoziZastarani{300};

} // namespace

ZamekUzivatele::ZamekUzivatele(const QString& polozka)
    : m_polozka(polozka),
      m_cesta(profily::Slozka + QLatin1Char('/') + polozka + QStringLiteral(".lock")),
      m_zamek(m_cesta)
{
    // Age alone never removes a lock here: a machine that is gone is the learner's call,
    // asked in words (prevezmi). The lock of an ended process on this machine still goes.
    m_zamek.setStaleLockTime(0);
    m_obnova.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(std::chrono::seconds{1}, dobaZastarani() / 5)));
    QObject::connect(&m_obnova, &QTimer::timeout, [this] { obnov(); });
}

ZamekUzivatele::~ZamekUzivatele() = default;

std::chrono::seconds ZamekUzivatele::dobaZastarani()
{
    bool cislo = false;
    const int sekund = qEnvironmentVariableIntValue("TUKAL_ZAMEK_ZASTARA_S", &cislo);
    return cislo && sekund > 0 ? std::chrono::seconds{sekund} : VychoziZastarani;
}

ZamekUzivatele::Vysledek ZamekUzivatele::zamkni()
{
    if (!m_zamek.tryLock(0))
        return m_zamek.error() == QLockFile::LockFailedError ? Vysledek::Drzen : Vysledek::Nelze;
    m_obnova.start();
    return Vysledek::Zamceno;
}

std::optional<ZamekUzivatele::Drzitel> ZamekUzivatele::drzitel() const
{
    const QFileInfo soubor(m_cesta);
    if (!soubor.exists())
        return std::nullopt;
    Drzitel d;
    // A lock half written or damaged names no machine; its age still tells.
    qint64 pid = 0;
    QString program;
    m_zamek.getLockInfo(&pid, &d.pocitac, &program);
    d.obnoven = soubor.lastModified();
    d.zastaraly = d.obnoven.secsTo(QDateTime::currentDateTime()) > dobaZastarani().count();
    return d;
}

bool ZamekUzivatele::prevezmi()
{
    const std::optional<Drzitel> d = drzitel();
    if (d && !d->zastaraly)
        return false;
    m_zamek.removeStaleLockFile();
    return zamkni() == Vysledek::Zamceno;
}

void ZamekUzivatele::obnov()
{
    // The time of the last change is what another machine reads as a sign of life.
    ::utimensat(AT_FDCWD, QFile::encodeName(m_cesta).constData(), nullptr, 0);
}
