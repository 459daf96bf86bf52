// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "Vstup.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UVyhodnocOpis.h"
#include "ui/typing/ZaoblenyObdelnik.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// One way of closing the window.
using Zavreni = std::function<void(TFormCvicOpis&)>;
// QTest data columns need registered metatypes. Zavreni is used as a column here, and KonecBehu is
// fetched by QTEST.
Q_DECLARE_METATYPE(Zavreni)
Q_DECLARE_METATYPE(KonecBehu)

namespace {

// Read with red in the low byte, the five values match, in order, the colours declared below:
// 0x0000FF comes back as Qt::red and 0xAAAAFF as (255, 170, 170).
const SadaBarev Barvy{0x000000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xAAAAFF};
const QColor Pismo(Qt::black), Spravne(Qt::green), Chybne(Qt::red), Pozadi(Qt::white),
    PozadiChyba(255, 170, 170);

// Every colour check in this file reads the palette's WindowText role, so a colour applied any
// other way would not be seen here.
QColor barvaTextu(const QWidget* prvek)
{
    return prvek->palette().color(QPalette::WindowText);
}

// What the result dialog showed; filled when it opens, then it is closed with OK.
struct Vyhodnoceni {
    // This stays false when the exercise never reaches its end, such as when the window is closed,
    // restarted or runs out of text.
    bool ukazano = false;
    QString chyby, uhozy, cas, verdikt;
    // These flags come from isVisibleTo(dialog), so they say whether each part would show inside
    // the dialog, independent of whether the dialog is still on screen.
    bool chybyVidet = false, uhozyVidet = false, casVidet = false;
    QColor barvaChyb, barvaUhozu, barvaCasu, barvaVerdiktu;
};

// One copy exercise window as the lesson runner prepares it, shown without a modal
// loop so the test can drive it key by key.
struct Cviceni {
    // The fake records beeps and messages so tests can count them. It must be declared before
    // okno, because okno is built with a reference to it.
    FalesnaInterakce interakce;
    // Declared before okno for the same reason: members are built in declaration order.
    BehOpisu beh;
    TFormCvicOpis okno{interakce, beh};
    // The dialog callback holds only a weak_ptr to this. A dialog that opens after the Cviceni is
    // gone therefore writes nothing.
    std::shared_ptr<Vyhodnoceni> vyhodnoceni = std::make_shared<Vyhodnoceni>();

    // The four numbers are the type, the time limit in seconds, the criterion (allowed errors or
    // required strokes a minute) and the strokes taken off per error. zaChybu 0 means errors cost
    // no strokes.
    Cviceni(std::uint8_t typ, const QByteArray& text, std::uint16_t limit, std::uint16_t kriterium,
            std::uint16_t zaChybu = 0)
        : beh({{typ, limit, kriterium, zaChybu}, text, Barvy, QStringLiteral("Cvičení 12")})
    {
        // The window is shown without exec(), so keys and ticks are delivered one by one by the
        // test itself.
        okno.show();
        // The result dialog opens inside the key or tick that ends the exercise, if the
        // exercise gets that far.
        modalniOkna::kdyzSeOtevre<TFormVyhodnocOpis>(
            [slaby = std::weak_ptr(vyhodnoceni)](TFormVyhodnocOpis& d) {
                // Locking fails once the owning Cviceni has been destroyed. The return then keeps
                // a late callback from touching freed memory.
                const auto v = slaby.lock();
                if (!v)
                    return;
                v->ukazano = true;
                v->chyby = d.lblVyhodChyby->text();
                v->uhozy = d.lblVyhodUhozy->text();
                v->cas = d.lblVyhodCas->text();
                v->verdikt = d.lblVysledekVyhodnoceni->text();
                // isVisibleTo is relative to the dialog, so the answer does not depend on whether
                // the dialog has been mapped yet.
                v->chybyVidet = d.GBChyby->isVisibleTo(&d);
                v->uhozyVidet = d.GBUhozy->isVisibleTo(&d);
                v->casVidet = d.lblVyhodCas->isVisibleTo(&d);
                v->barvaChyb = barvaTextu(d.lblVyhodChyby);
                v->barvaUhozu = barvaTextu(d.lblVyhodUhozy);
                v->barvaCasu = barvaTextu(d.lblVyhodCas);
                v->barvaVerdiktu = barvaTextu(d.lblVysledekVyhodnoceni);
                // Clicking OK ends the dialog's modal loop, so control returns to the key or tick
                // that opened it and the test can go on.
                d.BitBtnOK->click();
            });
    }

    void pis(const QString& text) { vstup::pis(&okno, text); }
    // Each tick calls the clock slot directly instead of waiting a real second.
    void tiky(int pocet)
    {
        // The loop stops as soon as the window hides, so no tick reaches an exercise that has
        // already ended.
        for (int i = 0; i < pocet && okno.isVisible(); ++i)
            okno.TimCelkCasTimer();
    }
    // Reads the shown error count. toInt gives 0 for non-numeric text.
    int chyby() const { return okno.lblPocetChyb->text().toInt(); }
    // Counts the beeps the window asked the fake interaction for.
    int pipnuti() const { return interakce.pocet(FalesnaInterakce::Druh::Pipnuti); }
    QColor barvaZnaku(int pozice) const { return okno.RichEdit->barvaZnaku(pozice); }
};

} // namespace

// Each test builds its own Cviceni. cleanup then checks that every dialog a test scripted with
// modalniOkna actually opened.
class TestCvicOpis : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // All rows use limit 90, criterion 3 and penalty 5, per skupinyAZadani. Type 2 shows neither
    // the time nor the speed group, type 3 the time, type 4 the speed and type 5 both.
    void skupinyAZadani_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("cas");
        QTest::addColumn<bool>("uhozy");
        QTest::addColumn<QString>("zadani");
        QTest::newRow("2") << 2 << false << false
                           << "Bez časového limitu opište celý text.\nPovolený počet chyb: 3";
        QTest::newRow("3")
            << 3 << true << false
            << "V časovém limitu 90 vteřin opište celý text.\nPovoleny jsou 3 chyby.";
        QTest::newRow("4")
            << 4 << false << true
            << "Opište celé cvičení.\nPro splnění cvičení musíte dosáhnout rychlosti alespoň 3 "
               "úhozů za minutu.\nZa chybu se vám odečte 5 úhozů.";
        QTest::newRow("5")
            << 5 << true << true
            << "Opisujte cvičení. Po dobu 90 vteřin.\nPro splnění cvičení musíte dosáhnout "
               "rychlosti "
               "alespoň 3 úhozů za minutu.\nZa chybu se vám odečte 5 úhozů. Po opsání celého textu "
               "začněte text opisovat znovu.";
    }
    void skupinyAZadani()
    {
        QFETCH(int, typ);
        QFETCH(bool, cas);
        QFETCH(bool, uhozy);
        QFETCH(QString, zadani);
        // The same numbers fill every task text: 90 seconds, 3 errors or 3 strokes a minute, and 5
        // strokes per error.
        Cviceni c(static_cast<std::uint8_t>(typ), "abc", 90, 3, 5);
        QCOMPARE(c.okno.MemoZadani->text(), zadani);
        QVERIFY(c.okno.GBChyby->isVisible());
        QCOMPARE(c.okno.GBCas->isVisible(), cas);
        QCOMPARE(c.okno.GbUhozy->isVisible(), uhozy);
        QCOMPARE(c.okno.lblCelkCas->text(), QStringLiteral("90"));
        // Nothing has been typed, so the speed label starts red for every type.
        QCOMPARE(barvaTextu(c.okno.LblUhozy), Chybne);
        // Types 2 and 3 are judged on errors, so their count starts green. Types 4 and 5 leave it
        // in the window's plain text colour.
        QCOMPARE(barvaTextu(c.okno.lblPocetChyb),
                 typ <= 3 ? Spravne : c.okno.palette().color(QPalette::WindowText));
        // Before any key, the first character is drawn in the plain text colour of Barvy.
        QCOMPARE(c.okno.RichEdit->barvaZnaku(0), Pismo);
        QCOMPARE(c.okno.windowTitle(), QStringLiteral("Cvičení 12"));
    }

    // Type 2 judged on errors alone; the error count turns red once it exceeds the limit.
    void typ2_data()
    {
        QTest::addColumn<int>("kriterium");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<int>("vysledek");
        QTest::addColumn<QString>("chyby");
        // The line break of the text takes no key: a, b, space, c, d finish "ab \r\ncd". Wrong
        // keys at one position count as one error. In "xab xx cd", the x at the start is one
        // error, and x, x and space where c is expected are the second, giving 2/2.
        QTest::newRow("K=0, no error") << 0 << "ab cd" << modalni::OK << "0/0";
        QTest::newRow("K=0, one error") << 0 << "abx cd" << modalni::Ne << "1/0";
        QTest::newRow("K=2, two errors") << 2 << "xab xx cd" << modalni::OK << "2/2";
        // The x before a, the x before b and the x where c is expected are at three positions, so
        // this makes 3 errors against a limit of 2.
        QTest::newRow("K=2, three errors") << 2 << "xaxb x cd" << modalni::Ne << "3/2";
    }
    void typ2()
    {
        QFETCH(int, kriterium);
        QFETCH(QString, klavesy);
        QFETCH(int, vysledek);
        QFETCH(QString, chyby);
        Cviceni c(2, "ab \r\ncd", 0, static_cast<std::uint16_t>(kriterium));
        // Every key but the last is typed first, so the count's colour can be checked before the
        // final key opens the result dialog.
        c.pis(klavesy.left(klavesy.size() - 1));
        QCOMPARE(barvaTextu(c.okno.lblPocetChyb), vysledek == modalni::OK ? Spravne : Chybne);
        QVERIFY(!c.okno.TimCelkCas->isActive()); // type 2 has no clock
        // The last key finishes the text. The result dialog opens and is recorded inside this
        // call.
        c.pis(klavesy.right(1));
        QVERIFY(c.vyhodnoceni->ukazano);
        QCOMPARE(c.okno.result(), vysledek);
        QCOMPARE(c.vyhodnoceni->chyby, chyby);
        // The dialog uses its own fixed green (0, 128, 0) and red, not the colours of Barvy.
        QCOMPARE(c.vyhodnoceni->barvaChyb,
                 vysledek == modalni::OK ? QColor(0, 128, 0) : QColor(255, 0, 0));
        QCOMPARE(c.vyhodnoceni->verdikt, vysledek == modalni::OK
                                             ? QStringLiteral("Cvičení bylo úspěšně splněno.")
                                             : QStringLiteral("Cvičení nesplněno."));
        // A type 2 result shows only the error group.
        QVERIFY(c.vyhodnoceni->chybyVidet && !c.vyhodnoceni->uhozyVidet &&
                !c.vyhodnoceni->casVidet);
        QVERIFY(!c.okno.isVisible());
    }

    void typ3CasVyprsi()
    {
        Cviceni c(3, "abc", 60, 5);
        QVERIFY(!c.okno.TimCelkCas->isActive());
        // With 60 s and 15 ticks, 45 s remain. The bar is 45 ÷ 60 × 200 = 150 pixels wide.
        c.pis(QStringLiteral("x")); // the clock starts with the first key, even a wrong one
        QVERIFY(c.okno.TimCelkCas->isActive());
        c.pis(QStringLiteral("a"));
        c.tiky(15);
        QCOMPARE(c.okno.lblCelkCas->text(), QStringLiteral("45"));
        QCOMPARE(c.okno.ShCas->width(), 150);
        // After 59 ticks one second is left, and the exercise is still running.
        c.tiky(44);
        QVERIFY(!c.vyhodnoceni->ukazano);
        // The 60th tick brings the clock to 0 and ends the exercise as failed. The single error
        // (the x) is within the limit of 5, so the time alone fails it.
        c.tiky(1);
        QCOMPARE(c.okno.ShCas->width(), 0);
        QCOMPARE(c.okno.lblCelkCas->text(), QStringLiteral("0"));
        QVERIFY(c.vyhodnoceni->ukazano);
        QCOMPARE(c.okno.result(), modalni::Ne);
        QCOMPARE(c.vyhodnoceni->cas, QStringLiteral("Nestihl jste cvičení opsat."));
        QCOMPARE(c.vyhodnoceni->barvaCasu, QColor(255, 0, 0));
        QCOMPARE(c.vyhodnoceni->verdikt, QStringLiteral("Cvičení nesplněno."));
        QCOMPARE(c.vyhodnoceni->chyby, QStringLiteral("1/5"));
    }

    void typ3SirkaPruhu()
    {
        Cviceni c(3, "abc", 7, 0);
        // The first key starts the clock. One tick leaves 6 of 7 seconds for the bar.
        c.pis(QStringLiteral("a"));
        c.tiky(1);
        QCOMPARE(c.okno.ShCas->width(), 171); // 6 ÷ 7 × 200 = 171.43
    }

    void typ3VcasHotovo()
    {
        Cviceni c(3, "abc", 60, 0);
        c.pis(QStringLiteral("ab"));
        // 60 − 48 leaves 12 seconds, which the dialog shows as "12/60" in green once the last key
        // finishes the text.
        c.tiky(48);
        c.pis(QStringLiteral("c"));
        QCOMPARE(c.okno.result(), modalni::OK);
        QCOMPARE(c.vyhodnoceni->cas, QStringLiteral("Zbývající čas na cvičení: 12/60"));
        QCOMPARE(c.vyhodnoceni->barvaCasu, QColor(0, 128, 0));
        QVERIFY(c.vyhodnoceni->casVidet);
        QCOMPARE(c.vyhodnoceni->verdikt, QStringLiteral("Cvičení bylo úspěšně splněno."));
        // Finishing the text stops the clock.
        QVERIFY(!c.okno.TimCelkCas->isActive());
    }

    // A limit of 0 is taken as time already used up: the first second ends the exercise.
    void typ3BezLimitu()
    {
        Cviceni c(3, "abc", 0, 0);
        c.pis(QStringLiteral("a"));
        c.tiky(1);
        // With no time left, the bar is empty and the exercise fails.
        QCOMPARE(c.okno.ShCas->width(), 0);
        QCOMPARE(c.okno.result(), modalni::Ne);
    }

    // A pause of 1.5 s after a correct key counts once, like a wrong key.
    void pauzaJeChyba()
    {
        // Type 4 with a penalty of 10 strokes per error. Its pause timer is separate from the
        // one-second clock.
        Cviceni c(4, "abc", 0, 0, 10);
        QVERIFY(!c.okno.TimCasNaUhoz->isActive()); // nothing runs before the first key
        c.pis(QStringLiteral("a"));
        QVERIFY(c.okno.TimCasNaUhoz->isActive());
        QCOMPARE(c.okno.TimCasNaUhoz->interval(), 1500);
        // Calling the slot directly stands in for 1.5 s passing with no key.
        c.okno.TimCasNaUhozTimer();
        QCOMPARE(c.chyby(), 1);
        // The one right stroke minus the 10-stroke penalty leaves −9.
        QCOMPARE(c.okno.stav().psani().PocetUhozu, 1 - 10);
        QVERIFY(c.okno.ImChyba->isVisible());
        QCOMPARE(c.okno.RichEdit->pozadi(), PozadiChyba);
        QCOMPARE(c.pipnuti(), 1);
        // While the error is standing, the pause timer stays stopped, so a pause cannot add a
        // second error.
        QVERIFY(!c.okno.TimCasNaUhoz->isActive());
        // A wrong key at the same position beeps again but adds no error.
        c.pis(QStringLiteral("x")); // still the same error
        QCOMPARE(c.chyby(), 1);
        QCOMPARE(c.pipnuti(), 2);
        QVERIFY(!c.okno.TimCasNaUhoz->isActive());
        // The right key clears the error marks and restarts the pause timer. The character where
        // the error happened stays drawn in the error colour.
        c.pis(QStringLiteral("b"));
        QCOMPARE(c.barvaZnaku(1), Chybne);
        QVERIFY(!c.okno.ImChyba->isVisible());
        QCOMPARE(c.okno.RichEdit->pozadi(), Pozadi);
        QVERIFY(c.okno.TimCasNaUhoz->isActive());
    }

    void typ4RychlostAPenale()
    {
        // The requirement is 30 strokes a minute, and each error takes off 10 strokes.
        Cviceni c(4, "abcdefghij", 0, 30, 10);
        c.pis(QStringLiteral("ax"));
        QCOMPARE(c.okno.stav().psani().PocetUhozu, 1 - 10);
        c.tiky(1);
        // 1 − 10 = −9 strokes in 1 s is −540 a minute. It is shown with its sign and is red.
        QCOMPARE(c.okno.LblUhozy->text(), QStringLiteral("-540"));
        QCOMPARE(barvaTextu(c.okno.LblUhozy), Chybne);
        c.pis(QStringLiteral("bcdefghi"));
        c.tiky(1); // 9 − 10 = −1 stroke in 2 s
        QCOMPARE(c.okno.LblUhozy->text(), QStringLiteral("-30"));
        c.okno.TimCasNaUhozTimer(); // a pause costs a penalty too
        // The earlier −1 minus another 10 gives −11.
        QCOMPARE(c.okno.stav().psani().PocetUhozu, -11);
        c.pis(QStringLiteral("j"));
        // The last key came after the last tick: the shown -30 is judged.
        QCOMPARE(c.okno.result(), modalni::Ne);
        QCOMPARE(c.vyhodnoceni->uhozy, QStringLiteral("-30/30"));
        // The dialog shows speed only, for type 4, in its own red.
        QCOMPARE(c.vyhodnoceni->barvaUhozu, QColor(255, 0, 0));
        QVERIFY(c.vyhodnoceni->uhozyVidet && !c.vyhodnoceni->chybyVidet);
    }

    void typ4Splneno()
    {
        // No penalty per error. Ten right keys of the ten characters finish the text.
        Cviceni c(4, "abcdefghij", 0, 300);
        c.pis(QStringLiteral("abcde"));
        c.tiky(1); // 5 strokes in 1 s = 300 a minute, exactly the requirement
        QCOMPARE(c.okno.LblUhozy->text(), QStringLiteral("300"));
        QCOMPARE(barvaTextu(c.okno.LblUhozy), Spravne);
        c.pis(QStringLiteral("fghij"));
        QCOMPARE(c.okno.result(), modalni::OK);
        QCOMPARE(c.vyhodnoceni->uhozy, QStringLiteral("300/300"));
    }

    void typ4HotovoDoPrvniSekundy()
    {
        // The text is done before any tick, so 0 seconds have passed. The speed stays 0, below the
        // requirement of 1.
        Cviceni c(4, "ab", 0, 1);
        c.pis(QStringLiteral("ab"));
        QCOMPARE(c.vyhodnoceni->uhozy, QStringLiteral("0/1"));
        QCOMPARE(c.okno.result(), modalni::Ne);
    }

    // Type 5 starts the text over and ends only when the time is up.
    void typ5Opakuje()
    {
        // Type 5 with 3 s and 60 strokes a minute required. As in type 2, the line break of
        // "ab\r\ncd" takes no key.
        Cviceni c(5, "ab\r\ncd", 3, 60, 0);
        c.pis(QStringLiteral("abc"));
        QCOMPARE(c.barvaZnaku(0), Spravne);
        // After d the text starts over. The position returns to 1, and every typed character goes
        // back to the plain text colour.
        c.pis(QStringLiteral("d"));
        QVERIFY(!c.vyhodnoceni->ukazano);
        QCOMPARE(c.okno.stav().psani().Pozice, 1);
        for (int p : {0, 1, 4, 5})
            QCOMPARE(c.barvaZnaku(p), Pismo);
        QVERIFY(c.okno.TimCelkCas->isActive());
        c.tiky(1);
        c.pis(QStringLiteral("a")); // the first character again; the clock is not restarted
        QCOMPARE(c.barvaZnaku(0), Spravne);
        QCOMPARE(c.okno.stav().psani().Sekundy, 1);
        // a, b, c, d and the second a are 5 right strokes.
        QCOMPARE(c.okno.stav().psani().PocetUhozu, 5);
        c.tiky(2);
        QVERIFY(c.vyhodnoceni->ukazano);
        // 5 strokes in 3 s is 100 a minute, above the 60 required, so the exercise passes.
        QCOMPARE(c.okno.LblUhozy->text(), QStringLiteral("100")); // 5 strokes in 3 s
        QCOMPARE(c.okno.result(), modalni::OK);
        // Type 5 reports speed in the dialog, not the remaining time.
        QVERIFY(c.vyhodnoceni->uhozyVidet && !c.vyhodnoceni->casVidet);
    }

    // A space is typed with the space bar and "_" with Shift: each is its own character,
    // though the surface draws both as "_".
    void mezeraAPodtrzitko()
    {
        Cviceni c(2, "a_b c", 0, 10);
        // The text is kept with a line break added at its end.
        QCOMPARE(c.okno.RichEdit->text(), QByteArray("a_b c\r\n"));
        // A space where "_" is expected is the first error.
        c.pis(QStringLiteral("a "));
        QCOMPARE(c.chyby(), 1);
        // "_" is right for the underscore. The "_" typed where the space is expected is the second
        // error.
        c.pis(QStringLiteral("_b_"));
        QCOMPARE(c.chyby(), 2);
        c.pis(QStringLiteral(" c"));
        QCOMPARE(c.okno.result(), modalni::OK);
        QCOMPARE(c.chyby(), 2);
    }

    // Escape, Enter, Backspace and Tab are typed keys; a character the code page
    // cannot hold is a wrong one; dead-key letters come as input-method commits.
    void klavesy()
    {
        Cviceni c(2,
                  "\xEF"
                  "a",
                  0, 10); // "ďa"
        // Escape is judged as a typed key. It is a wrong one, so the window stays open.
        vstup::klavesa(&c.okno, Qt::Key_Escape, QStringLiteral("\x1b"));
        QVERIFY(c.okno.isVisible());
        QCOMPARE(c.chyby(), 1);
        // The composed character is the right one, but the position where an error happened keeps
        // the error colour.
        vstup::slozeny(&c.okno, QStringLiteral("ď"));
        QCOMPARE(c.barvaZnaku(0), Chybne);
        // This character is outside the code page, so it is a wrong key at position 1 and the
        // second error.
        vstup::slozeny(&c.okno, QStringLiteral("ḱ"));
        QCOMPARE(c.chyby(), 2);
        for (auto [klavesa, text] :
             {std::pair{Qt::Key_Return, "\r"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Tab, "\t"}})
            vstup::klavesa(&c.okno, klavesa, QString::fromLatin1(text));
        // Escape, the character outside the code page, Return, Backspace and Tab beeped once each.
        // Return, Backspace and Tab fall on the same position as the second error, so they add no
        // error.
        QCOMPARE(c.pipnuti(), 5);
        // A bare modifier press produces no text, so it is neither judged nor sounded.
        vstup::klavesa(&c.okno, Qt::Key_Shift); // types nothing
        QCOMPARE(c.pipnuti(), 5);
        c.pis(QStringLiteral("a"));
        QCOMPARE(c.okno.result(), modalni::OK);
    }

    void nabidkyAZavreni_data()
    {
        QTest::addColumn<Zavreni>("zavri");
        QTest::addColumn<int>("vysledek");
        QTest::addColumn<KonecBehu>("konec");
        // Ctrl+R restarts the exercise: the window returns Ne and the run ends as Restartovano.
        QTest::newRow("Ctrl+R restarts") << Zavreni([](TFormCvicOpis& o) {
            QTest::keyClick(&o, Qt::Key_R, Qt::ControlModifier);
        }) << modalni::Ne << KonecBehu::Restartovano;
        // Ctrl+U and the close box both end the run as Ukonceno with Zrusit.
        QTest::newRow("Ctrl+U ends") << Zavreni([](TFormCvicOpis& o) {
            QTest::keyClick(&o, Qt::Key_U, Qt::ControlModifier);
        }) << modalni::Zrusit << KonecBehu::Ukonceno;
        QTest::newRow("close box ends") << Zavreni([](TFormCvicOpis& o) { o.close(); })
                                        << modalni::Zrusit << KonecBehu::Ukonceno;
    }
    void nabidkyAZavreni()
    {
        QFETCH(Zavreni, zavri);
        QFETCH(int, vysledek);
        Cviceni c(3, "abc", 60, 0);
        c.pis(QStringLiteral("a"));
        // Shortcuts need an active window to reach it, so the test waits until the window is
        // active.
        c.okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c.okno, cekani::NejdeleMs));
        zavri(c.okno);
        QCOMPARE(c.okno.result(), vysledek);
        // QTEST compares with the "konec" column of the current row.
        QTEST(c.beh.konec(), "konec");
        // The run's record carries the verdict that belongs to the way it ended.
        QCOMPARE(c.beh.zaznam()->verdikt, verdiktKonce(c.beh.konec()));
        QVERIFY(!c.okno.isVisible());
        QVERIFY(!c.vyhodnoceni->ukazano);
        QCOMPARE(c.chyby(), 0); // the shortcut never reached the key handler
        // Closing in any of these ways stops both timers.
        QVERIFY(!c.okno.TimCelkCas->isActive() && !c.okno.TimCasNaUhoz->isActive());
    }

    // An exercise without text: keys do nothing and the learner leaves by the menu.
    void prazdnyText()
    {
        // Typed keys in an exercise without text give no error, no beep and no start of the clock.
        Cviceni c(3, "", 60, 0);
        c.pis(QStringLiteral("ab"));
        QCOMPARE(c.chyby(), 0);
        QCOMPARE(c.pipnuti(), 0);
        QVERIFY(!c.okno.TimCelkCas->isActive());
        // The menu item ends the exercise with Zrusit, as Ctrl+U does.
        c.okno.Ukoncvien1->trigger();
        QCOMPARE(c.okno.result(), modalni::Zrusit);
    }

    // The runner's way: exec() returns the modal result.
    void modalniBeh()
    {
        FalesnaInterakce interakce;
        // osnovy::Opis with zero limit, criterion and penalty.
        BehOpisu beh({{osnovy::Opis, 0, 0, 0}, "ab", Barvy, QStringLiteral("Cvičení 1")});
        TFormCvicOpis okno(interakce, beh);
        // The callbacks run when each window opens modally. The result dialog's handler has to be
        // registered before the last key, because that key opens the dialog inside the typing
        // call.
        modalniOkna::priOknu<TFormCvicOpis>([](TFormCvicOpis& o) {
            modalniOkna::priOknu<TFormVyhodnocOpis>([](TFormVyhodnocOpis& d) {
                vstup::klavesa(&d, Qt::Key_Return, QStringLiteral("\r"));
            });
            vstup::pis(&o, QStringLiteral("ab"));
        });
        // exec() returns only after the result dialog has been confirmed and the exercise window
        // has closed.
        QCOMPARE(okno.exec(), modalni::OK);
        QCOMPARE(beh.konec(), KonecBehu::Splneno);
    }
};

QTEST_MAIN(TestCvicOpis)
#include "tst_cvicopis.moc"
