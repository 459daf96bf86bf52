// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/VysledekTestu.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/tester/UVyhodnocTest.h"

#include "Cekani.h"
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

    // The worked example: 200 net strokes and 4 errors of 10 in 50 s, passed.
    static VysledekTestu priklad(std::uint16_t UhozuNaSplneni = 100)
    {
        return vyhodnotTest(50, 200, 4, {UhozuNaSplneni, 10});
    }

    // The dialog shown and active, as the tester opens it.
    struct Okno {
        TFormVyhodnocTest dialog;
        Okno() { dialog.vypln(priklad()); }
        bool ukaz()
        {
            dialog.show();
            return QTest::qWaitForWindowActive(&dialog, cekani::NejdeleMs);
        }
    };

private slots:
    void dialogUkazujeKazdeCislo()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        TFormVyhodnocTest d;
        d.vypln(priklad());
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
        e.vypln(priklad(241)); // 240 a minute, one short
        QCOMPARE(e.lblVysledekVyhodnoceni->text(), QStringLiteral("Test byl neúspěšný"));
        QCOMPARE(e.lblVysledekVyhodnoceni->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));

        QLocale::setDefault(QLocale::c()); // the system's separator, whatever it is
        TFormVyhodnocTest f;
        f.vypln(priklad());
        QCOMPARE(f.lblChybovost->text(), QStringLiteral("1.67"));
    }

    // Keys still being typed when the dialog opens press nothing and leave no text a
    // screen reader could read: the focus is on OK, which carries the verdict.
    void klavesyPadajiDoPasti()
    {
        Okno o;
        QVERIFY(o.ukaz());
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
        QCOMPARE(o.dialog.result(), modalni::OK);
    }

    void poTabulatoruVedeKlavesyNaOk()
    {
        Okno o;
        QVERIFY(o.ukaz());
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), o.dialog.BitBtnOk);
        QVERIFY(!o.dialog.EPom->jeNastrazena());
        o.dialog.activateWindow(); // the trap stays open when the window is activated again
        QCOMPARE(QApplication::focusWidget(), o.dialog.BitBtnOk);
        vstup::klavesa(o.dialog.BitBtnOk, Qt::Key_Space, QStringLiteral(" "));
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), modalni::OK);
    }

    void zaviraciPolicko()
    {
        Okno o;
        QVERIFY(o.ukaz());
        o.dialog.close();
        QCOMPARE(o.dialog.result(), modalni::Zrusit);
    }
};

QTEST_MAIN(TestVyhodnocTest)
#include "tst_vyhodnoctest.moc"
