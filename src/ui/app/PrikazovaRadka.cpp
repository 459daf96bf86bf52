// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/PrikazovaRadka.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace prikazova_radka {

namespace {

// Builds a long option that help never lists. A value name makes it take a value; an empty one
// makes it a plain flag.
QCommandLineOption skryta(const char* jmeno, const QString& hodnota)
{
    QCommandLineOption volba(QString::fromLatin1(jmeno), {}, hodnota);
    volba.setFlags(QCommandLineOption::HiddenFromHelp);
    return volba;
}

} // namespace

// Returns 2 on a parse error, 0 after printing help or the version, and -1 to let the program
// start. The core application lives only within this call.
int zpracuj(int argc, char* argv[])
{
    // A bare core application reads the arguments without a display; the windows' own
    // application comes after it.
    QCoreApplication jenParametry(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Ťukal – výuka psaní všemi deseti prsty na české klávesnici."));
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Vypíše tuto nápovědu a skončí."));
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Vypíše verzi programu a skončí."));
    parser.addOption(napoveda);
    parser.addOption(verze);
    // Qt's own options are read by QApplication later; here they must not read as unknown.
    for (const char* volba : {"platform", "platformpluginpath", "platformtheme", "plugin", "style",
                              "stylesheet", "display", "geometry", "title", "name", "session",
                              "qwindowgeometry", "qwindowicon", "qwindowtitle"})
        parser.addOption(skryta(volba, QStringLiteral("hodnota")));
    // These Qt options take no value, so they are registered as flags.
    for (const char* volba : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(skryta(volba, {}));
    // "-platform xcb" then reads as the long option "platform" with its value, not as the letters
    // -p -l -a… bundled together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    QTextStream vystup(stdout);
    // An unknown option is named in the message. Any other parse failure, such as a missing value,
    // gives the parser's own text. Both go to stderr and end with exit code 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList nezname = parser.unknownOptionNames();
        QTextStream(stderr) << (nezname.isEmpty()
                                    ? parser.errorText()
                                    : QStringLiteral("Neznámá volba: ") + nezname.join(u' '))
                            << QStringLiteral("\nNápověda: tukal --help\n");
        return 2;
    }
    // The help is written out by hand and lists only -h and -v, so the hidden Qt options never
    // appear.
    if (parser.isSet(napoveda)) {
        vystup << QStringLiteral("Použití: tukal [volby]\n\n") << parser.applicationDescription()
               << QStringLiteral("\n\nVolby:\n  -h, --help     ") << napoveda.description()
               << QStringLiteral("\n  -v, --version  ") << verze.description()
               << QStringLiteral("\n\nPodrobnosti: man tukal\n");
        return 0;
    }
    if (parser.isSet(verze)) {
        vystup << QStringLiteral("Ťukal " TUKAL_VERZE "\n");
        return 0;
    }
    // No option asked the program to end, so start-up goes on.
    return -1;
}

} // namespace prikazova_radka
