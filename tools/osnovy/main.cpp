// tukal-osnovy preloz ZDROJ OSNOVY.dat   compiles a course source into the course file
// tukal-osnovy rozloz OSNOVY.dat ZDROJ   takes a course file back into its source
//
// The output is written only when the whole input is sound, and replaces the old file at
// once, so a failed run leaves the old file as it was.

#include "core/course/ZdrojKurzu.h"
#include "core/platform/ChybaSouboru.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

void vypis(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

QByteArray nacti(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw ChybaSouboru(
            QStringLiteral("Soubor %1 nelze otevřít: %2").arg(cesta, soubor.errorString()));
    return soubor.readAll();
}

void uloz(const QString& cesta, const QByteArray& obsah)
{
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() ||
        !soubor.commit())
        throw ChybaSouboru(
            QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cesta, soubor.errorString()));
}

int preloz(const QString& zdroj, const QString& cil)
{
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(nacti(zdroj));
    for (const zdrojkurzu::ChybaZdroje& chyba : precteny.chyby)
        vypis(QStringLiteral("%1:%2: %3").arg(zdroj).arg(chyba.radek).arg(chyba.text));
    if (!precteny.chyby.empty()) {
        vypis(QStringLiteral("Soubor %1 nevznikl: zdroj kurzu obsahuje chyby (%2).")
                  .arg(cil)
                  .arg(precteny.chyby.size()));
        return 1;
    }
    uloz(cil, zdrojkurzu::preloz(precteny.kurz));
    return 0;
}

int rozloz(const QString& osnovy, const QString& cil)
{
    uloz(cil, zdrojkurzu::zapis(zdrojkurzu::rozloz(nacti(osnovy))));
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
    try {
        return prikaz == QLatin1String("preloz") ? preloz(vstup, vystup) : rozloz(vstup, vystup);
    } catch (const ChybaSouboru& chyba) {
        vypis(chyba.text());
        return 1;
    }
}
