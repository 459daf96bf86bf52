// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/FyzickeKlavesy.h"
#include "core/keyboard/Klavesnice.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"
#include "core/typing/UhozyZnaku.h"

#include <QTest>

using namespace klavesnice;

// Registers Prst with Qt's meta-type system so that the QTest data columns holding
// std::optional<Prst> can carry it.
Q_DECLARE_METATYPE(klavesnice::Prst)

namespace {

// A missing panel gives a null QString, which compares equal to the empty expected names of rows
// where nothing should be selected.
QString jmenoPanelu(const Panel* panel)
{
    return panel ? QString::fromLatin1(panel->Jmeno) : QString();
}

// "Shift+pnRovno Shift+pnR": the key presses of a character, for comparing whole sequences.
QString popisStisku(const std::vector<Stisk>& stisky)
{
    QStringList popis;
    for (const Stisk& s : stisky)
        popis << QString::fromLatin1(s.shift ? "Shift+" : "") +
                     QString::fromLatin1(s.altGr ? "AltGr+" : "") +
                     QString::fromLatin1(s.panel->Jmeno);
    // Presses are joined with single spaces, so an empty vector gives an empty string, which
    // matches rows expecting no keys.
    return popis.join(u' ');
}

// Only the first character is converted, because every test string holds a single character. It
// goes through the Windows-1250 table, because the keyboard functions take bytes and not Unicode.
unsigned char bajt(const QString& znak)
{
    return static_cast<unsigned char>(cp1250::bajt(znak.at(0).unicode()));
}

} // namespace

// Checks the drawn keyboard tables in several ways: the geometry of each panel; lookups by virtual
// key, by X11 key code and by Qt key; the finger for each key; and the key sequence and finger for
// each character.
class TestKlavesnice : public QObject {
    Q_OBJECT

private slots:
    // Besides the geometry, this fixes the rule the later tests rely on: there are 59 panels, and
    // their tags run from 1 to 59 in table order.
    void panelyLeziNaSvychMistech()
    {
        QCOMPARE(panely().size(), std::size_t{59});
        // What a key covers: the L of Enter is its upper row and its narrower lower one.
        const auto casti = [](const Panel& p) {
            // The first rectangle is capped at one row height. For example, for a two-row Enter
            // whose OdsazeniDole is 10, the lower rectangle starts 10 pixels further right and is
            // 10 pixels narrower.
            QList<QRect> r{{p.X, p.Y, p.Sirka, std::min(p.Vyska, VyskaPanelu)}};
            if (p.Vyska > VyskaPanelu)
                r << QRect(p.X + p.OdsazeniDole, p.Y + VyskaPanelu, p.Sirka - p.OdsazeniDole,
                           p.Vyska - VyskaPanelu);
            return r;
        };
        for (std::size_t i = 0; i < panely().size(); ++i) {
            const Panel& p = panely()[i];
            // Later tests index panely() with tag - 1, so a tag out of sequence would make them
            // read the wrong panel.
            QCOMPARE(p.Tag, int(i) + 1);
            // Every key fits the 602 pixels of the window and no two keys overlap.
            QVERIFY2(p.X + p.Sirka <= 602, p.Jmeno);
            // Each pair is compared only once (j < i). Each side may have up to two rectangles, so
            // an overlap between the L parts is also caught.
            for (std::size_t j = 0; j < i; ++j)
                for (const QRect& a : casti(p))
                    for (const QRect& b : casti(panely()[j]))
                        QVERIFY2(!a.intersects(b), p.Jmeno);
        }
    }

    // Digits and letters are looked up by their ASCII codes. For example, digit 5 is sent as '0' +
    // 5 = 53 and must select pn5.
    void ZjistiPanel_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("panel");
        const char* cislice[] = {"pn0", "pn1", "pn2", "pn3", "pn4",
                                 "pn5", "pn6", "pn7", "pn8", "pn9"};
        for (int c = 0; c < 10; ++c)
            QTest::addRow("digit %d", c) << '0' + c << cislice[c];
        // Letters by the virtual key of the letter: Z lies in the top row, Y in the bottom one.
        for (char p = 'A'; p <= 'Z'; ++p)
            QTest::addRow("letter %c", p) << int(p) << QStringLiteral("pn%1").arg(QLatin1Char(p));
        const std::pair<int, const char*> ostatni[] = {
            {8, "pnBackSpace"},    {9, "pnTab"},         {13, "pnEnter"},     {16, "pnLShift"},
            {17, "pnLCtrl"},       {18, "pnLAlt"},       {20, "pnCapsLock"},  {32, "pnMezernik"},
            {186, "pnStrednik"},   {187, "pnRovno"},     {188, "pnCarka"},    {189, "pnMinus"},
            {190, "pnTecka"},      {191, "pnLomeno"},    {192, "pnVlnka"},    {219, "pnHrZavLev"},
            {220, "pnZpetLomeno"}, {221, "pnHrZavPrav"}, {222, "pnApostrof"}, {226, "pnMensiNez"},
        };
        for (const auto& [kod, panel] : ostatni)
            QTest::addRow("code %d", kod) << kod << panel;
        // These codes have no drawn key, so ZjistiPanel must return null for them. The list covers
        // the value 0 and the 16-bit maximum.
        const int nic[] = {0, 27, 37, 91, 96, 105, 112, 0xFFFF};
        for (int kod : nic)
            QTest::addRow("code %d selects nothing", kod) << kod << QString();
    }

    void ZjistiPanel()
    {
        QFETCH(int, kod);
        QFETCH(QString, panel);
        // Every value in the table fits in 16 bits, so the cast never truncates.
        QCOMPARE(jmenoPanelu(klavesnice::ZjistiPanel(static_cast<std::uint16_t>(kod))), panel);
    }

    // Lists the tags of the panels each finger presses. The last row lists the panels whose finger
    // is empty.
    void prstyPanelu_data()
    {
        QTest::addColumn<QList<int>>("tagy");
        QTest::addColumn<std::optional<Prst>>("prst");
        QTest::newRow("left little")
            << QList<int>{1, 2, 3, 15, 16, 29, 30, 43} << std::optional(Prst::LevyMalicek);
        QTest::newRow("left ring")
            << QList<int>{4, 17, 31, 44} << std::optional(Prst::LevyPrstenicek);
        QTest::newRow("left middle")
            << QList<int>{5, 18, 32, 45} << std::optional(Prst::LevyProstrednicek);
        QTest::newRow("left index")
            << QList<int>{6, 7, 19, 20, 33, 34, 46, 47} << std::optional(Prst::LevyUkazovacek);
        QTest::newRow("right index")
            << QList<int>{8, 9, 21, 22, 35, 36, 48, 49} << std::optional(Prst::PravyUkazovacek);
        QTest::newRow("right middle")
            << QList<int>{10, 23, 37, 50} << std::optional(Prst::PravyProstrednicek);
        QTest::newRow("right ring")
            << QList<int>{11, 24, 38, 51} << std::optional(Prst::PravyPrstenicek);
        QTest::newRow("right little") << QList<int>{12, 13, 14, 25, 26, 27, 28, 39, 40, 41, 52}
                                      << std::optional(Prst::PravyMalicek);
        QTest::newRow("Shift") << QList<int>{42} << std::optional(Prst::Shift);
        QTest::newRow("space") << QList<int>{56} << std::optional(Prst::Mezernik);
        QTest::newRow("text unchanged") << QList<int>{53, 54, 55, 57, 58} << std::optional<Prst>();
    }

    void prstyPanelu()
    {
        QFETCH(QList<int>, tagy);
        QFETCH(std::optional<Prst>, prst);
        // Relies on tags being consecutive, as checked above. An empty optional must match an
        // empty PrstKlavesy exactly.
        for (int tag : tagy)
            QVERIFY2(panely()[static_cast<std::size_t>(tag - 1)].PrstKlavesy == prst,
                     panely()[static_cast<std::size_t>(tag - 1)].Jmeno);
    }

    // Only the two finger messages are compared in full. For Shift and the space bar only the
    // opening sentence is fixed, so the text after it may vary.
    void zpravyPrstu()
    {
        QCOMPARE(zpravaPrstu(Prst::LevyMalicek),
                 QStringLiteral("Tuto klávesu stiskněte levým malíčkem."));
        QCOMPARE(zpravaPrstu(Prst::PravyProstrednicek),
                 QStringLiteral("Tuto klávesu stiskněte pravým prostředníčkem."));
        QVERIFY(
            zpravaPrstu(Prst::Shift)
                .startsWith(QStringLiteral("Tuto klávesu stiskněte levým, nebo pravým malíčkem.")));
        QVERIFY(zpravaPrstu(Prst::Mezernik)
                    .startsWith(QStringLiteral("Mezerník stiskněte levým, nebo pravým palcem")));
    }

    // Codes 16, 17 and 18 are dereferenced without a null check; the ZjistiPanel data above shows
    // that they map to pnLShift, pnLCtrl and pnLAlt.
    void pravaPolovinaDvojic()
    {
        QCOMPARE(jmenoPanelu(pravyProtejsek(*klavesnice::ZjistiPanel(16))),
                 QStringLiteral("pnPShift"));
        QCOMPARE(jmenoPanelu(pravyProtejsek(*klavesnice::ZjistiPanel(17))),
                 QStringLiteral("pnPCtrl"));
        QCOMPARE(jmenoPanelu(pravyProtejsek(*klavesnice::ZjistiPanel(18))),
                 QStringLiteral("pnPAlt"));
        // Only the panels tagged 42, 54 and 55 may have a right-hand counterpart.
        for (const Panel& p : panely())
            if (p.Tag != 42 && p.Tag != 54 && p.Tag != 55)
                QVERIFY2(!pravyProtejsek(p), p.Jmeno);
    }

    // X11 key codes of a PC keyboard, named by the key a Czech keycap shows there.
    void fyzickaKlavesa_data()
    {
        QTest::addColumn<int>("scanKod");
        QTest::addColumn<QString>("panel");
        // Each key code appears only once, so the row names stay unique. Several codes, however,
        // share a panel: both Ctrls, both Alts and both Shifts.
        const std::pair<int, const char*> klavesy[] = {
            {49, "pnVlnka"},
            {10, "pn1"},
            {11, "pn2"},
            {12, "pn3"},
            {13, "pn4"},
            {14, "pn5"},
            {15, "pn6"},
            {16, "pn7"},
            {17, "pn8"},
            {18, "pn9"},
            {19, "pn0"},
            {20, "pnMinus"},
            {21, "pnRovno"},
            {22, "pnBackSpace"},
            {23, "pnTab"},
            {24, "pnQ"},
            {25, "pnW"},
            {26, "pnE"},
            {27, "pnR"},
            {28, "pnT"},
            {29, "pnZ"},
            {30, "pnU"},
            {31, "pnI"},
            {32, "pnO"},
            {33, "pnP"},
            {34, "pnHrZavLev"},
            {35, "pnHrZavPrav"},
            {51, "pnZpetLomeno"},
            {66, "pnCapsLock"},
            {38, "pnA"},
            {39, "pnS"},
            {40, "pnD"},
            {41, "pnF"},
            {42, "pnG"},
            {43, "pnH"},
            {44, "pnJ"},
            {45, "pnK"},
            {46, "pnL"},
            {47, "pnStrednik"},
            {48, "pnApostrof"},
            {36, "pnEnter"},
            {50, "pnLShift"},
            {52, "pnY"},
            {53, "pnX"},
            {54, "pnC"},
            {55, "pnV"},
            {56, "pnB"},
            {57, "pnN"},
            {58, "pnM"},
            {59, "pnCarka"},
            {60, "pnTecka"},
            {61, "pnLomeno"},
            {62, "pnLShift"}, // right Shift: both light through the left one
            {94, "pnMensiNez"},
            {37, "pnLCtrl"},
            {105, "pnLCtrl"},
            {64, "pnLAlt"},
            {108, "pnLAlt"},
            {65, "pnMezernik"},
            // Keys the drawn keyboard lacks.
            {9, ""},
            {67, ""},
            {96, ""},
            {104, ""},
            {87, ""},
            {113, ""},
            {133, ""},
            {0, ""},
        };
        // An empty name becomes an empty QString, which equals the null string that jmenoPanelu
        // gives for no panel.
        for (const auto& [scan, panel] : klavesy)
            QTest::addRow("key %d", scan) << scan << QString::fromLatin1(panel);
    }

    void fyzickaKlavesa()
    {
        QFETCH(int, scanKod);
        QFETCH(QString, panel);
        // kodFyzickeKlavesy turns the X11 key code into the code that ZjistiPanel accepts, so each
        // row checks both steps together.
        QCOMPARE(jmenoPanelu(klavesnice::ZjistiPanel(
                     kodFyzickeKlavesy(static_cast<std::uint32_t>(scanKod)))),
                 panel);
    }

    // Right Shift, Ctrl and Alt map to their left panels, so their own panels are only reached
    // through pravyProtejsek. The set removes duplicates, and a count of 59 means every panel can
    // be reached from some key code.
    void kazdyPanelMaFyzickouKlavesu()
    {
        QSet<QString> dosazene;
        // Every 8-bit key code is tried, including codes that select nothing.
        for (std::uint32_t scan = 0; scan < 256; ++scan)
            if (const Panel* p = klavesnice::ZjistiPanel(kodFyzickeKlavesy(scan))) {
                dosazene << QString::fromLatin1(p->Jmeno);
                if (const Panel* pravy = pravyProtejsek(*p))
                    dosazene << QString::fromLatin1(pravy->Jmeno);
            }
        QCOMPARE(dosazene.size(), 59);
    }

    // Keys are given by the character they produce on the Czech layout. Plus and 1 therefore both
    // land on pn1, and = lands on pnMinus. Qt reports letters as their uppercase code points, so
    // the two hex values are the rows for ě and ů.
    void klavesaQt_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Z") << int(Qt::Key_Z) << "pnZ";
        QTest::newRow("Y") << int(Qt::Key_Y) << "pnY";
        QTest::newRow("ě key") << 0x11A << "pn2";
        QTest::newRow("ů key") << 0x16E << "pnStrednik";
        QTest::newRow("plus, unshifted 1") << int(Qt::Key_Plus) << "pn1";
        QTest::newRow("digit 1") << int(Qt::Key_1) << "pn1";
        QTest::newRow("equals") << int(Qt::Key_Equal) << "pnMinus";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "pnLomeno";
        QTest::newRow("underscore") << int(Qt::Key_Underscore) << "pnLomeno";
        QTest::newRow("space") << int(Qt::Key_Space) << "pnMezernik";
        QTest::newRow("Shift") << int(Qt::Key_Shift) << "pnLShift";
        QTest::newRow("Control") << int(Qt::Key_Control) << "pnLCtrl";
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << "pnLAlt";
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << "pnCapsLock";
        QTest::newRow("Return") << int(Qt::Key_Return) << "pnEnter";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "pnBackSpace";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "pnTab";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "";
        QTest::newRow("F1") << int(Qt::Key_F1) << "";
        QTest::newRow("left arrow") << int(Qt::Key_Left) << "";
        QTest::newRow("dead acute") << int(Qt::Key_Dead_Acute) << "";
    }

    void klavesaQt()
    {
        QFETCH(int, klavesa);
        QFETCH(QString, panel);
        // kodKlavesyQt translates the Qt key into a code for ZjistiPanel. Keys with no panel, such
        // as Escape or a dead key, must end up as no panel.
        QCOMPARE(jmenoPanelu(klavesnice::ZjistiPanel(kodKlavesyQt(klavesa))), panel);
    }

    // prst is the finger of the last key press, never of Shift. For example, Á is pnRovno then
    // Shift+pnA, so its finger is the left little finger, which presses A.
    void klavesyZnaku_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("stisky");
        QTest::addColumn<std::optional<Prst>>("prst");
        QTest::newRow("a") << "a"
                           << "pnA" << std::optional(Prst::LevyMalicek);
        QTest::newRow("z in the top row") << "z"
                                          << "pnZ" << std::optional(Prst::PravyUkazovacek);
        QTest::newRow("Y in the bottom row") << "Y"
                                             << "Shift+pnY" << std::optional(Prst::LevyMalicek);
        QTest::newRow("digit on the shifted number row")
            << "5"
            << "Shift+pn5" << std::optional(Prst::LevyUkazovacek);
        QTest::newRow("ě") << "ě"
                           << "pn2" << std::optional(Prst::LevyMalicek);
        QTest::newRow("é") << "é"
                           << "pn0" << std::optional(Prst::PravyPrstenicek);
        QTest::newRow("ú") << "ú"
                           << "pnHrZavLev" << std::optional(Prst::PravyMalicek);
        QTest::newRow("ů") << "ů"
                           << "pnStrednik" << std::optional(Prst::PravyMalicek);
        QTest::newRow("ó through the acute")
            << "ó"
            << "pnRovno pnO" << std::optional(Prst::PravyPrstenicek);
        QTest::newRow("Á through the acute")
            << "Á"
            << "pnRovno Shift+pnA" << std::optional(Prst::LevyMalicek);
        QTest::newRow("ť through the caron")
            << "ť"
            << "Shift+pnRovno pnT" << std::optional(Prst::LevyUkazovacek);
        QTest::newRow("Ř through the caron")
            << "Ř"
            << "Shift+pnRovno Shift+pnR" << std::optional(Prst::LevyUkazovacek);
        QTest::newRow("Ů through the ring")
            << "Ů"
            << "Shift+pnVlnka Shift+pnU" << std::optional(Prst::PravyUkazovacek);
        // On its own the caron is just its dead key, so it takes the finger of pnRovno.
        QTest::newRow("the caron alone") << "ˇ"
                                         << "Shift+pnRovno" << std::optional(Prst::PravyMalicek);
        QTest::newRow("semicolon") << ";"
                                   << "pnVlnka" << std::optional(Prst::LevyMalicek);
        QTest::newRow("exclamation mark")
            << "!"
            << "Shift+pnApostrof" << std::optional(Prst::PravyMalicek);
        QTest::newRow("underscore") << "_"
                                    << "Shift+pnLomeno" << std::optional(Prst::PravyMalicek);
        QTest::newRow("question mark")
            << "?"
            << "Shift+pnCarka" << std::optional(Prst::PravyProstrednicek);
        QTest::newRow("space") << " "
                               << "pnMezernik" << std::optional(Prst::Mezernik);
        QTest::newRow("at sign") << "@"
                                 << "AltGr+pnV" << std::optional(Prst::LevyUkazovacek);
        // The X11 layout: ~ on A, ^ on M, ß and × with Shift and AltGr, ä through ¨.
        QTest::newRow("tilde") << "~"
                               << "AltGr+pnA" << std::optional(Prst::LevyMalicek);
        QTest::newRow("circumflex") << "^"
                                    << "AltGr+pnM" << std::optional(Prst::PravyUkazovacek);
        QTest::newRow("sharp s") << "ß"
                                 << "Shift+AltGr+pnApostrof" << std::optional(Prst::PravyMalicek);
        QTest::newRow("times") << "×"
                               << "Shift+AltGr+pnHrZavPrav" << std::optional(Prst::PravyMalicek);
        QTest::newRow("ä through the diaeresis")
            << "ä"
            << "pnZpetLomeno pnA" << std::optional(Prst::LevyMalicek);
        // Characters that cannot be typed give an empty sequence and an empty finger.
        QTest::newRow("¤ is not on the layout") << "¤"
                                                << "" << std::optional<Prst>();
        QTest::newRow("CR") << "\r"
                            << "" << std::optional<Prst>();
    }

    void klavesyZnaku()
    {
        QFETCH(QString, znak);
        QFETCH(QString, stisky);
        QFETCH(std::optional<Prst>, prst);
        // Sequences are compared as text, so the order and the modifiers of every press count.
        QCOMPARE(popisStisku(klavesnice::klavesyZnaku(bajt(znak))), stisky);
        QVERIFY(prstZnaku(bajt(znak)) == prst);
    }

    // Both tables describe the same keyboard: every character that costs strokes can be
    // typed, with as many key presses (Shift counted) as it costs. "_" is the exception,
    // as it stands for a space there and costs one stroke.
    void klavesyOdpovidajiUhozum()
    {
        // Counts key presses as the stroke table does: Shift adds one press and AltGr adds none.
        // For example, Ř (Shift+pnRovno Shift+pnR) counts as 2 + 2 = 4, so UhozyZnaku must return
        // 4 for it.
        for (int znak = 0; znak < 256; ++znak) {
            const auto z = static_cast<unsigned char>(znak);
            if (UhozyZnaku(z) == 0 || z == '_')
                continue;
            int stisku = 0;
            for (const Stisk& s : klavesnice::klavesyZnaku(z))
                stisku += s.shift ? 2 : 1;
            // The failure message shows the character that failed, converted back from its byte.
            QVERIFY2(stisku == UhozyZnaku(z), qPrintable(QString(cp1250::znak(z))));
        }
    }
};

// The application-less main is enough here, because none of these tests needs a QApplication.
QTEST_APPLESS_MAIN(TestKlavesnice)
#include "tst_klavesnice.moc"
