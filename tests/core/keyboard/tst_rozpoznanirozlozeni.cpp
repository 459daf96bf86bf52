// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/RozpoznaniRozlozeni.h"

#include <QTest>

using namespace klavesnice;

Q_DECLARE_METATYPE(klavesnice::Svedectvi)

namespace {

// X11 key codes of a PC keyboard, named by the Czech keycap.
constexpr std::uint32_t KlavesaZ = 29; // left of U
// On a Czech QWERTZ board this key gives y, while on QWERTY it gives z. The rows "Y right of
// Shift" and "z right of Shift" tell the two apart by the text alone.
constexpr std::uint32_t KlavesaY = 52; // right of the left Shift
constexpr std::uint32_t KlavesaA = 38;
constexpr std::uint32_t KlavesaQ = 24;
constexpr std::uint32_t Klavesa2 = 11; // ě
constexpr std::uint32_t KlavesaU = 47; // ů
constexpr std::uint32_t KlavesaCarka = 59;
constexpr std::uint32_t NumerickaSedm = 79;

// One key press as rozhodnuti replays it: the scan code, the text it produced as null-terminated
// UTF-16 read by QString::fromUtf16, and whether Shift was held.
struct Stisk {
    std::uint32_t scan;
    const char16_t* text;
    bool shift;
};

} // namespace

class TestRozpoznaniRozlozeni : public QObject {
    Q_OBJECT

private slots:
    void svedectvi_data()
    {
        QTest::addColumn<int>("scan");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<Svedectvi>("svedectvi");
        // Each row is a scan code, the text it produced, the Shift flag and the Svedectvi
        // expected. Rows named for the Czech layout expect Ceske, rows named for another layout
        // expect Ciziho, and rows that tell nothing expect Zadne.
        QTest::newRow("z left of U: QWERTZ") << int(KlavesaZ) << "z" << false << Svedectvi::Ceske;
        QTest::newRow("Y right of Shift") << int(KlavesaY) << "Y" << true << Svedectvi::Ceske;
        QTest::newRow("y left of U: QWERTY") << int(KlavesaZ) << "y" << false << Svedectvi::Ciziho;
        QTest::newRow("z right of Shift: QWERTY")
            << int(KlavesaY) << "z" << false << Svedectvi::Ciziho;
        QTest::newRow("a on A: every layout") << int(KlavesaA) << "a" << false << Svedectvi::Zadne;
        QTest::newRow("q on A: AZERTY") << int(KlavesaA) << "q" << false << Svedectvi::Ciziho;
        QTest::newRow("a on Q: AZERTY") << int(KlavesaQ) << "a" << false << Svedectvi::Ciziho;
        QTest::newRow("ě on 2") << int(Klavesa2) << "ě" << false << Svedectvi::Ceske;
        QTest::newRow("Ě on 2 with Caps Lock") << int(Klavesa2) << "Ě" << false << Svedectvi::Ceske;
        // On key 2 the text "2" alone decides nothing and the Shift flag decides. With Shift the
        // press gives Ceske, and without Shift the next row expects Ciziho.
        QTest::newRow("2 with Shift") << int(Klavesa2) << "2" << true << Svedectvi::Ceske;
        QTest::newRow("2 without Shift: no Czech letters")
            << int(Klavesa2) << "2" << false << Svedectvi::Ciziho;
        QTest::newRow("ľ on 2: Slovak") << int(Klavesa2) << "ľ" << false << Svedectvi::Ciziho;
        QTest::newRow("ů on its key") << int(KlavesaU) << "ů" << false << Svedectvi::Ceske;
        QTest::newRow("ö on the ů key: German")
            << int(KlavesaU) << "ö" << false << Svedectvi::Ciziho;
        // The AltGr rows pass raw key codes 32 and 45. ø gives Zadne because the Czech layout
        // yields it too, while ł counts as Ceske.
        QTest::newRow("AltGr ø on O: Czech too") << 32 << "ø" << false << Svedectvi::Zadne;
        QTest::newRow("AltGr ł on K") << 45 << "ł" << false << Svedectvi::Ceske;
        QTest::newRow("Cyrillic on A") << int(KlavesaA) << "ф" << false << Svedectvi::Ciziho;
        QTest::newRow("punctuation tells nothing")
            << int(KlavesaCarka) << "<" << true << Svedectvi::Zadne;
        QTest::newRow("keypad digit") << int(NumerickaSedm) << "7" << false << Svedectvi::Zadne;
        // No scan code, more than one character, or a control character each give Zadne, whatever
        // the text would otherwise suggest.
        QTest::newRow("no scan code") << 0 << "y" << false << Svedectvi::Zadne;
        QTest::newRow("two characters") << int(KlavesaZ) << "yy" << false << Svedectvi::Zadne;
        QTest::newRow("control character") << int(KlavesaA) << "\x01" << false << Svedectvi::Zadne;
    }

    void svedectvi()
    {
        QFETCH(int, scan);
        QFETCH(QString, text);
        QFETCH(bool, shift);
        QFETCH(Svedectvi, svedectvi);
        // The column holds an int, so it is cast back to the unsigned scan-code type that
        // svedectviKlavesy takes.
        QCOMPARE(svedectviKlavesy(static_cast<std::uint32_t>(scan), text, shift), svedectvi);
    }

    // The presses of one run, and the press at which the run is told (-1: never).
    void rozhodnuti_data()
    {
        // stisky lists indexes into the stisk array in rozhodnuti. ohlaseno is a position in this
        // list, not an array index.
        QTest::addColumn<QList<int>>("stisky"); // indexes into the presses below
        QTest::addColumn<int>("ohlaseno");
        // 0 "y" left of U, 1 "2" without Shift, 2 "ě", 3 "a", 4 "z" left of U
        QTest::newRow("US: the second foreign press") << QList<int>{3, 0, 3, 1, 0, 1} << 3;
        // A single "y" left of U among plain a presses is never reported. By contrast, in the US
        // row {3, 0, 3, 1, 0, 1} the foreign presses sit at positions 1 and 3, so the report comes
        // at position 3.
        QTest::newRow("one slip is no layout") << QList<int>{0, 3, 3} << -1;
        // Two foreign presses at positions 3 and 4 come after three Czech ones, yet no report is
        // expected.
        QTest::newRow("Czech letters outweigh") << QList<int>{2, 4, 2, 0, 1} << -1;
        QTest::newRow("Czech all along") << QList<int>{2, 4, 3, 2, 4} << -1;
        // Six foreign presses in a row are reported only at position 1, the second one. Any later
        // report would add a second entry and fail the compare.
        QTest::newRow("told once") << QList<int>{0, 0, 0, 1, 1, 1} << 1;
    }

    void rozhodnuti()
    {
        QFETCH(QList<int>, stisky);
        QFETCH(int, ohlaseno);
        // The order must match the index comment above the data rows, or every row refers to other
        // presses.
        const Stisk stisk[] = {{KlavesaZ, u"y", false},
                               {Klavesa2, u"2", false},
                               {Klavesa2, u"ě", false},
                               {KlavesaA, u"a", false},
                               {KlavesaZ, u"z", false}};
        // A fresh detector per row keeps state from leaking between rows.
        RozpoznaniRozlozeni rozpoznani;
        QList<int> kdy;
        for (int i = 0; i < stisky.size(); ++i) {
            const Stisk& s = stisk[stisky[i]];
            // This records the position in the run each time klavesa returns true, so repeated
            // reports show up as extra entries.
            if (rozpoznani.klavesa(s.scan, QString::fromUtf16(s.text), s.shift))
                kdy << i;
        }
        // The run must report exactly once at ohlaseno, or never when ohlaseno is -1.
        QCOMPARE(kdy, ohlaseno < 0 ? QList<int>{} : QList<int>{ohlaseno});
    }
};

QTEST_APPLESS_MAIN(TestRozpoznaniRozlozeni)
#include "tst_rozpoznanirozlozeni.moc"
