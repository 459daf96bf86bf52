// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/PracovniSlozkaProgramu.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace pracovni_slozka {
namespace {

namespace fs = std::filesystem;

const QString NazevSlozky = QStringLiteral("tukal");
const QString Testy = QStringLiteral("Testy");

fs::path cesta(const QString& slozka)
{
    return fs::path(QFile::encodeName(slozka).toStdString());
}

Volba nelzeVytvorit(const QString& slozka, int cisloChyby)
{
    return {slozka, QStringLiteral("Pracovní složku %1 nelze vytvořit: %2")
                        .arg(QDir::toNativeSeparators(slozka), popisSystemoveChyby(cisloChyby))};
}

Volba nelzeZapisovat(const QString& slozka, int cisloChyby)
{
    return {slozka, QStringLiteral("Do pracovní složky %1 nelze zapisovat: %2")
                        .arg(QDir::toNativeSeparators(slozka), popisSystemoveChyby(cisloChyby))};
}

// The errno of a failed attempt to create (and remove again) a file in `slozka`; 0 when
// it can be written.
int zkusZapis(const QString& slozka)
{
    QByteArray vzor = QFile::encodeName(slozka + QStringLiteral("/.zkouska-zapisu-XXXXXX"));
    const int soubor = ::mkstemp(vzor.data());
    if (soubor < 0)
        return errno;
    ::close(soubor);
    ::unlink(vzor.constData());
    return 0;
}

// Removes what a failed preparation made, newest first; only empty folders go.
class Uklid {
public:
    void pridej(fs::path slozka) { m_vytvorene.push_back(std::move(slozka)); }
    void hotovo() { m_vytvorene.clear(); }
    ~Uklid()
    {
        std::error_code ignorovana;
        for (auto it = m_vytvorene.rbegin(); it != m_vytvorene.rend(); ++it)
            fs::remove(*it, ignorovana);
    }

private:
    std::vector<fs::path> m_vytvorene;
};

// The folders above the learner's folder that are missing, created from the top down.
int zalozNadrazene(const fs::path& slozka, Uklid& uklid)
{
    std::vector<fs::path> chybejici;
    std::error_code chyba;
    for (fs::path p = slozka; !p.empty() && !fs::exists(p, chyba); p = p.parent_path()) {
        chybejici.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = chybejici.rbegin(); it != chybejici.rend(); ++it) {
        if (!fs::create_directory(*it, chyba))
            return chyba ? chyba.value() : EEXIST;
        uklid.pridej(*it);
    }
    return 0;
}

// The learner's folder made under a temporary name and renamed into place when whole.
// EEXIST when another start of the program made it meanwhile.
int zalozCelou(const QString& slozka)
{
    Uklid uklid;
    const fs::path cil = cesta(slozka);
    if (const int chyba = zalozNadrazene(cil.parent_path(), uklid))
        return chyba;

    QByteArray vzor = QFile::encodeName(slozka + QStringLiteral(".nova-XXXXXX"));
    if (!::mkdtemp(vzor.data()))
        return errno;
    const fs::path docasna(vzor.toStdString());
    uklid.pridej(docasna);
    for (const QString& podslozka : {profily::Slozka, Testy}) {
        const fs::path p = docasna / cesta(podslozka);
        std::error_code chyba;
        if (!fs::create_directory(p, chyba))
            return chyba ? chyba.value() : EEXIST;
        uklid.pridej(p);
    }
    if (::rename(docasna.c_str(), cil.c_str()) != 0) {
        const int chyba = errno;
        return chyba == ENOTEMPTY ? EEXIST : chyba;
    }
    uklid.hotovo();
    return 0;
}

// A learner's folder that is there already: the subfolders it lacks are added, nothing
// else is touched.
int doplnPodslozky(const QString& slozka)
{
    Uklid uklid;
    for (const QString& podslozka : {profily::Slozka, Testy}) {
        const fs::path p = cesta(slozka) / cesta(podslozka);
        std::error_code chyba;
        if (fs::is_directory(p, chyba))
            continue;
        if (!fs::create_directory(p, chyba))
            return chyba ? chyba.value() : EEXIST;
        uklid.pridej(p);
    }
    uklid.hotovo();
    return 0;
}

} // namespace

Prostredi prostrediProcesu()
{
    return {QDir::currentPath(), QDir::homePath(), qEnvironmentVariable("XDG_DATA_HOME")};
}

QString uzivatelskaData(const Prostredi& prostredi)
{
    const QString& xdg = prostredi.xdgDataHome;
    if (QDir::isAbsolutePath(xdg)) {
        const QFileInfo info(xdg);
        if (!info.exists() || info.isDir())
            return QDir::cleanPath(xdg);
    }
    return QDir::cleanPath(prostredi.domov + QStringLiteral("/.local/share"));
}

Volba priprav(const Prostredi& prostredi)
{
    const QDir spusteni(prostredi.slozkaSpusteni);
    if (QFileInfo(spusteni.filePath(osnovy::NazevSouboru)).isFile()) {
        const QString slozka = spusteni.absolutePath();
        if (const int chyba = zkusZapis(slozka))
            return nelzeZapisovat(slozka, chyba);
        return {slozka, {}};
    }

    const QString slozka = uzivatelskaData(prostredi) + QLatin1Char('/') + NazevSlozky;
    const QFileInfo info(slozka);
    if (info.exists() && !info.isDir())
        return nelzeVytvorit(slozka, EEXIST);
    if (!info.exists()) {
        const int chyba = zalozCelou(slozka);
        if (chyba == 0)
            return {slozka, {}};
        if (chyba != EEXIST || !QFileInfo(slozka).isDir())
            return nelzeVytvorit(slozka, chyba);
    }
    if (const int chyba = zkusZapis(slozka))
        return nelzeZapisovat(slozka, chyba);
    if (const int chyba = doplnPodslozky(slozka))
        return nelzeVytvorit(slozka, chyba);
    return {slozka, {}};
}

QString prejdiDoPracovniSlozky()
{
    const Volba volba = priprav(prostrediProcesu());
    if (!volba.chyba.isEmpty())
        return volba.chyba;
    if (!QDir::setCurrent(volba.slozka))
        return nelzeZapisovat(volba.slozka, EACCES).chyba;
    // Only now: the folder the program was started in is not the program's to tidy.
    profily::uklidSlozku();
    return {};
}

} // namespace pracovni_slozka
