// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/PlochaPsani.h"

#include "core/platform/Cp1250.h"
#include "core/typing/TextKOpsani.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/Pisma.h"
#include "ui/typing/PristupnostPlochy.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Runs that keep the surface's text colour, whatever it is set to later.
constexpr std::uint32_t BarvaPismaPlochy = 0xFFFFFFFFu;

// CR and LF are the two bytes of a line break. dalsiZnak skips such pairs, and konecRadku leaves
// them out of a row's drawn end.
constexpr char CR = '\r';
constexpr char LF = '\n';

// The characters as drawn. One without a glyph of its own (a control, a soft hyphen)
// would show a box or take no room and push the rest of the run out of its cells.
QString naObrazovku(QByteArrayView bajty)
{
    // Each Windows-1250 byte becomes exactly one UTF-16 unit, so the run keeps one cell per byte.
    // Spaces take the visible ZobrazenaMezera mark. Anything unprintable becomes a plain blank so
    // later characters stay in their columns.
    QString text = cp1250::naUnicode(bajty);
    for (QChar& znak : text) {
        if (znak == QLatin1Char(' '))
            znak = QLatin1Char(ZobrazenaMezera);
        else if (!znak.isPrint())
            znak = QLatin1Char(' ');
    }
    return text;
}

} // namespace

// The widget never takes focus by itself; the typing window hands it the focus.
// WA_OpaquePaintEvent is valid because paintEvent fills its whole update area with the background
// before drawing.
PlochaPsani::PlochaPsani(QWidget* rodic) : QWidget(rodic)
{
    zaregistrujPristupnostPlochy();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(pismo(QStringLiteral("Courier New"), 20, true));
    const QFontMetricsF metriky(font());
    // Both metrics are kept at 1 or more, so the divisions in sloupcu, viditelnychRadku,
    // poziceNaBode and paintEvent never divide by zero.
    m_sirkaZnaku = std::max<qreal>(1, metriky.horizontalAdvance(QLatin1Char('M')));
    m_vyskaRadku = std::max(1, static_cast<int>(std::ceil(metriky.lineSpacing())));
    m_ascent = static_cast<int>(std::ceil(metriky.ascent()));
    setAccessibleName(QStringLiteral("Text k opsání"));
    m_barvy.vypln(BarvaPismaPlochy);
    // The single entry holds the length 0 of the empty text. prepocitejRadky then makes no rows
    // and radkuCelkem returns 0.
    m_zacatkyRadku = {0};
}

// Everything tied to the old text is reset. Setting m_sloupcuProRadky to -1 makes the next
// position query wrap the new lines again. A screen reader is told that the whole text was
// inserted at 0.
void PlochaPsani::nastavText(QByteArrayView text1250)
{
    RadkyTextu radky = rozdelNaRadky(text1250);
    m_text = std::move(radky.text);
    m_zacatkyRadku = std::move(radky.zacatky);
    m_barvy.vypln(BarvaPismaPlochy);
    m_kurzor = 0;
    m_chybaTrva = false;
    m_prvniRadek = 0;
    m_sloupcuProRadky = -1;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent zmena(this, 0, QString(), cp1250::naUnicode(m_text));
        QAccessible::updateAccessibility(&zmena);
    }
}

// The stored colour is only looked up when painting (barvaBehu), so a full repaint recolours every
// run still holding BarvaPismaPlochy.
void PlochaPsani::nastavBarvuPisma(std::uint32_t barva)
{
    m_barvaPisma = barva & 0xFFFFFF;
    update();
}

// The range is clamped to the text. The end is computed in 64 bits so a huge delka cannot
// overflow. Example: zacatek 5, delka 3 on a 6-byte text gives 5..6, one cell. Masking to 24 bits
// keeps any colour distinct from the BarvaPismaPlochy marker.
void PlochaPsani::obarvi(std::int32_t zacatek, std::int32_t delka, std::uint32_t barva)
{
    const std::int32_t n = static_cast<std::int32_t>(m_text.size());
    const std::int32_t od = std::clamp(zacatek, 0, n);
    const std::int32_t do_ = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(od) + delka, od, n));
    if (od == do_)
        return;
    m_barvy.nastav(od, do_, barva & 0xFFFFFF);
    // Colouring a single character, the usual case while typing, repaints only that cell instead
    // of the whole surface.
    if (do_ - od == 1) {
        update(obdelnikMista(misto(od)));
        return;
    }
    update();
}

// The cursor may equal the text length, the insertion point after the last character. The view
// scrolls to it before the screen reader is told.
void PlochaPsani::nastavKurzor(std::int32_t pozice)
{
    m_kurzor = std::clamp(pozice, 0, static_cast<std::int32_t>(m_text.size()));
    zobrazPozici(m_kurzor);
    if (QAccessible::isActive())
        ohlasPosunKurzoru(*this);
}

// The error state changes nothing on screen; only the accessible description ("Chyba"/"Bez chyby")
// follows it.
void PlochaPsani::oznacChybu(bool trva)
{
    m_chybaTrva = trva;
    if (QAccessible::isActive())
        ohlasZmenuPopisu(*this);
}

// An unchanged line of fingers returns early, so a screen reader does not hear the description
// again on every key.
void PlochaPsani::nastavPrsty(const QString& prsty)
{
    if (prsty == m_prsty)
        return;
    m_prsty = prsty;
    if (QAccessible::isActive())
        ohlasZmenuPopisu(*this);
}

void PlochaPsani::nastavPozadi(std::uint32_t barva)
{
    barva &= 0xFFFFFF;
    if (barva == m_pozadi)
        return;
    m_pozadi = barva;
    update();
}

// Scrolls by the fewest rows. Example: first row 0, 10 rows visible, target on row 12: prvni
// becomes 3, so row 12 is the bottom row.
void PlochaPsani::zobrazPozici(std::int32_t pozice)
{
    const std::int32_t radek = misto(pozice).radek;
    std::int32_t prvni = m_prvniRadek;
    if (radek < prvni)
        prvni = radek;
    else if (radek >= prvni + viditelnychRadku())
        prvni = radek - viditelnychRadku() + 1;
    if (prvni != m_prvniRadek) {
        m_prvniRadek = prvni;
        update();
    }
}

QColor PlochaPsani::barvaZnaku(std::int32_t pozice) const
{
    return barvaBehu(m_barvy.barvaNa(std::max(pozice, 0)));
}

QColor PlochaPsani::pozadi() const
{
    return barvaZProfilu(m_pozadi);
}

bool PlochaPsani::jeVidet(std::int32_t pozice) const
{
    const std::int32_t radek = misto(pozice).radek;
    return radek >= m_prvniRadek && radek < m_prvniRadek + viditelnychRadku();
}

QRect PlochaPsani::obdelnikZnaku(std::int32_t pozice) const
{
    return obdelnikMista(misto(pozice));
}

// Returns -1 outside the widget, below the last row, and right of a row's end. A line break has no
// cell. Example: row starting at 40, char width 12, x 30 gives 42.
std::int32_t PlochaPsani::poziceNaBode(QPoint bod) const
{
    if (!rect().contains(bod))
        return -1;
    const std::int32_t radek = m_prvniRadek + bod.y() / m_vyskaRadku;
    if (radek >= radkuCelkem())
        return -1;
    const std::int32_t zacatek = m_zacatkyNaObrazovce[radek];
    const std::int32_t pozice = zacatek + static_cast<std::int32_t>(bod.x() / m_sirkaZnaku);
    return pozice < std::min(konecRadku(radek), zacatek + sloupcu()) ? pozice : -1;
}

// The caret moves past every CR LF pair, even several empty lines in a row, so it rests on the
// next typeable character rather than a line break.
std::int32_t PlochaPsani::dalsiZnak() const
{
    const std::int32_t n = static_cast<std::int32_t>(m_text.size());
    std::int32_t pozice = m_kurzor;
    while (pozice + 1 < n && m_text[pozice] == CR && m_text[pozice + 1] == LF)
        pozice += 2;
    return pozice;
}

// At least one column, so zalomRadek always advances and cannot loop on a zero-width surface.
int PlochaPsani::sloupcu() const
{
    return std::max(1, static_cast<int>(width() / m_sirkaZnaku));
}

int PlochaPsani::viditelnychRadku() const
{
    return std::max(1, height() / m_vyskaRadku);
}

// Wrapping is lazy and cached per column count; a resize that keeps the column count costs
// nothing. Each line is wrapped without the two bytes just before the next line's start.
void PlochaPsani::prepocitejRadky() const
{
    const int sirka = sloupcu();
    if (m_sloupcuProRadky == sirka)
        return;
    m_zacatkyNaObrazovce.clear();
    m_zacatkyNaObrazovce.reserve(m_zacatkyRadku.size());
    for (std::size_t i = 0; i + 1 < m_zacatkyRadku.size(); ++i)
        zalomRadek(m_zacatkyRadku[i], m_zacatkyRadku[i + 1] - 2, sirka);
    // The closing entry lets row r be read as starts[r] up to starts[r+1] for the last row too.
    m_zacatkyNaObrazovce.push_back(static_cast<std::int32_t>(m_text.size()));
    m_sloupcuProRadky = sirka;
}

// Example, width 10, line "aaaa bbbb cccc": the backward search from index 9 finds the space
// there, so the next row starts at 10 and the space ends the first row. A 12-letter word with no
// space is cut at 10.
void PlochaPsani::zalomRadek(std::int32_t zacatek, std::int32_t konec, int sirka) const
{
    // Each row ends after the last space that fits on it. A row without one holds a single
    // word too long for it (or one that fills it exactly): only that word is cut.
    const char* const znaky = m_text.constData();
    std::int32_t radek = zacatek;
    m_zacatkyNaObrazovce.push_back(radek);
    while (konec - radek > sirka) {
        const auto posledni = std::find(std::make_reverse_iterator(znaky + radek + sirka),
                                        std::make_reverse_iterator(znaky + radek), ' ');
        radek = posledni.base() == znaky + radek
                    ? radek + sirka
                    : static_cast<std::int32_t>(posledni.base() - znaky);
        m_zacatkyNaObrazovce.push_back(radek);
    }
}

// Row queries go through here, so the wrapping is always current for the present width.
std::int32_t PlochaPsani::radkuCelkem() const
{
    prepocitejRadky();
    return static_cast<std::int32_t>(m_zacatkyNaObrazovce.size()) - 1;
}

// The caller passes a valid row, so radek + 1 is always the next start or the closing entry.
std::int32_t PlochaPsani::konecRadku(std::int32_t radek) const
{
    // Only a line starts right after a line feed; a wrapped row starts after a space or
    // inside a word.
    const std::int32_t dalsi = m_zacatkyNaObrazovce[radek + 1];
    return m_text[dalsi - 1] == LF ? dalsi - 2 : dalsi;
}

// An empty text maps everything to row 0, column 0. Positions are clamped to the last byte, so the
// end-of-text insertion point shares the last character's cell. upper_bound ignores the closing
// entry. Example: starts {0,10,20}, position 10 gives row 1, column 0.
PlochaPsani::MistoNaObrazovce PlochaPsani::misto(std::int32_t pozice) const
{
    prepocitejRadky();
    if (m_text.isEmpty())
        return {0, 0};
    pozice = std::clamp(pozice, 0, static_cast<std::int32_t>(m_text.size()) - 1);
    // A line break stays on the last row of its line: the next row starts past it.
    const auto za =
        std::upper_bound(m_zacatkyNaObrazovce.begin(), m_zacatkyNaObrazovce.end() - 1, pozice);
    const auto radek = static_cast<std::int32_t>(za - m_zacatkyNaObrazovce.begin() - 1);
    return {radek, pozice - m_zacatkyNaObrazovce[radek]};
}

// floor and ceil make a cell with fractional width cover its whole glyph. y is relative to the
// first visible row, so rows scrolled above come out negative.
QRect PlochaPsani::obdelnikMista(MistoNaObrazovce misto) const
{
    const int x = static_cast<int>(std::floor(misto.sloupec * m_sirkaZnaku));
    const int sirka = static_cast<int>(std::ceil((misto.sloupec + 1) * m_sirkaZnaku)) - x;
    return QRect(x, (misto.radek - m_prvniRadek) * m_vyskaRadku, sirka, m_vyskaRadku);
}

QColor PlochaPsani::barvaBehu(std::uint32_t hodnota) const
{
    return barvaZProfilu(hodnota == BarvaPismaPlochy ? m_barvaPisma : hodnota);
}

// Only the rows and columns that meet the update rectangle are drawn. This is what keeps a
// one-cell repaint cheap on a huge text. doRadku stops at the last row.
void PlochaPsani::paintEvent(QPaintEvent* udalost)
{
    QPainter malir(this);
    const QRect oblast = udalost->rect();
    malir.fillRect(oblast, pozadi());
    malir.setFont(font());
    const int prvniSloupec = static_cast<int>(oblast.left() / m_sirkaZnaku);
    const int posledniSloupec = static_cast<int>(oblast.right() / m_sirkaZnaku);
    const std::int32_t odRadku = m_prvniRadek + oblast.top() / m_vyskaRadku;
    const std::int32_t doRadku =
        std::min(m_prvniRadek + oblast.bottom() / m_vyskaRadku, radkuCelkem() - 1);
    for (std::int32_t radek = odRadku; radek <= doRadku; ++radek)
        kresliRadek(malir, radek, (radek - m_prvniRadek) * m_vyskaRadku, prvniSloupec,
                    posledniSloupec);
}

// Each run of equal colour is drawn with one drawText call. The row is cut to the surface's column
// count, and the run's x comes from its column times the character width.
void PlochaPsani::kresliRadek(QPainter& malir, std::int32_t radek, int y, int prvniSloupec,
                              int posledniSloupec) const
{
    const std::int32_t zacatekRadku = m_zacatkyNaObrazovce[radek];
    const std::int32_t konec = std::min(konecRadku(radek), zacatekRadku + sloupcu());
    std::int32_t od = zacatekRadku + prvniSloupec;
    const std::int32_t do_ = std::min(konec, zacatekRadku + posledniSloupec + 1);
    while (od < do_) {
        const std::int32_t konecBehu = m_barvy.konecBehu(od, do_);
        malir.setPen(barvaBehu(m_barvy.barvaNa(od)));
        malir.drawText(QPointF((od - zacatekRadku) * m_sirkaZnaku, y + m_ascent),
                       naObrazovku(QByteArrayView(m_text).sliced(od, konecBehu - od)));
        od = konecBehu;
    }
}

// A new width may rewrap the text and move the cursor's row, so the view is scrolled again to keep
// it visible.
void PlochaPsani::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    zobrazPozici(m_kurzor);
}
