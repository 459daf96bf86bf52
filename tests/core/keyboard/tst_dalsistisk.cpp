// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/DalsiStisk.h"
#include "core/keyboard/PostupMrtveKlavesy.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"
#include "core/typing/UhozyZnaku.h"

#include <QTest>

using namespace klavesnice;

namespace {

// Every character that costs strokes, as the keyboard under the text shows it: the keys
// lit first and their fingers, and for a character made with a dead key the keys lit
// once the dead key is down. Written out from the Czech keyboard, not from the code.
struct Radek {
    // Must hold exactly one character: bajt() reads only the first UTF-16 code unit, and the row's
    // test name is this character in UTF-8.
    const char16_t* znak;
    // Space-separated panel names expected from dalsiStisk(z).panely with nothing pressed, in
    // order: the key first, then any Shift, e.g. "pn1 pnPShift" for "1". For a dead-key character
    // this is only the dead key and its Shift, never the letter.
    const char* panely;
    // Compared as the whole text. For dead-key characters it joins the dead key's stroke and the
    // letter's stroke with ", potom ". kazdyZnakKurzu checks that the part after the last
    // separator starts with nazevPrstu of prstZnaku.
    const char* prsty;
    // Empty exactly when the character needs no dead key. kazdyZnakKurzu requires
    // mrtvaKlavesaZnaku(z) to be non-zero if and only if this is non-empty.
    const char* panelyPoMrtve;
    // The expected prsty once the dead key's panel is passed as pressed, which is just the
    // letter's stroke. For "Á" this equals the part of prsty after ", potom ".
    const char* prstyPoMrtve;
};

// clang-format off
constexpr Radek Tabulka[] = {
    {u")", "pnHrZavPrav", "pravý malíček", "", ""},
    {u"+", "pn1", "levý malíček", "", ""},
    {u",", "pnCarka", "pravý prostředníček", "", ""},
    {u"-", "pnLomeno", "pravý malíček", "", ""},
    {u".", "pnTecka", "pravý prsteníček", "", ""},
    {u";", "pnVlnka", "levý malíček", "", ""},
    {u"=", "pnMinus", "pravý malíček", "", ""},
    {u" ", "pnMezernik", "levý nebo pravý palec", "", ""},
    {u"_", "pnLomeno pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"a", "pnA", "levý malíček", "", ""},
    {u"b", "pnB", "levý ukazováček", "", ""},
    {u"c", "pnC", "levý prostředníček", "", ""},
    {u"d", "pnD", "levý prostředníček", "", ""},
    {u"e", "pnE", "levý prostředníček", "", ""},
    {u"f", "pnF", "levý ukazováček", "", ""},
    {u"g", "pnG", "levý ukazováček", "", ""},
    {u"h", "pnH", "pravý ukazováček", "", ""},
    {u"i", "pnI", "pravý prostředníček", "", ""},
    {u"j", "pnJ", "pravý ukazováček", "", ""},
    {u"k", "pnK", "pravý prostředníček", "", ""},
    {u"l", "pnL", "pravý prsteníček", "", ""},
    {u"m", "pnM", "pravý ukazováček", "", ""},
    {u"n", "pnN", "pravý ukazováček", "", ""},
    {u"o", "pnO", "pravý prsteníček", "", ""},
    {u"p", "pnP", "pravý malíček", "", ""},
    {u"q", "pnQ", "levý malíček", "", ""},
    {u"r", "pnR", "levý ukazováček", "", ""},
    {u"s", "pnS", "levý prsteníček", "", ""},
    {u"t", "pnT", "levý ukazováček", "", ""},
    {u"u", "pnU", "pravý ukazováček", "", ""},
    {u"v", "pnV", "levý ukazováček", "", ""},
    {u"w", "pnW", "levý prsteníček", "", ""},
    {u"x", "pnX", "levý prsteníček", "", ""},
    {u"y", "pnY", "levý malíček", "", ""},
    {u"z", "pnZ", "pravý ukazováček", "", ""},
    {u"š", "pn3", "levý prsteníček", "", ""},
    {u"ž", "pn6", "levý ukazováček", "", ""},
    {u"§", "pnApostrof", "pravý malíček", "", ""},
    {u"á", "pn8", "pravý ukazováček", "", ""},
    {u"č", "pn4", "levý prostředníček", "", ""},
    {u"é", "pn0", "pravý prsteníček", "", ""},
    {u"ě", "pn2", "levý malíček", "", ""},
    {u"í", "pn9", "pravý prostředníček", "", ""},
    {u"ř", "pn5", "levý ukazováček", "", ""},
    {u"ů", "pnStrednik", "pravý malíček", "", ""},
    {u"ú", "pnHrZavLev", "pravý malíček", "", ""},
    {u"ý", "pn7", "pravý ukazováček", "", ""},
    {u"!", "pnApostrof pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"\"", "pnStrednik pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"%", "pnMinus pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"'", "pnZpetLomeno pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"(", "pnHrZavPrav pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"/", "pnHrZavLev pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"0", "pn0 pnLShift", "pravý prsteníček + Shift levým malíčkem", "", ""},
    {u"1", "pn1 pnPShift", "levý malíček + Shift pravým malíčkem", "", ""},
    {u"2", "pn2 pnPShift", "levý malíček + Shift pravým malíčkem", "", ""},
    {u"3", "pn3 pnPShift", "levý prsteníček + Shift pravým malíčkem", "", ""},
    {u"4", "pn4 pnPShift", "levý prostředníček + Shift pravým malíčkem", "", ""},
    {u"5", "pn5 pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"6", "pn6 pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"7", "pn7 pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"8", "pn8 pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"9", "pn9 pnLShift", "pravý prostředníček + Shift levým malíčkem", "", ""},
    {u":", "pnTecka pnLShift", "pravý prsteníček + Shift levým malíčkem", "", ""},
    {u"?", "pnCarka pnLShift", "pravý prostředníček + Shift levým malíčkem", "", ""},
    {u"A", "pnA pnPShift", "levý malíček + Shift pravým malíčkem", "", ""},
    {u"B", "pnB pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"C", "pnC pnPShift", "levý prostředníček + Shift pravým malíčkem", "", ""},
    {u"D", "pnD pnPShift", "levý prostředníček + Shift pravým malíčkem", "", ""},
    {u"E", "pnE pnPShift", "levý prostředníček + Shift pravým malíčkem", "", ""},
    {u"F", "pnF pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"G", "pnG pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"H", "pnH pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"I", "pnI pnLShift", "pravý prostředníček + Shift levým malíčkem", "", ""},
    {u"J", "pnJ pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"K", "pnK pnLShift", "pravý prostředníček + Shift levým malíčkem", "", ""},
    {u"L", "pnL pnLShift", "pravý prsteníček + Shift levým malíčkem", "", ""},
    {u"M", "pnM pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"N", "pnN pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"O", "pnO pnLShift", "pravý prsteníček + Shift levým malíčkem", "", ""},
    {u"P", "pnP pnLShift", "pravý malíček + Shift levým malíčkem", "", ""},
    {u"Q", "pnQ pnPShift", "levý malíček + Shift pravým malíčkem", "", ""},
    {u"R", "pnR pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"S", "pnS pnPShift", "levý prsteníček + Shift pravým malíčkem", "", ""},
    {u"T", "pnT pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"U", "pnU pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"V", "pnV pnPShift", "levý ukazováček + Shift pravým malíčkem", "", ""},
    {u"W", "pnW pnPShift", "levý prsteníček + Shift pravým malíčkem", "", ""},
    {u"X", "pnX pnPShift", "levý prsteníček + Shift pravým malíčkem", "", ""},
    {u"Y", "pnY pnPShift", "levý malíček + Shift pravým malíčkem", "", ""},
    {u"Z", "pnZ pnLShift", "pravý ukazováček + Shift levým malíčkem", "", ""},
    {u"ó", "pnRovno", "pravý malíček, potom pravý prsteníček", "pnO", "pravý prsteníček"},
    {u"ť", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý ukazováček", "pnT", "levý ukazováček"},
    {u"Á", "pnRovno", "pravý malíček, potom levý malíček + Shift pravým malíčkem", "pnA pnPShift", "levý malíček + Shift pravým malíčkem"},
    {u"É", "pnRovno", "pravý malíček, potom levý prostředníček + Shift pravým malíčkem", "pnE pnPShift", "levý prostředníček + Shift pravým malíčkem"},
    {u"Í", "pnRovno", "pravý malíček, potom pravý prostředníček + Shift levým malíčkem", "pnI pnLShift", "pravý prostředníček + Shift levým malíčkem"},
    {u"Ó", "pnRovno", "pravý malíček, potom pravý prsteníček + Shift levým malíčkem", "pnO pnLShift", "pravý prsteníček + Shift levým malíčkem"},
    {u"Ú", "pnRovno", "pravý malíček, potom pravý ukazováček + Shift levým malíčkem", "pnU pnLShift", "pravý ukazováček + Shift levým malíčkem"},
    {u"Ý", "pnRovno", "pravý malíček, potom levý malíček + Shift pravým malíčkem", "pnY pnPShift", "levý malíček + Shift pravým malíčkem"},
    {u"ď", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý prostředníček", "pnD", "levý prostředníček"},
    {u"ň", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom pravý ukazováček", "pnN", "pravý ukazováček"},
    {u"Š", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý prsteníček + Shift pravým malíčkem", "pnS pnPShift", "levý prsteníček + Shift pravým malíčkem"},
    {u"Ť", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý ukazováček + Shift pravým malíčkem", "pnT pnPShift", "levý ukazováček + Shift pravým malíčkem"},
    {u"Ž", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom pravý ukazováček + Shift levým malíčkem", "pnZ pnLShift", "pravý ukazováček + Shift levým malíčkem"},
    {u"Č", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý prostředníček + Shift pravým malíčkem", "pnC pnPShift", "levý prostředníček + Shift pravým malíčkem"},
    {u"Ě", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý prostředníček + Shift pravým malíčkem", "pnE pnPShift", "levý prostředníček + Shift pravým malíčkem"},
    {u"Ď", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý prostředníček + Shift pravým malíčkem", "pnD pnPShift", "levý prostředníček + Shift pravým malíčkem"},
    {u"Ň", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom pravý ukazováček + Shift levým malíčkem", "pnN pnLShift", "pravý ukazováček + Shift levým malíčkem"},
    {u"Ř", "pnRovno pnLShift", "pravý malíček + Shift levým malíčkem, potom levý ukazováček + Shift pravým malíčkem", "pnR pnPShift", "levý ukazováček + Shift pravým malíčkem"},
    {u"Ů", "pnVlnka pnPShift", "levý malíček + Shift pravým malíčkem, potom pravý ukazováček + Shift levým malíčkem", "pnU pnLShift", "pravý ukazováček + Shift levým malíčkem"},
};
// clang-format on

unsigned char bajt(QStringView znak)
{
    // Maps the first code unit to its code-page-1250 byte through cp1250::bajt; any further code
    // units in the view are ignored. Casting to unsigned char keeps every result in 0..255.
    return static_cast<unsigned char>(cp1250::bajt(znak.at(0).unicode()));
}

// Renders panels in the table's space-separated form, so a failed QCOMPARE prints readable names
// rather than pointers. An empty list gives an empty string.
QString jmena(const std::vector<const Panel*>& panely)
{
    QStringList jmena;
    // Each pointer is dereferenced, so a null entry in the list cannot be rendered. Jmeno is
    // decoded as Latin-1, which fits the ASCII names in the table.
    for (const Panel* p : panely)
        jmena << QString::fromLatin1(p->Jmeno);
    return jmena.join(u' ');
}

} // namespace

// Tests dalsiStisk against the table and the dead-key path, the guide's lookups (ZjistiPanel,
// klavesyZnaku, prstZnaku, zpravaPrstu), the klavesy text, empty inputs, AltGr, and how
// PostupMrtveKlavesy decides which dead key is waiting.
class TestDalsiStisk : public QObject {
    Q_OBJECT

private slots:
    // Builds one data row per table entry. Panel names are ASCII and decoded as Latin-1; finger
    // texts contain Czech letters and are decoded as UTF-8.
    void kazdyZnakKurzu_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("panely");
        QTest::addColumn<QString>("prsty");
        QTest::addColumn<QString>("panelyPoMrtve");
        QTest::addColumn<QString>("prstyPoMrtve");
        for (const Radek& r : Tabulka)
            QTest::newRow(QString::fromUtf16(r.znak).toUtf8().constData())
                << QString::fromUtf16(r.znak) << QString::fromLatin1(r.panely)
                << QString::fromUtf8(r.prsty) << QString::fromLatin1(r.panelyPoMrtve)
                << QString::fromUtf8(r.prstyPoMrtve);
    }

    // Checks four things for each character: what is lit with nothing down, what is lit once its
    // own dead key is down, that another key's dead key changes nothing, and that the completing
    // key agrees with the guide's lookups.
    void kazdyZnakKurzu()
    {
        QFETCH(QString, znak);
        QFETCH(QString, panely);
        QFETCH(QString, prsty);
        QFETCH(QString, panelyPoMrtve);
        QFETCH(QString, prstyPoMrtve);
        // Every later call takes this byte, not the QString, so the table's UTF-16 character must
        // exist in code page 1250.
        const unsigned char z = bajt(znak);

        // With no panel pressed, a dead-key character yields the dead key's stroke. For "ó" the
        // expected result is just pnRovno; the O comes later.
        const DalsiStisk pred = dalsiStisk(z);
        QCOMPARE(jmena(pred.panely), panely);
        QCOMPARE(pred.prsty, prsty);

        // Zero from mrtvaKlavesaZnaku means the character is typed directly. A non-zero value is
        // the dead key's character, later looked up with klavesaZnaku.
        const bool mrtva = mrtvaKlavesaZnaku(z) != 0;
        QCOMPARE(mrtva, !panelyPoMrtve.isEmpty());
        if (mrtva) {
            // Simulates the dead key being held by passing its panel. For "ť" the expected panels
            // shrink from "pnRovno pnLShift" to "pnT".
            const DalsiStisk po = dalsiStisk(z, klavesaZnaku(mrtvaKlavesaZnaku(z))->panel);
            QCOMPARE(jmena(po.panely), panelyPoMrtve);
            QCOMPARE(po.prsty, prstyPoMrtve);
        }
        // A dead key on another key than the character's own changes nothing.
        QCOMPARE(dalsiStisk(z, klavesaZnaku(u'¨')->panel), pred);

        // The guide agrees: the key that completes the character is the one it lights
        // for that key code and names the same finger for.
        if (z != ' ') {
            // The last entry of klavesyZnaku(z) is the key that finishes the character: for "Á"
            // the A key, not the dead key. The space row is excluded from these guide checks.
            const Panel* klavesa = klavesyZnaku(z).back().panel;
            // Looking up the panel's own KodKlavesy must give back the same panel object, so the
            // guide lights exactly that key.
            QCOMPARE(ZjistiPanel(klavesa->KodKlavesy), klavesa);
            // The completing key must be the first name of the list that applies: panelyPoMrtve
            // for dead-key characters, panely otherwise. For "Š" that is "pnS", not "pnRovno".
            QCOMPARE(jmena({klavesa}), (mrtva ? panelyPoMrtve : panely).section(u' ', 0, 0));
            // section(..., -1) returns the text after the last ", potom ", or the whole text when
            // there is none. For "ť" that is "levý ukazováček". prstZnaku is dereferenced, so it
            // must be non-null for every non-space table character.
            QVERIFY(prsty.section(QStringLiteral(", potom "), -1)
                        .startsWith(nazevPrstu(*prstZnaku(z))));
        }
    }

    // The table above is the whole course: every character with a stroke weight.
    void tabulkaPokryvaKurz()
    {
        // Collects the byte of every table row; duplicates collapse in the set.
        QSet<int> vTabulce;
        for (const Radek& r : Tabulka)
            vTabulce << bajt(QStringView(r.znak));
        // Equal sizes prove that no two rows map to the same byte.
        QCOMPARE(vTabulce.size(), int(std::size(Tabulka)));
        int vazenych = 0;
        // Scans every byte value 0..255. Each byte with a positive UhozyZnaku weight must be in
        // the table, and a failure prints that character via cp1250::znak.
        for (int z = 0; z < 256; ++z)
            if (UhozyZnaku(static_cast<unsigned char>(z)) > 0) {
                ++vazenych;
                QVERIFY2(vTabulce.contains(z), qPrintable(QString(cp1250::znak(z))));
            }
        // The table has 110 rows. With 110 distinct table bytes, and 110 weighted bytes that all
        // lie in the table, the table and the weighted set are exactly equal.
        QCOMPARE(vazenych, 110);
    }

    // The finger words are the guide's: its message says "stiskněte" + the instrumental.
    void prstyJakoPruvodce()
    {
        // Each of the eight fingers must produce the fixed sentence with prstem(p) inserted, so
        // zpravaPrstu and prstem have to stay in step.
        for (Prst p : {Prst::LevyMalicek, Prst::LevyPrstenicek, Prst::LevyProstrednicek,
                       Prst::LevyUkazovacek, Prst::PravyUkazovacek, Prst::PravyProstrednicek,
                       Prst::PravyPrstenicek, Prst::PravyMalicek})
            QCOMPARE(zpravaPrstu(p), QStringLiteral("Tuto klávesu stiskněte %1.").arg(prstem(p)));
    }

    // Data for the klavesy text. mrtva is 0 when nothing is held; otherwise it is the character
    // whose key is held, passed as an int.
    void klavesyProCtecku_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<int>("mrtva");
        QTest::addColumn<QString>("klavesy");
        QTest::newRow("a") << "a" << 0 << "A";
        // D is a left-hand letter, so the expected Shift is the right one. This matches the table
        // row "pnD pnPShift".
        QTest::newRow("capital") << "D" << 0 << "pravý Shift + D";
        QTest::newRow("space") << " " << 0 << "mezerník";
        QTest::newRow("underscore") << "_" << 0 << "levý Shift + _";
        QTest::newRow("digit") << "5" << 0 << "pravý Shift + 5";
        QTest::newRow("ě") << "ě" << 0 << "ě";
        // Nothing held: ď expects only the dead-key stroke, shifted with the left Shift.
        QTest::newRow("caron first") << "ď" << 0 << "levý Shift + ˇ";
        QTest::newRow("then the letter") << "ď" << int(u'ˇ') << "D";
        // ´ and ˇ sit on one key, so holding it under either character gives the same panel and
        // the same next step "D".
        QTest::newRow("the key of ´ and ˇ is down") << "ď" << int(u'´') << "D";
        QTest::newRow("acute first") << "Ó" << 0 << "´";
        // After the acute key, Ó expects the shifted letter, mirroring the table row "pnO
        // pnLShift".
        QTest::newRow("then the capital") << "Ó" << int(u'´') << "levý Shift + O";
        // @ expects the AltGr form, consistent with the panels checked in altGrPravymPalcem.
        QTest::newRow("AltGr") << "@" << 0 << "AltGr + V";
    }

    void klavesyProCtecku()
    {
        QFETCH(QString, znak);
        QFETCH(int, mrtva);
        QFETCH(QString, klavesy);
        // Zero means no panel is passed. Otherwise the int is narrowed back to the char16_t it
        // came from, and that character's key panel is passed.
        const Panel* stisknuta =
            mrtva ? klavesaZnaku(static_cast<char16_t>(mrtva))->panel : nullptr;
        QCOMPARE(dalsiStisk(bajt(znak), stisknuta).klavesy, klavesy);
    }

    void nicKPsani_data()
    {
        QTest::addColumn<int>("znak");
        // -1 stands for no character expected; dalsiStisk must return a default-constructed
        // DalsiStisk.
        QTest::newRow("nothing expected") << -1;
        // ¤ has a code-page byte, but the row name says it is not on the layout, so no stroke is
        // expected.
        QTest::newRow("¤ is not on the layout") << int(bajt(u"¤"));
        QTest::newRow("CR") << 0x0D;
        // 0x100 is the first value past a byte and must also give the empty result.
        QTest::newRow("beyond a byte") << 0x100;
    }

    void nicKPsani()
    {
        QFETCH(int, znak);
        // Compares against the default value, which needs DalsiStisk to support equality on all
        // its fields.
        QCOMPARE(dalsiStisk(znak), DalsiStisk{});
    }

    void altGrPravymPalcem()
    {
        // The expected panels put the letter key first and the AltGr panel pnPAlt second.
        const DalsiStisk zavinac = dalsiStisk('@');
        QCOMPARE(jmena(zavinac.panely), QStringLiteral("pnV pnPAlt"));
        QCOMPARE(zavinac.prsty, QStringLiteral("levý ukazováček + AltGr pravým palcem"));
    }

    // What reaches the window of a dead key, in the orders a keyboard sends it. X11 key
    // codes: 21 the key of ´ and ˇ, 49 the key of ; and °, 50 the left Shift, 40 D.
    void mrtvaKlavesa()
    {
        // Both panels come from klavesaZnaku. The ´ panel is also the ˇ key, which the ď rows in
        // klavesyProCtecku rely on.
        const Panel* carka = klavesaZnaku(u'´')->panel;
        const Panel* krouzek = klavesaZnaku(u'°')->panel;
        // ď's byte is what a completed caron composition delivers to znak().
        const int ed = bajt(u"ď");
        {
            // Composing input method: Shift comes, the dead key and the letter do not,
            // and Shift may be let go first, so the release says ´ for a ˇ.
            PostupMrtveKlavesy p;
            // A Shift press and release alone set no waiting key.
            p.stisk(Qt::Key_Shift, 50);
            p.uvolneni(Qt::Key_Shift, 50);
            QCOMPARE(p.cekajici(), nullptr);
            // A dead-key release with no matching press still marks its panel as waiting. The test
            // expects the ´ panel even though ˇ was meant, because both marks share that panel.
            p.uvolneni(Qt::Key_Dead_Acute, 21);
            QCOMPARE(p.cekajici(), carka);
            // The composed character arriving clears the wait.
            p.znak(ed);
            QCOMPARE(p.cekajici(), nullptr);
            p.uvolneni(Qt::Key_D, 40); // the letter's release: no dead key
            QCOMPARE(p.cekajici(), nullptr);
        }
        {
            // ° with Shift let go first: its key releases as ";".
            PostupMrtveKlavesy p;
            // Code 49 released as Semicolon, with no press seen before it, is taken as the ° dead
            // key.
            p.uvolneni(Qt::Key_Semicolon, 49);
            QCOMPARE(p.cekajici(), krouzek);
            // A ";" typed as a key is no dead key.
            PostupMrtveKlavesy q;
            // The same key whose press was seen first is an ordinary ";" and leaves nothing
            // waiting.
            q.stisk(Qt::Key_Semicolon, 49);
            q.uvolneni(Qt::Key_Semicolon, 49);
            QCOMPARE(q.cekajici(), nullptr);
        }
        {
            // The dead key held over the letter: its release comes after the composition
            // and belongs to it; the next one, let go in time, waits again.
            PostupMrtveKlavesy p;
            // The character arrives before any release of the held dead key.
            p.znak(ed);
            // This first release is consumed by the composition that already happened, so nothing
            // waits.
            p.uvolneni(Qt::Key_Dead_Caron, 21);
            QCOMPARE(p.cekajici(), nullptr);
            // A second release, with no character after it, waits again on the same panel.
            p.uvolneni(Qt::Key_Dead_Caron, 21);
            QCOMPARE(p.cekajici(), carka);
        }
        {
            // No input method: the press arrives, its release starts no new wait.
            PostupMrtveKlavesy p;
            // With no input method the press itself sets the wait at once.
            p.stisk(Qt::Key_Dead_Acute, 21);
            QCOMPARE(p.cekajici(), carka);
            // The letter's press and then its character clear the wait, so the dead key's late
            // release must not restart it.
            p.stisk(Qt::Key_O, 32);
            p.znak('o');
            p.uvolneni(Qt::Key_Dead_Acute, 21);
            QCOMPARE(p.cekajici(), nullptr);
        }
        {
            // An input method that shows the waiting mark as preedit text.
            PostupMrtveKlavesy p;
            // Preedit holding the combining caron U+030C marks the shared ´/ˇ panel as waiting.
            p.predpis(u"\u030C");
            QCOMPARE(p.cekajici(), carka);
            // Other preedit text while waiting leaves the wait unchanged.
            p.predpis(u"xy");
            QCOMPARE(p.cekajici(), carka);
            // Any arriving character ends the wait, even one without a code-page byte.
            p.znak(-1); // a character the code page lacks
            QCOMPARE(p.cekajici(), nullptr);
        }
    }
};

// The appless main creates no QApplication, so these tests must not need one; the moc include
// supplies the slot metadata.
QTEST_APPLESS_MAIN(TestDalsiStisk)
#include "tst_dalsistisk.moc"
