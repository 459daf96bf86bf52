// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/PovrchPsani.h"
#include "ui/typing/BehyBarev.h"

#include <QByteArray>
#include <QColor>
#include <QWidget>

#include <vector>

// The read-only surface a text is typed on: Courier New 20 px bold, every character in
// its own colour on one background colour, every space drawn as "_" so the learner sees
// it. A line wider than the surface wraps on screen after a space, inside a word only
// when the word alone is wider than the surface; wrapping changes no position.
//
// The typing window gives it the focus so that a screen reader reads it as the text to
// type, its caret on the next character; the window still handles every key.
//
// Built for texts of megabytes: setting the text and wrapping it are one pass each,
// colouring a character repaints that one cell, and only the rows on screen are drawn.
class PlochaPsani : public QWidget, public PovrchPsani {
    Q_OBJECT

public:
    explicit PlochaPsani(QWidget* rodic = nullptr);

    // The lines of `text1250` as rozdelNaRadky makes them. All characters take the text
    // colour.
    void nastavText(QByteArrayView text1250);
    // The colour of every character not coloured since the text was set.
    void nastavBarvuPisma(std::uint32_t barva);
    // Scrolls as little as needed to show the character at `pozice`.
    void zobrazPozici(std::int32_t pozice);

    const QByteArray& text() const override { return m_text; }
    void obarvi(std::int32_t zacatek, std::int32_t delka, std::uint32_t barva) override;
    void nastavKurzor(std::int32_t pozice) override;
    void nastavPozadi(std::uint32_t barva) override;
    void oznacChybu(bool trva) override;

    std::int32_t kurzor() const { return m_kurzor; }
    // Where a screen reader's caret stands: the character typed next. The insertion point
    // behind the last character of a line stands on its line break, which is never typed.
    std::int32_t dalsiZnak() const;
    bool chybaTrva() const { return m_chybaTrva; }
    // The fingers for the next character, as the keyboard under the text names them
    // (empty while it is hidden): a screen reader hears them with the error state, as
    // the surface has the focus and the keyboard's line never has.
    void nastavPrsty(const QString& prsty);
    const QString& prsty() const { return m_prsty; }
    QColor barvaZnaku(std::int32_t pozice) const;
    QColor pozadi() const;
    // Whether the character at `pozice` is on screen now.
    bool jeVidet(std::int32_t pozice) const;
    // The screen rectangle of the character at `pozice` (for screen readers).
    QRect obdelnikZnaku(std::int32_t pozice) const;
    // The position under a point of the widget, or -1.
    std::int32_t poziceNaBode(QPoint bod) const;

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    struct MistoNaObrazovce {
        std::int32_t radek; // visual row, counted over the whole text
        std::int32_t sloupec;
    };

    int sloupcu() const;
    int viditelnychRadku() const;
    // Where each visual row starts, found again only when the width has changed.
    void prepocitejRadky() const;
    void zalomRadek(std::int32_t zacatek, std::int32_t konec, int sirka) const;
    std::int32_t radkuCelkem() const;
    // The end of a visual row: where the next one starts, or the line break of its line.
    std::int32_t konecRadku(std::int32_t radek) const;
    MistoNaObrazovce misto(std::int32_t pozice) const;
    QRect obdelnikMista(MistoNaObrazovce misto) const;
    QColor barvaBehu(std::uint32_t hodnota) const;
    void kresliRadek(class QPainter& malir, std::int32_t radek, int y, int prvniSloupec,
                     int posledniSloupec) const;

    QByteArray m_text;
    // Where each line starts; one entry more holds the length of the text.
    std::vector<std::int32_t> m_zacatkyRadku;
    BehyBarev m_barvy;
    std::uint32_t m_barvaPisma = 0;
    std::uint32_t m_pozadi = 0xFFFFFF;
    std::int32_t m_kurzor = 0;
    bool m_chybaTrva = false;
    QString m_prsty;
    std::int32_t m_prvniRadek = 0; // first visual row on screen
    qreal m_sirkaZnaku = 1;
    int m_vyskaRadku = 1;
    int m_ascent = 0;

    // One entry per visual row, and one more holding the length of the text.
    mutable std::vector<std::int32_t> m_zacatkyNaObrazovce;
    mutable int m_sloupcuProRadky = -1;
};
