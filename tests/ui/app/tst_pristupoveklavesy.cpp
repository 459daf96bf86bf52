// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnaInterakce.h"
#include "PracovniSlozka.h"

#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/tester/UTester.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The letter after a single "&", lower case; none where a text has no access key.
std::optional<QChar> pristupovaKlavesa(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a plain ampersand
    }
    return std::nullopt;
}

// Every access key that two items of one menu (or of one menu bar) share, named
// "menu: key: item, item".
QStringList dvojiKlavesy(const QString& nazev, const QList<QAction*>& polozky)
{
    QMap<QChar, QStringList> podleKlavesy;
    for (const QAction* a : polozky)
        if (const std::optional<QChar> k = pristupovaKlavesa(a->text()); k && a->isVisible())
            podleKlavesy[*k].append(a->text());
    QStringList dvoji;
    for (auto it = podleKlavesy.cbegin(); it != podleKlavesy.cend(); ++it)
        if (it.value().size() > 1)
            dvoji.append(QStringLiteral("%1: %2: %3").arg(nazev, it.key(), it.value().join(", ")));
    return dvoji;
}

QStringList dvojiKlavesyOkna(const QWidget& okno)
{
    QStringList dvoji;
    for (const QMenuBar* lista : okno.findChildren<QMenuBar*>()) {
        dvoji += dvojiKlavesy(okno.windowTitle(), lista->actions());
        for (const QAction* a : lista->actions())
            if (a->menu())
                dvoji += dvojiKlavesy(okno.windowTitle() + " / " + a->text(), a->menu()->actions());
    }
    return dvoji;
}

} // namespace

// Alt and a letter must reach one item: within a menu no two items share an access key.
class TestPristupoveKlavesy : public QObject {
    Q_OBJECT

private slots:
    void kazdaNabidka()
    {
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("Uzivatele/Pepa.uzi"), "[Uzivatel]\r\nJmeno=Pepa\r\n");
        FalesnaInterakce interakce;
        StavUzivatele uzivatel;
        uzivatel.nastavSoubor(QStringLiteral("Uzivatele/Pepa.uzi"));
        NapovedaKlaves napoveda(interakce, uzivatel);

        TFormHlavni hlavni(interakce);
        BehOpisu opis({{}, "abc"});
        TFormCvicOpis oknoOpisu(interakce, opis);
        oknoOpisu.pripojNapovedu(napoveda);
        BehDrilu dril({"abc"});
        TFormCvicPismen oknoDrilu(interakce, dril);
        oknoDrilu.pripojNapovedu(napoveda);
        TFormTester tester(interakce, uzivatel);
        tester.pripojNapovedu(napoveda);

        QStringList dvoji;
        for (const QWidget* okno :
             std::initializer_list<const QWidget*>{&hlavni, &oknoOpisu, &oknoDrilu, &tester})
            dvoji += dvojiKlavesyOkna(*okno);
        QCOMPARE(dvoji, QStringList());
    }
};

QTEST_MAIN(TestPristupoveKlavesy)
#include "tst_pristupoveklavesy.moc"
