// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform's style with what the first windows would take from image files drawn by
// the program instead: OK and Cancel on the buttons, the chevron every menu bar makes for
// itself, and the frame of a group box. Qt 6.4 reads any image file by asking every
// image format plugin about it first, which loads them all (the SVG module with them) and
// reads the icon theme, before the user selection can show.
class StylTukalu : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap ikona, const QStyleOption* volba = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement prvek, const QStyleOption* volba, QPainter* malir,
                       const QWidget* widget = nullptr) const override;
};
