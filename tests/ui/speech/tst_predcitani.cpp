// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "NahodaPodlePoradi.h"
#include "PracovniSlozka.h"
#include "Vstup.h"
#include "ZaznamovyHlas.h"
#include "core/exam/TextyZkousky.h"
#include "core/profile/Profil.h"
#include "ui/course/UCvicInfo.h"
#include "ui/exam/UVysledekZkousky.h"
#include "ui/exam/UZkouska.h"
#include "ui/speech/NabidkaPredcitani.h"
#include "ui/speech/Predcitani.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/typing/UVyhodnocOpis.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Druh = FalesnaInterakce::Druh;

// A learner whose profile has spoken guidance on or off, and the voice it speaks with.
struct Zak {
    PracovniSlozka slozka;
    FalesnaInterakce interakce;
    StavUzivatele uzivatel;
    ZaznamovyHlas hlas;
    Predcitani predcitani{interakce, uzivatel, hlas};
    NapovedaKlaves napoveda{interakce, uzivatel};

    explicit Zak(bool zapnuto)
    {
        slozka.zapis(QStringLiteral("Eva.ini"),
                     QByteArray("[Uzivatel]\r\nJmeno=Eva\r\n[Psani]\r\nKlavesnice=0\r\n") +
                         (zapnuto ? "[Predcitani]\r\nZapnuto=1\r\n" : ""));
        uzivatel.nastavJmeno(QStringLiteral("Eva"));
        uzivatel.nastavSoubor(QStringLiteral("Eva.ini"));
        napoveda.pripojPredcitani(predcitani);
    }
};

const SadaBarev Barvy{0x000000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xAAAAFF};

} // namespace

class TestPredcitani : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // A scripted copy exercise, what the learner hears: each word as the insertion point
    // reaches it, what a wrong key should have been, and the result's figures and
    // verdict. With guidance off the same exercise says nothing.
    void opis_data()
    {
        QTest::addColumn<bool>("zapnuto");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QStringList>("receno");
        QTest::newRow("words") << true << "ab " << QStringList{"ab", "Čeká"};
        QTest::newRow("a wrong key")
            << true << "ax" << QStringList{"ab", "chyba, má být b, levý ukazováček"};
        QTest::newRow("a capital expected")
            << true << "ab Čx" << QStringList{"ab", "Čeká", "chyba, má být e, levý prostředníček"};
        QTest::newRow("to the end")
            << true << "ab Čeká"
            << QStringList{"ab", "Čeká", "Počet chyb: 0/3. Cvičení bylo úspěšně splněno."};
        QTest::newRow("off") << false << "ax b Čeká" << QStringList{};
    }
    void opis()
    {
        QFETCH(bool, zapnuto);
        QFETCH(QString, klavesy);
        QFETCH(QStringList, receno);
        Zak zak(zapnuto);
        BehOpisu beh({{2, 0, 3, 0},
                      "ab \xC8"
                      "ek\xE1",
                      Barvy,
                      QStringLiteral("Cvičení 3")});
        TFormCvicOpis okno(zak.interakce, beh);
        okno.pripojNapovedu(zak.napoveda);
        modalniOkna::kdyzSeOtevre<TFormVyhodnocOpis>(
            [](TFormVyhodnocOpis& d) { d.BitBtnOK->click(); });
        okno.show();
        vstup::pis(&okno, klavesy);
        QCOMPARE(zak.hlas.receno, receno);
        if (!okno.isVisible())
            return;
        okno.close();
    }

    // A learner who waits a second hears the next character with its fingers.
    void vahani()
    {
        Zak zak(true);
        BehOpisu beh({{2, 0, 3, 0}, "a\xC8", Barvy, QStringLiteral("Cvičení 3")});
        TFormCvicOpis okno(zak.interakce, beh);
        okno.pripojNapovedu(zak.napoveda);
        okno.show();
        vstup::pis(&okno, QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(zak.hlas.receno.size(), 2, cekani::NejdeleMs);
        QCOMPARE(zak.hlas.receno.last(),
                 QStringLiteral("velké Č, pravý malíček a Shift levým malíčkem, potom levý "
                                "prostředníček a Shift pravým malíčkem"));
        okno.close();
    }

    // The drill says each character as it appears; a wrong key on a timed character
    // rings the bell, says what it should have been, and tells a screen reader "Chyba"
    // on the character it reads, which is named, never the "_" drawn for a space.
    void dril()
    {
        Zak zak(true);
        BehDrilu beh({"a ", QStringLiteral("Cvičení 1")}, nahodaPodlePoradi({1, 0}));
        TFormCvicPismen okno(zak.interakce, beh);
        okno.pripojNapovedu(zak.napoveda);
        okno.show();
        QAccessibleInterface* znak = QAccessible::queryAccessibleInterface(okno.lblZnak);
        QCOMPARE(znak->text(QAccessible::Name), QStringLiteral("mezera"));
        QCOMPARE(zak.hlas.receno, QStringList{"mezera"});
        okno.FormKeyPress(' ');
        okno.TimPauzaTimer();
        QCOMPARE(znak->text(QAccessible::Name), QStringLiteral("a"));
        QCOMPARE(znak->text(QAccessible::Description), QStringLiteral("Znak k opsání"));
        okno.FormKeyPress('s');
        QCOMPARE(zak.interakce.pocet(Druh::Pipnuti), 1);
        QCOMPARE(znak->text(QAccessible::Description), QStringLiteral("Chyba"));
        QCOMPARE(zak.hlas.receno, (QStringList{"mezera", "a", "chyba, má být a, levý malíček"}));
        okno.close();
    }

    // The exam shows no keyboard but speaks as the copy exercise does: its rules with the
    // first word, each word, what a wrong key should have been, and the whole result.
    void zkouska()
    {
        Zak zak(true);
        ZadaniZkousky zadani;
        zadani.text = zkouska::rozeberTexty("= Dopis\nMilá Jano, díky.\n").texty.at(0);
        zadani.delkaSekund = 2;
        BehZkousky beh(zadani);
        TFormZkouska okno(zak.interakce, beh, QStringLiteral("Eva"), std::nullopt);
        okno.pripojPredcitani(zak.predcitani);
        QString vysledek;
        modalniOkna::priOknu<TFormVysledekZkousky>([&](TFormVysledekZkousky& d) {
            vysledek = d.BtnZavrit->accessibleDescription();
            d.BtnZavrit->click();
        });
        okno.show();
        vstup::pis(okno.RichEdit, QStringLiteral("Milá Jx"));
        okno.TimCelkCasTimer();
        okno.TimCelkCasTimer();
        QVERIFY(!okno.isVisible());
        QCOMPARE(zak.hlas.receno.size(), 4);
        QCOMPARE(zak.hlas.receno[0], okno.lblPravidla->text() + QStringLiteral(" Milá"));
        QCOMPARE(zak.hlas.receno.mid(1, 2),
                 (QStringList{"Jano,", "chyba, má být a, levý malíček"}));
        QVERIFY(vysledek.contains(QStringLiteral("Nesplněno")));
        QCOMPARE(zak.hlas.receno[3], vysledek.simplified());
    }

    // Each unit of the pace gives the drill's characters their time once more; normal
    // is the drill's own time.
    void tempoDrilu_data()
    {
        QTest::addColumn<QByteArray>("sekce");
        QTest::addColumn<int>("interval");
        QTest::newRow("normal") << QByteArray() << 100;
        QTest::newRow("slower") << QByteArray("TempoDrilu=2\r\n") << 200;
        QTest::newRow("slowest") << QByteArray("TempoDrilu=3\r\n") << 300;
    }
    void tempoDrilu()
    {
        QFETCH(QByteArray, sekce);
        QFETCH(int, interval);
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("Eva.ini"),
                     "[Uzivatel]\r\nJmeno=Eva\r\n[Predcitani]\r\n" + sekce);
        FalesnaInterakce interakce;
        StavUzivatele uzivatel;
        uzivatel.nastavJmeno(QStringLiteral("Eva"));
        uzivatel.nastavSoubor(QStringLiteral("Eva.ini"));
        ZaznamovyHlas hlas;
        Predcitani predcitani(interakce, uzivatel, hlas);
        ZadaniDrilu zadani{"a", QStringLiteral("Cvičení 1")};
        zadani.nasobekCasu = static_cast<int>(predcitani.nastaveni().tempo);
        BehDrilu beh(zadani);
        beh.zacni();
        beh.stisk('a');
        beh.konecPauzy();
        QCOMPARE(beh.stav().IntervalTiku(), interval);
    }

    // The information page is read when it opens; a key stops it.
    void informacniStranka()
    {
        Zak zak(true);
        TFormCvicInfo okno;
        okno.nastavText("Prvn\xED \xF8\xE1"
                        "dek\r\nDruh\xFD");
        okno.predcitej(zak.hlas);
        okno.show();
        QCOMPARE(zak.hlas.receno, QStringList{"První řádek Druhý"});
        vstup::klavesa(okno.MemoZkusebni, Qt::Key_A, QStringLiteral("a"));
        QCOMPARE(zak.hlas.zastaveni, 1);
    }

    // The command toggles the learner's choice, says so, and shows it when the menu
    // opens; without an engine it is disabled and says which packages to install.
    void nabidka()
    {
        Zak zak(false);
        QMenu menu;
        QAction* prikaz = pridejPredcitani(menu, zak.predcitani, nullptr);
        QCOMPARE(prikaz->text(), QStringLiteral("Př&edčítání"));
        QCOMPARE(prikaz->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(prikaz->isEnabled());
        prikaz->trigger();
        QVERIFY(zak.predcitani.nastaveni().zapnuto);
        QCOMPARE(zak.hlas.receno, QStringList{"Předčítání zapnuto"});
        QMetaObject::invokeMethod(&menu, "aboutToShow");
        QVERIFY(prikaz->isChecked());
        auto* tempo = menu.findChild<QMenu*>(QStringLiteral("TempoDrilu1"));
        tempo->actions().at(2)->trigger();
        QCOMPARE(zak.predcitani.nastaveni().tempo, profily::TempoDrilu::Nejpomalejsi);

        zak.hlas.dostupnyHlas = false;
        QMenu bezHlasu;
        QAction* nedostupny = pridejPredcitani(bezHlasu, zak.predcitani, nullptr);
        QVERIFY(!nedostupny->isEnabled());
        QCOMPARE(nedostupny->toolTip(),
                 QStringLiteral("Předčítání potřebuje hlasový výstup. Nainstalujte balíčky "
                                "qt6-speech-speechd-plugin a speech-dispatcher-espeak-ng."));
    }
};

QTEST_MAIN(TestPredcitani)
#include "tst_predcitani.moc"
