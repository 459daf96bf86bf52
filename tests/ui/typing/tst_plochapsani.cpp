// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/PlochaPsani.h"

#include "Cekani.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <cmath>

namespace {

// Tests the surface the learner types on: how it turns any line breaks into CRLF, where each
// character's cell lies, how long lines wrap at word boundaries, how characters are coloured and
// repainted, how the caret keeps in view and what a screen reader gets. Each test builds a
// PlochaPsani, sizes it, gives it bytes with nastavText and then checks the cells from
// obdelnikZnaku, the positions from poziceNaBode, the colours from barvaZnaku, or the accessible
// interface. HlidacKresleni records repainted areas, and obsahujeBarvu looks for a colour in a
// grabbed image. The colour values keep red in the low byte, as barvyZnaku shows.
constexpr std::uint32_t Cervena = 0x0000FF, Zelena = 0x00FF00;

// Remembers the areas the surface repaints.
struct HlidacKresleni : QObject {
    // Areas of each Paint event the watched widget gets, gathered only after the filter is
    // installed.
    QList<QRect> oblasti;
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint)
            oblasti << static_cast<QPaintEvent*>(udalost)->rect();
        // Returning false lets every paint go on, so the filter only watches and never changes
        // what is drawn.
        return false;
    }
};

// Both edges of the QRect are inclusive here, so bottom() and right() are scanned too. The match
// is exact, and it returns at the first pixel found.
bool obsahujeBarvu(const QImage& obraz, const QRect& oblast, QColor barva)
{
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            if (obraz.pixelColor(x, y) == barva)
                return true;
    return false;
}

} // namespace

class TestPlochaPsani : public QObject {
    Q_OBJECT

private slots:
    // Each lone CR, lone LF or CRLF pair is one break: "a\r\r\n\nb" holds CR, then CRLF, then LF,
    // so three breaks. A text that does not end on a break gets one, and an empty text stays
    // empty.
    void radkyKonciCRLF_data()
    {
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("one line") << QByteArray("ab") << QByteArray("ab\r\n");
        QTest::newRow("final break opens no line") << QByteArray("ab\r\n") << QByteArray("ab\r\n");
        QTest::newRow("LF and CR breaks") << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("empty lines kept")
            << QByteArray("a\r\n\r\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
        QTest::newRow("lone breaks at the end") << QByteArray("a\r") << QByteArray("a\r\n");
        QTest::newRow("LF CR is two breaks")
            << QByteArray("\n\ra\n") << QByteArray("\r\n\r\na\r\n");
        QTest::newRow("CR CR LF LF")
            << QByteArray("a\r\r\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
        // The explicit lengths keep the embedded NUL, which would otherwise end the literal.
        QTest::newRow("controls stay")
            << QByteArray("\ta\0\x1b\n", 5) << QByteArray("\ta\0\x1b\r\n", 6);
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    // Every character, line breaks included, sits on the row and in the column of its line.
    void radkyKonciCRLF()
    {
        QFETCH(QByteArray, vstup);
        QFETCH(QByteArray, text);
        PlochaPsani plocha;
        plocha.resize(600, 100);
        plocha.nastavText(vstup);
        QCOMPARE(plocha.text(), text);
        // Every row is taken to be as high as the first cell.
        const int vyskaRadku = plocha.obdelnikZnaku(0).height();
        int radek = 0, sloupec = 0;
        // The CR counts as a column of its line, so it sits after the line's last character, and
        // only the LF starts the next row.
        for (std::int32_t pozice = 0; pozice < text.size(); ++pozice) {
            const QRect bunka = plocha.obdelnikZnaku(pozice);
            QCOMPARE(bunka.top(), radek * vyskaRadku);
            // Only whether the cell starts at x 0 is checked, not its exact x.
            QCOMPARE(bunka.left() == 0, sloupec == 0);
            ++sloupec;
            if (text[pozice] == '\n') {
                ++radek;
                sloupec = 0;
            }
        }
    }

    // A character with no glyph of its own is a blank in its cell and moves no other one.
    void ridiciZnakJeMezera_data()
    {
        QTest::addColumn<char>("znak");
        QTest::newRow("tab") << '\t';
        QTest::newRow("form feed") << '\f';
        QTest::newRow("escape") << '\x1b';
        QTest::newRow("undefined 0x81") << '\x81';
        QTest::newRow("soft hyphen") << '\xAD';
    }
    void ridiciZnakJeMezera()
    {
        QFETCH(char, znak);
        PlochaPsani sZnakem, sMezerou;
        for (PlochaPsani* plocha : {&sZnakem, &sMezerou})
            plocha->resize(300, 60);
        sZnakem.nastavText(QByteArray("ab") + znak + "cd");
        sMezerou.nastavText("ab\xA0"
                            "cd"); // a no-break space draws nothing either
        // Pixel equality with the no-break space shows both that the cell is blank and that the
        // characters after it have not moved.
        QCOMPARE(sZnakem.grab().toImage(), sMezerou.grab().toImage());
    }

    void barvyZnaku()
    {
        PlochaPsani plocha;
        plocha.nastavText("abcdef");
        plocha.nastavBarvuPisma(0x123456);
        plocha.obarvi(1, 2, Cervena);
        plocha.obarvi(2, 1, Zelena);
        plocha.obarvi(5, 100, Zelena); // stops at the end
        plocha.nastavBarvuPisma(0x000000);
        // The uncoloured characters 0 and 3 follow the font colour that was set last, even when it
        // is set after the obarvi calls.
        QCOMPARE(plocha.barvaZnaku(0), QColor(Qt::black));
        QCOMPARE(plocha.barvaZnaku(1), QColor(Qt::red));
        QCOMPARE(plocha.barvaZnaku(2), QColor(Qt::green));
        QCOMPARE(plocha.barvaZnaku(3), QColor(Qt::black));
        // "abcdef" becomes eight bytes with its CRLF, so position 7 is the LF, and it is still
        // green from obarvi(5, 100), which was cut at the end.
        QCOMPARE(plocha.barvaZnaku(7), QColor(Qt::green));
        plocha.obarvi(0, 8, 0x000000);
        QCOMPARE(plocha.barvaZnaku(2), QColor(Qt::black));
        plocha.nastavPozadi(0xAAAAFF);
        // 0xAAAAFF has FF in its low byte, which becomes red 255.
        QCOMPARE(plocha.pozadi(), QColor(255, 170, 170));
    }

    // A line wider than the surface wraps on screen; positions stay those of the text.
    void dlouhyRadekSeZalomi()
    {
        PlochaPsani plocha;
        plocha.resize(300, 100);
        plocha.nastavText(QByteArray(100, 'x') + "\r\nkonec");
        const QRect prvni = plocha.obdelnikZnaku(0);
        // 100 x's, then CR at 100 and LF at 101, so "konec" starts at 102.
        const QRect dalsiRadek = plocha.obdelnikZnaku(102);
        QVERIFY(dalsiRadek.top() >= prvni.bottom() + 2 * prvni.height()); // 100 chars take 3+ rows
        QCOMPARE(plocha.obdelnikZnaku(102).left(), 0);
        QVERIFY(plocha.obdelnikZnaku(99).right() < 300);
        QCOMPARE(plocha.text().mid(100, 2), QByteArray("\r\n"));
    }

    // A surface ten characters wide: rows end after a space, a word is cut only when it alone
    // is wider than the surface, and every character keeps its position in the text.
    void slovaZustavajiCela_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("radky");
        QTest::newRow("break after the space") << QByteArray("Ahoj svete jak se mas")
                                               << QByteArrayList{"Ahoj ", "svete jak ", "se mas"};
        QTest::newRow("a word wider than the surface is cut")
            << QByteArray("ab cdefghijklmnop q") << QByteArrayList{"ab ", "cdefghijkl", "mnop q"};
        QTest::newRow("a word filling the row keeps whole, its space goes on")
            << QByteArray("abcdefghij k") << QByteArrayList{"abcdefghij", " k"};
        QTest::newRow("a line exactly as wide as the surface")
            << QByteArray("abcd efghi") << QByteArrayList{"abcd efghi"};
        QTest::newRow("each line wraps on its own")
            << QByteArray("ab\r\ncd efgh ijkl\r\n\r\nx")
            << QByteArrayList{"ab", "cd efgh ", "ijkl", "", "x"};
        QTest::newRow("an underscore is part of its word")
            << QByteArray("abc_defg hi") << QByteArrayList{"abc_defg ", "hi"};
    }
    void slovaZustavajiCela()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, radky);
        PlochaPsani plocha;
        // The test takes every character to be as wide as 'M'. At 10.5 widths, ten characters fit
        // on a row and an eleventh does not.
        const qreal sirkaZnaku = QFontMetricsF(plocha.font()).horizontalAdvance(QLatin1Char('M'));
        plocha.resize(static_cast<int>(std::ceil(10.5 * sirkaZnaku)), 400);
        plocha.nastavText(text);
        const int vyskaRadku = plocha.obdelnikZnaku(0).height();
        QByteArrayList naObrazovce;
        for (std::int32_t pozice = 0; pozice < plocha.text().size(); ++pozice) {
            const QRect bunka = plocha.obdelnikZnaku(pozice);
            const int radek = bunka.top() / vyskaRadku;
            while (naObrazovce.size() <= radek)
                naObrazovce.append(QByteArray());
            const char znak = plocha.text()[pozice];
            if (znak == '\r' || znak == '\n')
                continue; // the line break stays at the end of its line's last row
            QCOMPARE(bunka.left(),
                     static_cast<int>(std::floor(naObrazovce[radek].size() * sirkaZnaku)));
            naObrazovce[radek].append(znak);
        }
        QCOMPARE(naObrazovce, radky);
        // The centre of each cell leads back to its own position, and a point on a line break
        // gives -1.
        for (std::int32_t pozice = 0; pozice < plocha.text().size(); ++pozice)
            QCOMPARE(plocha.poziceNaBode(plocha.obdelnikZnaku(pozice).center()),
                     plocha.text()[pozice] == '\r' || plocha.text()[pozice] == '\n' ? -1 : pozice);
    }

    void kurzorZustavaNaOcich()
    {
        PlochaPsani plocha;
        plocha.resize(300, 100);
        QByteArray text;
        for (int i = 0; i < 1000; ++i)
            text += "radek\r\n";
        plocha.nastavText(text);
        const std::int32_t daleko = 7 * 800 + 2;
        QVERIFY(!plocha.jeVidet(daleko));
        plocha.nastavKurzor(daleko);
        QCOMPARE(plocha.kurzor(), daleko);
        QVERIFY(plocha.jeVidet(daleko));
        // Moving the caret scrolled the view, so the start is now out of sight until the caret
        // goes back.
        QVERIFY(!plocha.jeVidet(0));
        plocha.nastavKurzor(0);
        QVERIFY(plocha.jeVidet(0));
    }

    // Colouring one character repaints that one cell, and the cell shows the colour.
    void obarveniPrekresliJedenZnak()
    {
        PlochaPsani plocha;
        plocha.resize(400, 200);
        plocha.nastavText("Ahoj_svete\r\ndruhy_radek");
        plocha.show();
        // The filter is installed only after the window is exposed, so the first full paint is not
        // recorded.
        QVERIFY(QTest::qWaitForWindowExposed(&plocha, cekani::NejdeleMs));
        HlidacKresleni hlidac;
        plocha.installEventFilter(&hlidac);
        // "Ahoj_svete\r\n" is 12 bytes, so 13 is the 'r' of "druhy".
        plocha.obarvi(13, 1, Cervena);
        QTRY_VERIFY_WITH_TIMEOUT(!hlidac.oblasti.isEmpty(), cekani::NejdeleMs);
        const QRect bunka = plocha.obdelnikZnaku(13);
        for (const QRect& oblast : hlidac.oblasti)
            QVERIFY2(bunka.contains(oblast), "more than the coloured cell was repainted");
        QVERIFY(obsahujeBarvu(plocha.grab().toImage(), bunka, Qt::red));
        QVERIFY(!obsahujeBarvu(plocha.grab().toImage(), plocha.obdelnikZnaku(14), Qt::red));
    }

    void cteckaObrazovky()
    {
        PlochaPsani plocha;
        // The literal is split so that the hex escape does not take the following 'a' into it.
        plocha.nastavText("\xE8"
                          "aj\r\nok");
        plocha.nastavKurzor(2);
        QAccessibleInterface* pristup = QAccessible::queryAccessibleInterface(&plocha);
        QVERIFY(pristup);
        QCOMPARE(pristup->role(), QAccessible::EditableText);
        QVERIFY(pristup->state().readOnly);
        QCOMPARE(pristup->text(QAccessible::Name), QStringLiteral("Text k opsání"));
        QAccessibleTextInterface* text = pristup->textInterface();
        QVERIFY(text);
        // "čaj\r\nok\r\n" is nine characters: the byte E8 is one character and CRLF counts as two.
        QCOMPARE(text->characterCount(), 9);
        QCOMPARE(text->text(0, 3), QStringLiteral("čaj"));
        QCOMPARE(text->text(5, 100), QStringLiteral("ok\r\n"));
        QCOMPARE(text->cursorPosition(), 2);
        // Behind the last character of a line the caret is on the first of the next line,
        // where the learner types on: line breaks are never typed.
        plocha.nastavKurzor(3);
        // Position 3 is the CR after "čaj", so the reported caret skips CR and LF and lands on 'o'
        // at 5.
        QCOMPARE(text->cursorPosition(), 5);
        QCOMPARE(pristup->text(QAccessible::Description), QStringLiteral("Bez chyby"));
        plocha.oznacChybu(true);
        QCOMPARE(pristup->text(QAccessible::Description), QStringLiteral("Chyba"));
        plocha.oznacChybu(false);
        QCOMPARE(pristup->text(QAccessible::Description), QStringLiteral("Bez chyby"));
    }
};

QTEST_MAIN(TestPlochaPsani)
#include "tst_plochapsani.moc"
