// SPDX-License-Identifier: GPL-3.0-or-later
// tukal-osnovy preloz ZDROJ OSNOVY.dat   compiles a course source into the course file
// tukal-osnovy rozloz OSNOVY.dat ZDROJ   takes a course file back into its source
//
// The output is written only when the whole input is sound, and replaces the old file at
// once, so a failed run leaves the old file as it was. An output that is the input itself
// (under any name) is refused: the source's comments would be gone for good.

#include "core/course/Osnovy.h"
#include "core/course/ZdrojKurzu.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <sys/stat.h>

namespace {

void vypis(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

// Whether both names lead to one file (the same device and inode).
bool jeTentyzSoubor(const QString& a, const QString& b)
{
    struct stat infoA {
    }, infoB{};
    return ::stat(QFile::encodeName(a).constData(), &infoA) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &infoB) == 0 && infoA.st_dev == infoB.st_dev &&
           infoA.st_ino == infoB.st_ino;
}

// The course reader speaks of the file the program runs, "Osnovy.dat"; here it is
// whichever file was given.
QString sNazvemSouboru(QString text, const QString& soubor)
{
    const QString obecne = QStringLiteral("Soubor %1 ").arg(osnovy::NazevSouboru);
    if (text.startsWith(obecne))
        text.replace(0, obecne.size(), QStringLiteral("Soubor %1 ").arg(soubor));
    return text;
}

int preloz(const QString& zdroj, const QString& cil)
{
    const zdrojkurzu::PrectenyZdroj precteny =
        zdrojkurzu::precti(soubory::nactiCely(zdroj, soubory::Odkaz::Nasledovat));
    for (const zdrojkurzu::ChybaZdroje& chyba : precteny.chyby)
        vypis(QStringLiteral("%1:%2: %3").arg(zdroj).arg(chyba.radek).arg(chyba.text));
    if (!precteny.chyby.empty()) {
        vypis(QStringLiteral("Soubor %1 nevznikl: zdroj kurzu obsahuje chyby (%2).")
                  .arg(cil)
                  .arg(precteny.chyby.size()));
        return 1;
    }
    soubory::zapisAtomicky(cil, zdrojkurzu::preloz(precteny.kurz));
    return 0;
}

int rozloz(const QString& osnovy, const QString& cil)
{
    try {
        soubory::zapisAtomicky(cil, zdrojkurzu::zapis(zdrojkurzu::rozloz(
                                        soubory::nactiCely(osnovy, soubory::Odkaz::Nasledovat))));
    } catch (const ChybaSouboru& chyba) {
        throw ChybaSouboru(sNazvemSouboru(chyba.text(), osnovy));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString prikaz = argc == 4 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (prikaz != QLatin1String("preloz") && prikaz != QLatin1String("rozloz")) {
        vypis(QStringLiteral(
            "Použití:\n"
            "  tukal-osnovy preloz ZDROJ.txt Osnovy.dat   přeloží zdroj kurzu do Osnovy.dat\n"
            "  tukal-osnovy rozloz Osnovy.dat ZDROJ.txt   rozloží Osnovy.dat zpět na zdroj kurzu\n"
            "Popis zdroje kurzu: man tukal-osnovy"));
        return 2;
    }
    const QString vstup = QString::fromLocal8Bit(argv[2]);
    const QString vystup = QString::fromLocal8Bit(argv[3]);
    if (jeTentyzSoubor(vstup, vystup)) {
        vypis(QStringLiteral("Soubor %1 nevznikl: je to tentýž soubor jako vstup %2, který by "
                             "byl přepsán.")
                  .arg(vystup, vstup));
        return 1;
    }
    try {
        return prikaz == QLatin1String("preloz") ? preloz(vstup, vystup) : rozloz(vstup, vystup);
    } catch (const ChybaSouboru& chyba) {
        vypis(chyba.text());
        return 1;
    }
}
