// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/FyzickeKlavesy.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"

#include <QTest>

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <optional>

using namespace klavesnice;

namespace {

// The dead keys the table names by their spacing marks.
constexpr std::pair<char16_t, const char*> MrtveKlavesy[] = {
    {u'´', "dead_acute"},     {u'ˇ', "dead_caron"},      {u'°', "dead_abovering"},
    {u'¨', "dead_diaeresis"}, {u'ˆ', "dead_circumflex"}, {u'˘', "dead_breve"},
    {u'˛', "dead_ogonek"},    {u'˙', "dead_abovedot"},   {u'˝', "dead_doubleacute"},
    {u'¸', "dead_cedilla"},
};

// The X11 key code of a panel: the one kodFyzickeKlavesy maps to its key code.
std::optional<xkb_keycode_t> kodPanelu(const Panel& panel)
{
    // Key codes start at 8, the lowest code XKB uses. The search returns the first match, so a
    // shared panel gets its lower code: pnLShift gets 50, not 62. A panel whose KodKlavesy is 0
    // never matches.
    for (xkb_keycode_t kod = 8; kod < 256; ++kod)
        if (panel.KodKlavesy != 0 && kodFyzickeKlavesy(kod) == panel.KodKlavesy)
            return kod;
    return std::nullopt;
}

// Gives the XKB shift level: 0 for plain, 1 for Shift, 2 for AltGr and 3 for Shift with AltGr.
int uroven(const Stisk& stisk)
{
    return (stisk.shift ? 1 : 0) + (stisk.altGr ? 2 : 0);
}

bool jeMrtva(xkb_keysym_t symbol)
{
    // A long name may be cut off, but the prefix check only needs the first five characters.
    char jmeno[64];
    xkb_keysym_get_name(symbol, jmeno, sizeof jmeno);
    return QByteArrayView(jmeno).startsWith("dead_");
}

} // namespace

// The layout table is the X11 "cz" layout the program runs on, read from xkbcommon's
// own keymap: every key and level the table names gives its character there, every
// Windows-1250 character a drawn key gives is in the table, and every letter the table
// makes with a dead key is what the dead key composes.
class TestRozlozeniCz : public QObject {
    Q_OBJECT

    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> m_kontext{nullptr,
                                                                         xkb_context_unref};
    // initTestCase fills these three handles, and every helper and test below uses them. The
    // handles are released with the matching xkb unref functions.
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> m_mapa{nullptr, xkb_keymap_unref};
    std::unique_ptr<xkb_compose_table, decltype(&xkb_compose_table_unref)> m_skladani{
        nullptr, xkb_compose_table_unref};

    xkb_keysym_t symbol(xkb_keycode_t kod, int uroven) const
    {
        const xkb_keysym_t* symboly = nullptr;
        // Layout index 0 is the only layout loaded. If a level has no symbol, the result is
        // NoSymbol; if it has several, only the first is used.
        if (xkb_keymap_key_get_syms_by_level(m_mapa.get(), kod, 0,
                                             static_cast<xkb_level_index_t>(uroven), &symboly) < 1)
            return XKB_KEY_NoSymbol;
        return symboly[0];
    }
    xkb_keysym_t symbolStisku(const Stisk& stisk) const
    {
        const auto kod = kodPanelu(*stisk.panel);
        // A panel that has no X11 key code gives NoSymbol.
        return kod ? symbol(*kod, uroven(stisk)) : XKB_KEY_NoSymbol;
    }
    char32_t slozeni(xkb_keysym_t mrtva, xkb_keysym_t zaklad) const
    {
        // A new compose state is made for each call, so earlier feeds cannot affect the result.
        std::unique_ptr<xkb_compose_state, decltype(&xkb_compose_state_unref)> stav(
            xkb_compose_state_new(m_skladani.get(), XKB_COMPOSE_STATE_NO_FLAGS),
            xkb_compose_state_unref);
        xkb_compose_state_feed(stav.get(), mrtva);
        xkb_compose_state_feed(stav.get(), zaklad);
        // Any status other than a finished composition gives 0, and the callers treat 0 as nothing
        // composed.
        if (xkb_compose_state_get_status(stav.get()) != XKB_COMPOSE_COMPOSED)
            return 0;
        return xkb_keysym_to_utf32(xkb_compose_state_get_one_sym(stav.get()));
    }

private slots:
    void initTestCase()
    {
        m_kontext.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        // Loads the pc105 model with the cz layout under evdev key codes. The empty variant and
        // options select the layout's default.
        const xkb_rule_names jmena{"evdev", "pc105", "cz", "", ""};
        m_mapa.reset(
            xkb_keymap_new_from_names(m_kontext.get(), &jmena, XKB_KEYMAP_COMPILE_NO_FLAGS));
        QVERIFY2(m_mapa, "xkb-data has no \"cz\" layout");
        // Compose sequences come from the Czech UTF-8 locale. Without them, the dead-key checks
        // could not run.
        m_skladani.reset(xkb_compose_table_new_from_locale(m_kontext.get(), "cs_CZ.UTF-8",
                                                           XKB_COMPOSE_COMPILE_NO_FLAGS));
        QVERIFY2(m_skladani, "no compose table for cs_CZ.UTF-8");
    }

    void klavesyTabulkyDavajiSvujZnak()
    {
        // Starts at 0x20 so that control bytes are skipped.
        for (int bajt = 0x20; bajt <= 0xFF; ++bajt) {
            const char16_t znak = cp1250::znak(static_cast<unsigned char>(bajt)).unicode();
            // A character with no single key press is skipped.
            const auto stisk = klavesaZnaku(znak);
            // A mark of a dead key is checked below, by its dead key.
            if (stisk && !jeMrtva(symbolStisku(*stisk)))
                QVERIFY2(xkb_keysym_to_utf32(symbolStisku(*stisk)) == znak,
                         qPrintable(QString(QChar(znak))));
        }
        // For each spacing mark, its key must carry exactly the named dead keysym.
        for (const auto& [znamenko, jmeno] : MrtveKlavesy) {
            const auto stisk = klavesaZnaku(znamenko);
            QVERIFY2(stisk, jmeno);
            QVERIFY2(symbolStisku(*stisk) == xkb_keysym_from_name(jmeno, XKB_KEYSYM_NO_FLAGS),
                     jmeno);
        }
    }

    void kazdyZnakKlavesyJeVTabulce()
    {
        for (const Panel& panel : panely()) {
            const auto kod = kodPanelu(panel);
            if (!kod)
                continue;
            // Tries all four levels: plain, Shift, AltGr and Shift with AltGr.
            for (int u = 0; u < 4; ++u) {
                const char32_t znak = xkb_keysym_to_utf32(symbol(*kod, u));
                const int bajt = cp1250::bajt(znak);
                // Skips control characters, empty levels (NoSymbol gives 0) and characters outside
                // Windows-1250, for which bajt is negative.
                if (znak < 0x20 || bajt < 0)
                    continue;
                QVERIFY2(!klavesyZnaku(static_cast<unsigned char>(bajt)).empty(),
                         qPrintable(QStringLiteral("%1, level %2: %3")
                                        .arg(QLatin1String(panel.Jmeno))
                                        .arg(u + 1)
                                        .arg(QString::fromUcs4(&znak, 1))));
            }
        }
    }

    // Both ways: what the table composes, and every Windows-1250 letter that a dead key
    // of a drawn key composes with a letter.
    void mrtveKlavesySkladajiZnakyTabulky()
    {
        for (int bajt = 0x20; bajt <= 0xFF; ++bajt) {
            const auto b = static_cast<unsigned char>(bajt);
            const std::vector<Stisk> stisky = klavesyZnaku(b);
            // Only two-press sequences are checked, meaning a dead key followed by a base key.
            if (stisky.size() != 2)
                continue;
            QVERIFY2(slozeni(symbolStisku(stisky[0]), symbolStisku(stisky[1])) ==
                         cp1250::znak(b).unicode(),
                     qPrintable(QString(cp1250::znak(b))));
        }
        // The reverse check: every dead-key level of every panel is combined with the plain and
        // Shift levels of every panel.
        for (const Panel& mrtvy : panely())
            for (int u = 0; u < 4; ++u) {
                const auto kodMrtve = kodPanelu(mrtvy);
                if (!kodMrtve || !jeMrtva(symbol(*kodMrtve, u)))
                    continue;
                for (const Panel& zaklad : panely()) {
                    const auto kod = kodPanelu(zaklad);
                    for (int v = 0; kod && v < 2; ++v) {
                        const char32_t znak = slozeni(symbol(*kodMrtve, u), symbol(*kod, v));
                        const int bajt = cp1250::bajt(znak);
                        // Besides skipping failed compositions, bajt < 0x20 also drops characters
                        // outside Windows-1250 and control characters.
                        if (znak == 0 || bajt < 0x20)
                            continue;
                        QVERIFY2(!klavesyZnaku(static_cast<unsigned char>(bajt)).empty(),
                                 qPrintable(QString::fromUcs4(&znak, 1)));
                    }
                }
            }
    }
};

// The GUI-less main creates only a core application, which is enough for xkbcommon checks.
QTEST_GUILESS_MAIN(TestRozlozeniCz)
#include "tst_rozlozenicz.moc"
