// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Pristupnost.h"
#include "Vstup.h"
#include "core/exam/TextyZkousky.h"
#include "core/history/SouborHistorie.h"
#include "core/profile/Profil.h"
#include "ui/exam/SpusteniZkousky.h"
#include "ui/exam/UVysledekZkousky.h"
#include "ui/exam/UZkouska.h"
#include "ui/typing/PlochaPsani.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

namespace {

// The one exam text, a heading line and its body. The history later names the run's source
// "Dopis", so the heading line gives the text its name.
const QByteArray Text = "= Dopis\nMilá Jano, díky.\n";

// Builds the task from the first text that zkouska::rozeberTexty finds in Text, with a 5-second
// limit. The limit is why the clock starts at "0:05" and why five ticks end the exam.
ZadaniZkousky zadani()
{
    ZadaniZkousky z;
    z.text = zkouska::rozeberTexty(Text).texty.at(0);
    z.delkaSekund = 5;
    return z;
}

// One exam window shown without a modal loop, so the test drives it key by key.
struct Zkouska {
    // Declared before beh and okno: members are built in declaration order, and okno takes both
    // interakce and beh when it is constructed.
    FalesnaInterakce interakce;
    BehZkousky beh{zadani()};
    // The learner's name passed here is what the printed certificate must show in
    // vysledekAOsvedceni.
    TFormZkouska okno{interakce, beh, QStringLiteral("Eva Malá"), std::nullopt};

    // Shown so that isVisible() reports whether the exam is still running; tiky stops on it.
    Zkouska() { okno.show(); }
    void pis(const QString& text) { vstup::pis(okno.RichEdit, text); }
    // Calls the timer slot directly, one call per second of exam time, so no test waits for real
    // seconds. It stops as soon as the window hides, so asking for more ticks than the limit has
    // no further effect.
    void tiky(int pocet)
    {
        for (int i = 0; i < pocet && okno.isVisible(); ++i)
            okno.TimCelkCasTimer();
    }
};

} // namespace

class TestZkouska : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // The requirement is picked before the first key; the exam allows no keyboard guide.
    void pozadavekAPravidla()
    {
        Zkouska z;
        // The second requirement button is the one chosen before any key. Its "&" marks the
        // keyboard mnemonic, and 200 is the requirement the result summary later quotes.
        QVERIFY(z.okno.RbPozadavky[1]->isChecked());
        QCOMPARE(z.okno.RbPozadavky[1]->text(), QStringLiteral("&200"));
        QVERIFY(!z.okno.klavesnice());
        // Every control must carry an accessible name; bezJmena lists those that lack one.
        QCOMPARE(pristupnost::bezJmena(z.okno), QStringList());
        QVERIFY(z.okno.lblPravidla->text().contains(QStringLiteral("nepřekročí 0,5 %")));
        QCOMPARE(z.okno.lblZbyvajiciCas->text(), QStringLiteral("0:05"));
        // The window writes the chosen requirement into the shared beh, so clicking the third
        // button makes the task's pozadavek 250.
        z.okno.RbPozadavky[2]->click();
        QCOMPARE(z.beh.zadani().pozadavek, 250);
        // Once typing has started the requirement group is disabled, so the requirement cannot
        // change during the run.
        z.pis(QStringLiteral("Mi"));
        QVERIFY(!z.okno.GBPozadavek->isEnabled());
        z.tiky(1);
        QCOMPARE(z.okno.lblZbyvajiciCas->text(), QStringLiteral("0:04"));
    }

    // Escape ends a started exam only when the learner confirms it.
    void escapeSePta()
    {
        Zkouska z;
        // The "x" does not match the text's "l", which gives the one error counted below.
        z.pis(QStringLiteral("Mx"));
        QCOMPARE(z.okno.lblPocetChyb->text(), QStringLiteral("1"));
        // No answer is queued in interakce, so the confirmation does not end the exam: the window
        // stays open and the error count is unchanged.
        vstup::klavesa(z.okno.RichEdit, Qt::Key_Escape, QStringLiteral("\x1b"));
        QVERIFY(z.okno.isVisible());
        QCOMPARE(z.okno.lblPocetChyb->text(), QStringLiteral("1"));
        QCOMPARE(z.interakce.texty(FalesnaInterakce::Druh::Potvrzeni),
                 QStringList{QStringLiteral("Opravdu chcete zkoušku ukončit? Nebude hodnocena.")});
        // With a yes queued, closing the window passes the same confirmation and ends the run as
        // Ukonceno. The same verdict is written into its record.
        z.interakce.odpovedi.push_back(true);
        z.okno.close();
        QVERIFY(!z.okno.isVisible());
        QCOMPARE(z.beh.konec(), KonecBehu::Ukonceno);
        QCOMPARE(z.beh.zaznam()->verdikt, historie::Verdikt::Ukonceno);
    }

    // Time up: the result window shows every criterion, saves the certificate and prints it.
    void vysledekAOsvedceni()
    {
        PracovniSlozka prace;
        Zkouska z;
        // Save dialogs take these paths in order. The first points into a folder that does not
        // exist, so exactly one save fails and the second one succeeds.
        z.interakce.soubory = {prace.cesta() + QStringLiteral("/nelze/o.pdf"),
                               prace.cesta() + QStringLiteral("/osvedceni.pdf")};
        z.interakce.tisknout = true;
        QString souhrn;
        int stran = 0;
        QStringList bezJmena;
        // The handler runs when the result window appears during the last tick. It fills the
        // captured locals, which are checked after the exam is over.
        modalniOkna::priOknu<TFormVysledekZkousky>([&](TFormVysledekZkousky& d) {
            souhrn = d.BtnZavrit->accessibleDescription();
            stran = osvedceni::dokument(d.udaje())->pageCount();
            bezJmena = pristupnost::bezJmena(d);
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblVerdikt"))->text(),
                     QStringLiteral("Nesplněno"));
            d.BtnUlozit->click(); // a folder that is not there
            d.BtnUlozit->click();
            d.BtnTisk->click();
            d.BtnZavrit->click();
        });
        z.pis(QStringLiteral("Milá Jano"));
        // The fifth tick uses up the 5-second limit, so the exam ends here and opens the result
        // window.
        z.tiky(5);
        QVERIFY(!z.okno.isVisible());
        QCOMPARE(z.beh.konec(), KonecBehu::Nesplneno);
        // 9 characters, the capitals weigh 2: 11 strokes in 5 s are 132 a minute.
        QCOMPARE(souhrn, QStringLiteral("Doba psaní: 0:05.\nHrubé úhozy: 11.\nChyby: 0.\n"
                                        "Penalizace: 0 (10 úhozů za chybu).\nČisté úhozy: 11.\n"
                                        "Čistých úhozů za minutu: 132, požadavek alespoň 200, "
                                        "nesplněno.\nChybovost: 0 %, požadavek nejvýše 0,5 %, "
                                        "splněno.\nCelkový výsledek: Nesplněno."));
        // Only the failed save reports an error, it names its path, and it leaves no file there.
        const QStringList chyby = z.interakce.texty(FalesnaInterakce::Druh::Chyba);
        QCOMPARE(chyby.size(), 1);
        QVERIFY2(chyby[0].contains(QStringLiteral("nelze/o.pdf")), qPrintable(chyby[0]));
        QVERIFY(!QFile::exists(prace.cesta() + QStringLiteral("/nelze/o.pdf")));
        QVERIFY(PracovniSlozka::obsah(QStringLiteral("osvedceni.pdf")).startsWith("%PDF"));
        QCOMPARE(stran, 1);
        QCOMPARE(bezJmena, QStringList());
        // The print job's text must contain the learner, the text's title, the verdict in capitals
        // and the teacher's signature line.
        const QString tisk = z.interakce.texty(FalesnaInterakce::Druh::Tisk).value(0);
        QVERIFY2(tisk.contains(QStringLiteral("Eva Malá")) && tisk.contains(QStringLiteral("Dopis")) &&
                     tisk.contains(QStringLiteral("NESPLNĚNO")) && tisk.contains(QStringLiteral("podpis učitele")),
                 qPrintable(tisk));
    }

    // The whole command: the text comes from the file, the record goes into the history.
    void spusteniZapiseVysledek()
    {
        PracovniSlozka prace;
        // Shortens the exam that spustZkousku runs to 2 seconds. It is unset after the second run
        // so that it does not reach other code.
        qputenv("TUKAL_ZKOUSKA_SEKUND", "2");
        QVERIFY(profily::vytvorSlozku());
        profily::vytvorProfil(QStringLiteral("Eva"));
        StavUzivatele eva;
        profily::nactiProfil(eva, QStringLiteral("Eva"));
        FalesnaInterakce interakce;

        // The exam-text file is not in the working folder yet, so the command ends the run as
        // Ukonceno and reports the missing file.
        QCOMPARE(spustZkousku(interakce, eva, nullptr), KonecBehu::Ukonceno);
        QCOMPARE(interakce.texty(FalesnaInterakce::Druh::Chyba),
                 QStringList{QStringLiteral("Nelze načíst soubor se zkouškovými texty "
                                            "tukal/Zkousky.txt: Soubor chybí, Ťukal je "
                                            "nainstalován neúplně.")});

        prace.zapis(zkouska::NazevSouboruTextu, Text);
        // Handlers are registered before the run that shows these windows. Two ticks use up the
        // 2-second limit.
        modalniOkna::priOknu<TFormZkouska>([](TFormZkouska& okno) {
            vstup::pis(okno.RichEdit, QStringLiteral("Milá"));
            okno.TimCelkCasTimer();
            okno.TimCelkCasTimer();
        });
        modalniOkna::priOknu<TFormVysledekZkousky>([](TFormVysledekZkousky& d) { d.BtnZavrit->click(); });
        QCOMPARE(spustZkousku(interakce, eva, nullptr), KonecBehu::Nesplneno);
        qunsetenv("TUKAL_ZKOUSKA_SEKUND");
        // Only the second run left a record. Its 5 strokes are the four characters of "Milá", with
        // the capital counting twice.
        const std::vector<historie::Zaznam> z =
            historie::nacti(historie::cestaHistorie(eva.SouborUzivatele())).zaznamy;
        QCOMPARE(z.size(), 1u);
        QCOMPARE(z[0].druh, historie::Druh::Zkouska);
        QCOMPARE(z[0].zdroj, QStringLiteral("Dopis"));
        QCOMPARE(z[0].uhozy, 5);
    }
};

QTEST_MAIN(TestZkouska)
#include "tst_zkouska.moc"
