// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/PracovniSlozkaProgramu.h"
#include "ui/app/ObrazkyAplikace.h"
#include "ui/app/PrikazovaRadka.h"
#include "ui/app/PripravaStartu.h"
#include "ui/app/UHlavni.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/QtInterakce.h"
#include "ui/platform/StylTukalu.h"
#include "ui/speech/HlasDoSouboru.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[])
{
    // Started first, so that it runs while the application connects to the display.
    PripravaStartu priprava;
    if (const int konec = prikazova_radka::zpracuj(argc, argv); konec >= 0)
        return konec;
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ťukal"));
    // The desktop entry's name, so docks and task bars show Ťukal's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tukal.Tukal"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));

    // Qt's own Czech texts, so standard buttons and dialogs read "Ano", "Ne", "Zrušit".
    QTranslator prekladQt;
    if (prekladQt.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&prekladQt);

    QApplication::setStyle(new StylTukalu);
    nastavNahradniPisma();
    QApplication::setWindowIcon(QIcon(obrazekAplikace(QStringLiteral("ikona"))));

    priprava.dokonci();

    QtInterakce interakce;
    if (const QString chyba = pracovni_slozka::prejdiDoPracovniSlozky(); !chyba.isEmpty()) {
        interakce.chyba(nullptr, chyba);
        return 1;
    }
    std::unique_ptr<Hlas> zapisovanyHlas;
    if (const QString zaznam = HlasDoSouboru::zProstredi(); !zaznam.isEmpty())
        zapisovanyHlas = std::make_unique<HlasDoSouboru>(zaznam);
    TFormHlavni hlavni(interakce, nullptr, zapisovanyHlas.get());
    hlavni.show();
    return QApplication::exec();
}
