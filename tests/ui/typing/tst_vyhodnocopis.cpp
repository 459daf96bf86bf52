// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ModalniOkna.h"
#include "Pristupnost.h"
#include "Vstup.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/PastNaKlavesy.h"
#include "ui/typing/UVyhodnocOpis.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog's pass and fail colours; label colours are compared against them exactly, so any
// other shade fails a row.
const QColor Zelena(0, 128, 0), Cervena(255, 0, 0);

// Reads a label's text colour from the WindowText role of its palette, where the dialog is
// expected to set its green or red.
QColor barva(const QLabel* lbl)
{
    return lbl->palette().color(QPalette::WindowText);
}

} // namespace

// Checks what the result dialog shows for each kind of drill result, and how it answers keys that
// arrive as it opens and after Tab.
class TestVyhodnocOpis : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // Each row is one result plus what the dialog should show. In "3, 12 of 60 s left", 48 of the
    // 60 seconds are used, so the time label reads 12/60.
    void obsah_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("kriterium");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<bool>("splneno");
        QTest::addColumn<int>("chyby");
        QTest::addColumn<int>("rychlost");
        QTest::addColumn<QString>("skupina"); // what the shown group reads
        QTest::addColumn<QColor>("barvaSkupiny");
        QTest::addColumn<QString>("cas"); // empty: the time label stays hidden
        QTest::addColumn<QColor>("barvaCasu");
        // Three errors against an allowance of two fail, so the group reads 3/2 in red.
        QTest::newRow("2, 3 of 2 errors")
            << 2 << 2 << 0 << 0 << false << 3 << 0 << "3/2" << Cervena << "" << QColor();
        QTest::newRow("2, 0 of 0 errors")
            << 2 << 0 << 0 << 0 << true << 0 << 0 << "0/0" << Zelena << "" << QColor();
        QTest::newRow("3, 12 of 60 s left")
            << 3 << 1 << 60 << 48 << true << 1 << 0 << "1/1" << Zelena
            << "Zbývající čas na cvičení: 12/60" << Zelena;
        // All 60 seconds are used, so the drill fails and the time label turns red. The single
        // allowed error is not reached, so the group still reads 0/1 in green.
        QTest::newRow("3, out of time") << 3 << 1 << 60 << 60 << false << 0 << 0 << "0/1" << Zelena
                                        << "Nestihl jste cvičení opsat." << Cervena;
        QTest::newRow("4, 95 of 100")
            << 4 << 100 << 0 << 30 << false << 2 << 95 << "95/100" << Cervena << "" << QColor();
        QTest::newRow("4, 100 of 100")
            << 4 << 100 << 0 << 30 << true << 2 << 100 << "100/100" << Zelena << "" << QColor();
        // A negative speed is shown as it stands, as -12 against the 100 needed.
        QTest::newRow("5, negative speed")
            << 5 << 100 << 60 << 60 << false << 9 << -12 << "-12/100" << Cervena << "" << QColor();
    }
    void obsah()
    {
        QFETCH(int, typ);
        QFETCH(int, kriterium);
        QFETCH(int, limit);
        QFETCH(int, sekundy);
        QFETCH(bool, splneno);
        QFETCH(int, chyby);
        QFETCH(int, rychlost);
        QFETCH(QString, skupina);
        QFETCH(QColor, barvaSkupiny);
        QFETCH(QString, cas);
        QFETCH(QColor, barvaCasu);
        VysledekOpisu v;
        // The braces take the type, then the limit, then the criterion, which is not the order of
        // the columns. The casts narrow the test's ints to the field widths.
        v.Parametry = {static_cast<std::uint8_t>(typ), static_cast<std::uint16_t>(limit),
                       static_cast<std::uint16_t>(kriterium), 0};
        v.Sekundy = static_cast<std::uint16_t>(sekundy);
        v.Splneno = splneno;
        v.PocetChyb = chyby;
        v.Rychlost = rychlost;
        TFormVyhodnocOpis d(v);
        // Types up to 3 count errors and the others count keystrokes, so exactly one of the two
        // groups is visible. isVisibleTo checks this against the dialog without showing it.
        const bool chybova = typ <= 3;
        QCOMPARE(d.GBChyby->isVisibleTo(&d), chybova);
        QCOMPARE(d.GBUhozy->isVisibleTo(&d), !chybova);
        const QLabel* lbl = chybova ? d.lblVyhodChyby : d.lblVyhodUhozy;
        QCOMPARE(lbl->text(), skupina);
        QCOMPARE(barva(lbl), barvaSkupiny);
        // An empty expected time means the label is hidden, so its text and colour are checked
        // only when a time is expected.
        QCOMPARE(d.lblVyhodCas->isVisibleTo(&d), !cas.isEmpty());
        if (!cas.isEmpty()) {
            QCOMPARE(d.lblVyhodCas->text(), cas);
            QCOMPARE(barva(d.lblVyhodCas), barvaCasu);
        }
        QCOMPARE(d.lblVysledekVyhodnoceni->text(),
                 splneno ? QStringLiteral("Cvičení bylo úspěšně splněno.")
                         : QStringLiteral("Cvičení nesplněno."));
        QCOMPARE(barva(d.lblVysledekVyhodnoceni), splneno ? Zelena : Cervena);
        QCOMPARE(d.windowTitle(), QStringLiteral("Vyhodnocení cvičení"));
        QVERIFY(d.BitBtnOK->isDefault());
        QCOMPARE(d.GBChyby->toolTip(),
                 QStringLiteral("Kolik chyb jste udělal / Povolený počet chyb"));
        QCOMPARE(d.GBUhozy->toolTip(),
                 QStringLiteral("Kolika úhozů jste dosáhl / Minimální potřebný počet úhozů"));
        QCOMPARE(d.lblVyhodCas->toolTip(),
                 QStringLiteral("Zbývající čas / Celkový čas na cvičení"));
    }

    // Keys still being typed as the dialog opens press nothing and leave no text a
    // screen reader could read; the focus is on OK, and Enter closes.
    void klavesyPoOtevreni()
    {
        TFormVyhodnocOpis d(VysledekOpisu{{osnovy::Opis, 0, 0, 0}, 0, true});
        bool otevreno = false;
        // The callback runs once a TFormVyhodnocOpis window opens, so it must be registered before
        // exec; cleanup then checks that it did open.
        modalniOkna::priOknu<TFormVyhodnocOpis>([&](TFormVyhodnocOpis& okno) {
            QVERIFY(QTest::qWaitForWindowActive(&okno, cekani::NejdeleMs));
            QCOMPARE(QApplication::focusWidget(), d.BitBtnOK);
            // Typing into the focused OK button must not close the dialog. otevreno records that
            // it is still visible afterwards.
            vstup::pis(QApplication::focusWidget(), QStringLiteral("ahoj ď"));
            otevreno = d.isVisible();
            QVERIFY(!pristupnost::maTextovePole(d));
            // The result sentence is carried as the OK button's accessible description, so a
            // screen reader hears it with the focus.
            QCOMPARE(
                QAccessible::queryAccessibleInterface(d.BitBtnOK)->text(QAccessible::Description),
                QStringLiteral("Cvičení bylo úspěšně splněno."));
            vstup::klavesa(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
        });
        // exec returns only once the Enter sent inside the callback closes the dialog.
        QCOMPARE(d.exec(), modalni::OK);
        QVERIFY(otevreno);
    }

    // After Tab the trap is open for good: Space presses OK.
    void poTabulatoruTlacitkoFunguje()
    {
        TFormVyhodnocOpis d(VysledekOpisu{{osnovy::OpisNaRychlost, 0, 0, 0}, 0, true});
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d, cekani::NejdeleMs));
        // Before Tab, Space on OK leaves the dialog open because the trap is still set.
        vstup::klavesa(d.BitBtnOK, Qt::Key_Space, QStringLiteral(" "));
        QVERIFY(d.isVisible());
        vstup::klavesa(d.BitBtnOK, Qt::Key_Tab);
        QVERIFY(!d.EPom->jeNastrazena());
        QCOMPARE(QApplication::focusWidget(), d.BitBtnOK);
        vstup::klavesa(d.BitBtnOK, Qt::Key_Space, QStringLiteral(" "));
        // The close may arrive after the key is handled, so this waits for it up to the shared
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), cekani::NejdeleMs);
    }
};

QTEST_MAIN(TestVyhodnocOpis)
#include "tst_vyhodnocopis.moc"
