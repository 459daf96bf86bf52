// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/KlavesovyPanel.h"

#include "ui/platform/Barvy.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

// The key's idle and held background colours, taken from profile colour values.
const QColor BarvaVKlidu = barvaZProfilu(10347488);
const QColor BarvaStisknute = barvaZProfilu(32768);
const QString Arial = QStringLiteral("Arial");

// Legend colour is set through the label's `WindowText` palette role: black by default, red for
// Czech legends.
QLabel* pridejPopisek(QWidget* panel, const QString& text, const QFont& pismo, QPoint kde,
                      Qt::GlobalColor barva = Qt::black)
{
    QLabel* popisek = popisky::popisek(panel, text, kde, pismo);
    QPalette paleta = popisek->palette();
    paleta.setColor(QPalette::WindowText, barva);
    popisek->setPalette(paleta);
    return popisek;
}

// Per-glyph sizes: the backtick is 24, brackets are 16 bold, a single digit, ";" and "\" are 19,
// and anything else is 21.
QFont pismoHlavnihoPopisku(QStringView text)
{
    if (text == u"`")
        return pismo(Arial, 24);
    if (text == u"[" || text == u"]")
        return pismo(Arial, 16, true);
    if ((text.size() == 1 && text[0].isDigit()) || text == u";" || text == u"\\")
        return pismo(Arial, 19);
    return pismo(Arial, 21);
}

// The name a screen reader gives the key: the characters it types on the Czech layout,
// or the name printed on it.
QString nazevKlavesy(const klavesnice::Panel& p)
{
    // Letter keys are named by their key code alone.
    if (p.KodKlavesy >= 'A' && p.KodKlavesy <= 'Z')
        return QString(QChar(p.KodKlavesy));
    // The Czech unshifted character, or the main legend when there is none, followed by a space
    // and the Czech shifted character.
    if (!p.Cesky.isEmpty() || !p.CeskyShift.isEmpty())
        return (p.Cesky.isEmpty() ? p.Hlavni : p.Cesky).toString() + u' ' + p.CeskyShift.toString();
    // Backspace and the space bar are recognised by key codes 8 and 32.
    if (p.KodKlavesy == 8)
        return QStringLiteral("Backspace");
    if (p.KodKlavesy == 32)
        return QStringLiteral("Mezerník");
    return p.Hlavni.toString();
}

} // namespace

// `m_panel` is a reference, so the `Panel` passed in must outlive this key.
KlavesovyPanel::KlavesovyPanel(const klavesnice::Panel& panel, QWidget* rodic)
    : QFrame(rodic), m_panel(panel)
{
    // `pridejPopisky` reads this name back to pick special legends.
    setObjectName(QLatin1String(panel.Jmeno));
    setGeometry(panel.X, panel.Y, panel.Sirka, panel.Vyska);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    // Only keys with a bottom offset get a mask, which cuts them to the L from `tvar`.
    if (panel.OdsazeniDole > 0)
        setMask(tvar(panel));
    setAutoFillBackground(true);
    setAccessibleName(nazevKlavesy(panel));
    pridejPopisky();
    // Every key starts idle, which also sets its background and accessible description.
    nastavStisknuty(false);
}

void KlavesovyPanel::pridejPopisky()
{
    const QString jmeno = objectName();
    const klavesnice::Panel& p = m_panel;

    if (jmeno == u"pnBackSpace") {
        // The arrow of the symbol font where it is installed, the same arrow otherwise.
        if (QFontDatabase::families().contains(QStringLiteral("Wingdings 3")))
            pridejPopisek(this, QString(QChar(0xE1)), pismo(QStringLiteral("Wingdings 3"), 21),
                          {7, 13});
        else
            pridejPopisek(this, QStringLiteral("←"), pismo(Arial, 21), {7, 8});
    } else if (jmeno == u"pnCapsLock") {
        pridejPopisek(this, QStringLiteral("Caps\nLock"), pismo(Arial, 15, true), {6, 1})
            ->setObjectName(QStringLiteral("lblCapsLock"));
    } else if (!p.Hlavni.isEmpty()) {
        // The narrow keys of the ISO keyboard (the left Shift, Enter's upper row) take
        // their word in a smaller size rather than cut it.
        const QString text = p.Hlavni.toString();
        QFont velikost = pismoHlavnihoPopisku(p.Hlavni);
        // Shrinks by one pixel at a time until the text fits within the key width minus 8, but not
        // below 9 px. For example, at a key width of 40 it shrinks until the text is at most 32 px
        // wide.
        while (QFontMetrics(velikost).horizontalAdvance(text) > p.Sirka - 8 &&
               velikost.pixelSize() > 9)
            velikost.setPixelSize(velikost.pixelSize() - 1);
        const int sirkaTextu = QFontMetrics(velikost).horizontalAdvance(text);
        // The x offset is centred but never more than 7. For a key width of 40 and text width 30,
        // that gives min(7, 5) = 5.
        pridejPopisek(this, text, velikost, {std::min(7, (p.Sirka - sirkaTextu) / 2), 13});
    }

    if (p.Horni == u"~")
        pridejPopisek(this, p.Horni.toString(), pismo(Arial, 21), {5, -1});
    else if (p.Horni == u"<" || p.Horni == u">")
        pridejPopisek(this, p.Horni.toString(), pismo(Arial, 16, true), {8, 3});
    else if (!p.Horni.isEmpty())
        pridejPopisek(this, p.Horni.toString(), pismo(Arial, jmeno == u"pn1" ? 13 : 11, true),
                      {6, 1});

    // The Czech unshifted legend sits lower right, in red, at 16 px unless the key is named
    // otherwise below.
    if (!p.Cesky.isEmpty()) {
        int velikost = 16;
        if (jmeno == u"pnRovno")
            velikost = 21;
        else if (jmeno == u"pnHrZavPrav" || jmeno == u"pnApostrof")
            velikost = 13;
        pridejPopisek(this, p.Cesky.toString(), pismo(Arial, velikost, true), {23, 16}, Qt::red);
    }
    // The Czech shifted legend sits upper right, in red.
    if (!p.CeskyShift.isEmpty())
        pridejPopisek(this, p.CeskyShift.toString(),
                      pismo(Arial, jmeno == u"pnRovno" ? 16 : 13, true), {24, 2}, Qt::red);
}

QRegion KlavesovyPanel::tvar(const klavesnice::Panel& panel)
{
    // The top row spans the full width. For a key taller than `VyskaPanelu`, a lower rectangle is
    // added starting at `OdsazeniDole`. For example, with width 60, height 80, h = 40 and offset
    // 10, this gives (0,0,60,40) plus (10,40,50,40).
    QRegion oblast(0, 0, panel.Sirka, std::min(panel.Vyska, klavesnice::VyskaPanelu));
    if (panel.Vyska > klavesnice::VyskaPanelu)
        oblast += QRect(panel.OdsazeniDole, klavesnice::VyskaPanelu,
                        panel.Sirka - panel.OdsazeniDole, panel.Vyska - klavesnice::VyskaPanelu);
    return oblast;
}

void KlavesovyPanel::paintEvent(QPaintEvent* udalost)
{
    // A rectangular key keeps QFrame's own raised frame.
    if (m_panel.OdsazeniDole == 0) {
        QFrame::paintEvent(udalost);
        return;
    }
    // The raised edge of the L: light along its top and left edges, dark along the
    // bottom and right ones, as QFrame draws a rectangle.
    const int s = m_panel.Sirka, v = m_panel.Vyska, h = klavesnice::VyskaPanelu,
              o = m_panel.OdsazeniDole, t = lineWidth();
    QPainter malir(this);
    malir.setPen(Qt::NoPen);
    malir.setBrush(palette().light());
    // Light bands run along the L's top and upper-left edge and the lower part's left edge. Dark
    // bands run along its right, bottom and the step under the top row. Each band is `t` pixels
    // wide, with mitred corners.
    malir.drawPolygon(QPolygon({{0, 0}, {s, 0}, {s - t, t}, {t, t}, {t, h - t}, {0, h}}));
    malir.drawPolygon(QPolygon({{o, h}, {o + t, h}, {o + t, v - t}, {o, v}}));
    malir.setBrush(palette().dark());
    malir.drawPolygon(QPolygon({{s, 0}, {s, v}, {s - t, v - t}, {s - t, t}}));
    malir.drawPolygon(QPolygon({{o, v}, {s, v}, {s - t, v - t}, {o + t, v - t}}));
    malir.drawPolygon(QPolygon({{0, h}, {o, h}, {o + t, h - t}, {t, h - t}}));
}

// Background colour and accessible description change together, so the drawing and the screen
// reader agree.
void KlavesovyPanel::nastavStisknuty(bool stisknuty)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, stisknuty ? BarvaStisknute : BarvaVKlidu);
    setPalette(paleta);
    setAccessibleDescription(stisknuty ? QStringLiteral("stisknutá")
                                       : QStringLiteral("nestisknutá"));
}

// Reads the palette, so it reflects the last `nastavStisknuty` call.
QColor KlavesovyPanel::barva() const
{
    return palette().color(QPalette::Window);
}
