// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>

// What the typing rules need of the surface a text is typed on. Positions are
// zero-based and count a line break as two, exactly as the text does, so the character
// T[p] of the text sits at position p − 1. Colours are profile values (0x00BBGGRR).
class PovrchPsani {
public:
    virtual ~PovrchPsani() = default;

    // The typing text in Windows-1250: every line followed by CR LF, the last included.
    virtual const QByteArray& text() const = 0;
    // Text colour of a run of characters; a run reaching past the end stops there.
    virtual void obarvi(std::int32_t zacatek, std::int32_t delka, std::uint32_t barva) = 0;
    // The insertion point (not drawn); the surface keeps it in view.
    virtual void nastavKurzor(std::int32_t pozice) = 0;
    // Scrolls as little as needed to show the character at `pozice`.
    virtual void zobrazPozici(std::int32_t pozice) = 0;
    virtual void nastavPozadi(std::uint32_t barva) = 0;
    // An error is pending (a wrong key since the last correct one), or no longer. A
    // surface read by a screen reader tells it; the colours already show it on screen.
    virtual void oznacChybu(bool trva) { (void)trva; }
};
