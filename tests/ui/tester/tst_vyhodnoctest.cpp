#include "core/tester/VysledekTestu.h"
#include "ui/tester/UVyhodnocTest.h"

#include "Pristupnost.h"
#include "Vstup.h"
#include "ui/platform/PastNaKlavesy.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The figures of a finished test and the dialog that shows them.
class TestVyhodnocTest : public QObject {
    Q_OBJECT

    struct Okno {
        TFormVyhodnocTest dialog;
        Okno()
        {
            dialog.vypln(vyhodnotTest(50, 200, 4, 10), true);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        }
    };

private slots:
    void cisla_data()
    {
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("ciste");
        QTest::addColumn<int>("chyby");
        QTest::addColumn<int>("zaChybu");
        QTest::addColumn<int>("hrube");
        QTest::addColumn<int>("cisteZaMinutu");
        QTest::addColumn<int>("hrubeZaMinutu");
        QTest::addColumn<QString>("chybovost");

        QTest::newRow("worked example") << 50 << 200 << 4 << 10 << 240 << 240 << 288 << "1,67";
        QTest::newRow("no errors") << 60 << 300 << 0 << 20 << 300 << 300 << 300 << "0";
        QTest::newRow("negative net total") << 60 << -30 << 3 << 20 << 30 << -30 << 30 << "10";
        QTest::newRow("two decimals") << 60 << 262 << 44 << 2 << 350 << 262 << 350 << "12,57";
        QTest::newRow("trailing zero dropped")
            << 60 << 190 << 3 << 20 << 250 << 190 << 250 << "1,2";
        QTest::newRow("a half goes to even") << 60 << 12 << 1 << 20 << 32 << 12 << 32 << "3,12";
        QTest::newRow("every stroke an error") << 60 << -95 << 5 << 20 << 5 << -95 << 5 << "100";
        QTest::newRow("one stroke in 8 s") << 8 << 1 << 0 << 20 << 1 << 7 << 7 << "0";
        // Nothing stroke-weighted typed: the errors count against one stroke.
        QTest::newRow("no gross strokes") << 10 << -40 << 2 << 20 << 0 << -240 << 0 << "200";
        QTest::newRow("nothing at all") << 10 << 0 << 0 << 20 << 0 << 0 << 0 << "0";
    }

    void cisla()
    {
        QFETCH(int, sekundy);
        QFETCH(int, ciste);
        QFETCH(int, chyby);
        QFETCH(int, zaChybu);
        const VysledekTestu v = vyhodnotTest(static_cast<std::uint16_t>(sekundy), ciste, chyby,
                                             static_cast<std::uint16_t>(zaChybu));
        QTEST(v.HrubeUhozy, "hrube");
        QTEST(v.CisteZaMinutu, "cisteZaMinutu");
        QTEST(v.HrubeZaMinutu, "hrubeZaMinutu");
        QTEST(formatChybovosti(v.ChybovostSetiny, QStringLiteral(",")), "chybovost");
    }

    void dialogUkazujeKazdeCislo()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        TFormVyhodnocTest d;
        d.vypln(vyhodnotTest(50, 200, 4, 10), true);
        QCOMPARE(d.windowTitle(), QStringLiteral("Vyhodnocení testu"));
        QCOMPARE(d.lblCasPsani->text(), QStringLiteral("50"));
        QCOMPARE(d.lblCistychUhozZaM->text(), QStringLiteral("240"));
        QCOMPARE(d.lblChybovost->text(), QStringLiteral("1,67"));
        QCOMPARE(d.lblHrubychUhozZaM->text(), QStringLiteral("288"));
        QCOMPARE(d.lblCelkHrubUhoz->text(), QStringLiteral("240"));
        QCOMPARE(d.lblCelkNapsaUhoz->text(), QStringLiteral("200"));
        QCOMPARE(d.lblKonecnyPocetChyb->text(), QStringLiteral("4"));
        QCOMPARE(d.lblKolikUhozuZaChybu->text(), QStringLiteral("10"));
        QCOMPARE(d.lblVysledekVyhodnoceni->text(), QStringLiteral("Test byl úspěšně splněn."));
        QCOMPARE(d.lblVysledekVyhodnoceni->palette().color(QPalette::WindowText),
                 QColor(0, 128, 0));
        QCOMPARE(d.pos(), QPoint(397, 184));

        TFormVyhodnocTest e;
        e.vypln(vyhodnotTest(50, 200, 4, 10), false);
        QCOMPARE(e.lblVysledekVyhodnoceni->text(), QStringLiteral("Test byl neúspěšný"));
        QCOMPARE(e.lblVysledekVyhodnoceni->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));

        QLocale::setDefault(QLocale::c()); // the system's separator, whatever it is
        TFormVyhodnocTest f;
        f.vypln(vyhodnotTest(50, 200, 4, 10), true);
        QCOMPARE(f.lblChybovost->text(), QStringLiteral("1.67"));
    }

    // Keys still being typed when the dialog opens press nothing and leave no text a
    // screen reader could read: the focus is on OK, which carries the verdict.
    void klavesyPadajiDoPasti()
    {
        Okno o;
        QCOMPARE(QApplication::focusWidget(), o.dialog.BitBtnOk);
        vstup::pis(o.dialog.BitBtnOk, QStringLiteral("ab "));
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Escape, QStringLiteral("\x1b"));
        QVERIFY(o.dialog.isVisible());
        QVERIFY(!pristupnost::maTextovePole(o.dialog));
        QVERIFY(!QAccessible::queryAccessibleInterface(o.dialog.BitBtnOk)
                     ->text(QAccessible::Description)
                     .isEmpty());
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Return, QStringLiteral("\r"));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), 1);
    }

    void poTabulatoruVedeKlavesyNaOk()
    {
        Okno o;
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), o.dialog.BitBtnOk);
        QVERIFY(!o.dialog.EPom->jeNastrazena());
        o.dialog.activateWindow(); // the trap stays open when the window is activated again
        QCOMPARE(QApplication::focusWidget(), o.dialog.BitBtnOk);
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Space, QStringLiteral(" "));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), 1);
    }

    void zaviraciPolicko()
    {
        Okno o;
        o.dialog.close();
        QCOMPARE(o.dialog.result(), 2);
    }
};

QTEST_MAIN(TestVyhodnocTest)
#include "tst_vyhodnoctest.moc"
