#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/QtInterakce.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ťukal"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));

    // Qt's own Czech texts, so standard buttons and dialogs read "Ano", "Ne", "Zrušit".
    QTranslator prekladQt;
    if (prekladQt.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&prekladQt);

    nastavNahradniPisma();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazky/ikona.png")));

    profily::uklidSlozku();

    QtInterakce interakce;
    TFormHlavni hlavni(interakce);
    hlavni.show();
    return QApplication::exec();
}
