// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ModalniVysledek.h"
#include "ui/tester/CiselnePole.h"
#include "ui/tester/UTestObtiz.h"

#include "Cekani.h"
#include "Vstup.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// One way of closing the dialog.
using Zavreni = std::function<void(TFormTestObtiz&)>;
// Registering the closing function as a metatype lets QTest::addColumn and QFETCH carry it through
// the data rows of zavreniBezOk.
Q_DECLARE_METATYPE(Zavreni)

// The difficulty dialog on its own: presets, the number boxes and how it closes.
class TestTestObtiz : public QObject {
    Q_OBJECT

    struct Okno {
        TFormTestObtiz dialog;
        // The settings are applied before the dialog is shown, so each test starts from the values
        // given here, with the first number going to SpinEUhozuNaSplneni and the second to
        // SpinEUhozuZaChybu.
        explicit Okno(NastaveniTestu nastaveni = {}) { dialog.nastav(nastaveni); }
        // Shown and active, as the tester opens it.
        bool ukaz()
        {
            dialog.show();
            dialog.activateWindow();
            // Returns false if the window is not active within cekani::NejdeleMs; every test wraps
            // this in QVERIFY so no keys are sent to an inactive window.
            return QTest::qWaitForWindowActive(&dialog, cekani::NejdeleMs);
        }
        // Reads the displayed text rather than a number, so the tests check what the user sees,
        // including unparsed input.
        QString prvni() const { return dialog.SpinEUhozuNaSplneni->text(); }
        QString druhe() const { return dialog.SpinEUhozuZaChybu->text(); }
    };

    // Key events go to the line edit inside the number box, found as the first QLineEdit child.
    static QLineEdit* radek(CiselnePole* pole) { return pole->findChild<QLineEdit*>(); }

    static void prepis(CiselnePole* pole, const QString& text)
    {
        pole->setFocus();
        // Selecting all and deleting first makes the typed text replace the old value: with "100"
        // shown, typing "-5" gives "-5", not "100-5".
        radek(pole)->selectAll();
        vstup::klavesa(radek(pole), Qt::Key_Delete);
        vstup::pis(radek(pole), text);
    }

private slots:
    void otevreSeSHodnotamiTesteru()
    {
        Okno o({100, 20});
        QVERIFY(o.ukaz());
        QCOMPARE(o.prvni(), QStringLiteral("100"));
        QCOMPARE(o.druhe(), QStringLiteral("20"));
        QCOMPARE(QApplication::focusWidget(), o.dialog.SpinEUhozuNaSplneni);
        QCOMPARE(o.dialog.windowTitle(), QStringLiteral("Nastavení obtížnosti"));

        // Both 5000 and 1001 show as 1000, so 1000 is the upper bound of each box.
        Okno velke({5000, 1001}); // brought into the range of the boxes
        QVERIFY(velke.ukaz());
        QCOMPARE(velke.prvni(), QStringLiteral("1000"));
        QCOMPARE(velke.druhe(), QStringLiteral("1000"));
    }

    // Each button puts its preset into the boxes and leaves the dialog open.
    void predvolby()
    {
        Okno o;
        QVERIFY(o.ukaz());
        // Indexes BtnOtiznost by the position in obtiznost::Stupne, so there must be at least as
        // many buttons as presets.
        for (std::size_t i = 0; i < obtiznost::Stupne.size(); ++i) {
            QPushButton* tlacitko = o.dialog.BtnOtiznost[i];
            const QString naSplneni = QString::number(obtiznost::Stupne[i].UhozuNaSplneni);
            const QString zaChybu = QString::number(obtiznost::Stupne[i].UhozuZaChybu);
            // Labels are one-based: the preset at index 0 reads "1".
            QCOMPARE(tlacitko->text(), QString::number(i + 1));
            // A screen reader hears what the digit sets.
            QCOMPARE(tlacitko->accessibleName(),
                     QStringLiteral("Obtížnost %1: splnění od %2 úhozů za minutu, ztráta %3 "
                                    "úhozů za chybu")
                         .arg(i + 1)
                         .arg(naSplneni, zaChybu));
            QTest::mouseClick(tlacitko, Qt::LeftButton);
            QCOMPARE(o.prvni(), naSplneni);
            QCOMPARE(o.druhe(), zaChybu);
            QVERIFY(o.dialog.isVisible()); // a preset leaves the dialog open
        }
        // Enter on a focused preset presses that preset, not OK.
        o.dialog.BtnOtiznost[1]->setFocus();
        // The key carries the text "\r" as a real Return press would.
        vstup::klavesa(o.dialog.BtnOtiznost[1], Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(o.prvni(), QString::number(obtiznost::Stupne[1].UhozuNaSplneni));
        QVERIFY(o.dialog.isVisible());
    }

    // Leaving a box by Tab runs its exit rule, then brings the value into the range.
    void opusteniPole_data()
    {
        QTest::addColumn<bool>("prvniPole");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("poOpusteni");
        // Each row pairs the exit rule with the range: in the second box "-1" is replaced by 10,
        // while "-7" is kept by the rule and then raised to -1 by the range.
        QTest::newRow("first empty") << true << ""
                                     << "100";
        QTest::newRow("first not a number") << true << "abc"
                                            << "100";
        QTest::newRow("first -1000") << true << "-1000"
                                     << "100";
        QTest::newRow("first above the range") << true << "1500"
                                               << "1000";
        QTest::newRow("first -5 stays") << true << "-5"
                                        << "-5";
        QTest::newRow("second empty") << false << ""
                                      << "10";
        QTest::newRow("second -1") << false << "-1"
                                   << "10";
        QTest::newRow("second below the range") << false << "-7"
                                                << "-1";
        QTest::newRow("second 0 stays") << false << "0"
                                        << "0";
    }

    void opusteniPole()
    {
        QFETCH(bool, prvniPole);
        QFETCH(QString, napsano);
        QFETCH(QString, poOpusteni);
        Okno o;
        QVERIFY(o.ukaz());
        CiselnePole* pole = prvniPole ? o.dialog.SpinEUhozuNaSplneni : o.dialog.SpinEUhozuZaChybu;
        prepis(pole, napsano);
        // The box accepts any text while typing; checking happens only on leaving it.
        QCOMPARE(pole->text(), napsano); // nothing typed is refused
        // Focus is on the inner line edit at this point, so Tab is sent there.
        vstup::klavesa(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!pole->hasFocus());
        QCOMPARE(pole->text(), poOpusteni);
    }

    void sipkyPricitajiJednicku()
    {
        // From 999, the first Up gives 1000 and the second is ignored at the maximum.
        Okno o({999, 0});
        QVERIFY(o.ukaz());
        o.dialog.SpinEUhozuNaSplneni->setFocus();
        vstup::klavesa(o.dialog.SpinEUhozuNaSplneni, Qt::Key_Up);
        vstup::klavesa(o.dialog.SpinEUhozuNaSplneni, Qt::Key_Up); // stops at the maximum
        QCOMPARE(o.prvni(), QStringLiteral("1000"));
        o.dialog.SpinEUhozuZaChybu->setFocus();
        // Down from 0 gives -1, which the arrows can reach although the exit rule replaces a typed
        // -1.
        vstup::klavesa(o.dialog.SpinEUhozuZaChybu, Qt::Key_Down);
        QCOMPARE(o.druhe(), QStringLiteral("-1"));
    }

    void poradiFokusu()
    {
        Okno o;
        QVERIFY(o.ukaz());
        // The walk starts at the first box, which has focus after showing; the first Tab should
        // reach the second box.
        const QList<QWidget*> ocekavane{o.dialog.SpinEUhozuZaChybu, o.dialog.BitBtn1,
                                        o.dialog.BitBtn2, o.dialog.BtnOtiznost[0],
                                        o.dialog.BtnOtiznost[1]};
        for (QWidget* dalsi : ocekavane) {
            vstup::klavesa(QApplication::focusWidget(), Qt::Key_Tab);
            // A number box counts as focused when its inner line edit has focus, hence the
            // ancestor check.
            QVERIFY(dalsi->isAncestorOf(QApplication::focusWidget()) ||
                    dalsi == QApplication::focusWidget());
        }
    }

    // Enter confirms without leaving the box: its value is taken as it reads.
    void enterBeruHodnotuJakJe_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("vysledek");
        // Without leaving the box, 1500 is returned unclamped and any negative number becomes 0.
        QTest::newRow("above the range") << "1500" << 1500;
        QTest::newRow("negative means no requirement") << "-50" << 0;
        QTest::newRow("empty reads as -1000, so none") << "" << 0;
    }

    void enterBeruHodnotuJakJe()
    {
        QFETCH(QString, napsano);
        QFETCH(int, vysledek);
        Okno o({100, 20});
        QVERIFY(o.ukaz());
        prepis(o.dialog.SpinEUhozuNaSplneni, napsano);
        // Return goes to the inner line edit, so the box keeps focus and its exit rule does not
        // run.
        vstup::klavesa(radek(o.dialog.SpinEUhozuNaSplneni), Qt::Key_Return);
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), modalni::OK);
        QCOMPARE(o.dialog.vysledek().UhozuNaSplneni, vysledek);
        // The other box keeps the value it was opened with.
        QCOMPARE(o.dialog.vysledek().UhozuZaChybu, 20);
    }

    void klepnutiNaOkOpoustiPole()
    {
        Okno o({100, 20});
        QVERIFY(o.ukaz());
        prepis(o.dialog.SpinEUhozuNaSplneni, "1500");
        // A mouse click moves focus to OK, so the box is left first and 1500 is clamped to 1000
        // before the result is taken.
        QTest::mouseClick(o.dialog.BitBtn1, Qt::LeftButton);
        QCOMPARE(o.dialog.result(), modalni::OK);
        QCOMPARE(o.dialog.vysledek(), (NastaveniTestu{1000, 20}));

        Okno druhe({100, 20}); // a penalty of -1 confirmed at once means no penalty
        QVERIFY(druhe.ukaz());
        prepis(druhe.dialog.SpinEUhozuZaChybu, "-1");
        // click() does not move focus, so the exit rule never replaces -1 with 10, and the
        // confirmed -1 comes out as 0.
        druhe.dialog.BitBtn1->click();
        QCOMPARE(druhe.dialog.vysledek(), (NastaveniTestu{100, 0}));
    }

    void zavreniBezOk_data()
    {
        // Each row closes the same dialog in a different way.
        QTest::addColumn<Zavreni>("zavri");
        QTest::newRow("Cancel") << Zavreni(
            [](TFormTestObtiz& d) { QTest::mouseClick(d.BitBtn2, Qt::LeftButton); });
        QTest::newRow("Escape") << Zavreni(
            [](TFormTestObtiz&) { vstup::klavesa(QApplication::focusWidget(), Qt::Key_Escape); });
        // close() acts as the window's close box.
        QTest::newRow("close box") << Zavreni([](TFormTestObtiz& d) { d.close(); });
    }

    void zavreniBezOk()
    {
        QFETCH(Zavreni, zavri);
        Okno o({100, 20});
        QVERIFY(o.ukaz());
        // Choosing preset 5 first changes the boxes, showing that changed values still end as
        // Zrusit when the dialog is closed without OK.
        QTest::mouseClick(o.dialog.BtnOtiznost[4], Qt::LeftButton);
        zavri(o.dialog);
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), modalni::Zrusit);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, once per data row for
// the slots with a _data function.
QTEST_MAIN(TestTestObtiz)
#include "tst_testobtiz.moc"
