// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/StylTukalu.h"

#include "ui/platform/IkonyTlacitek.h"

#include <QPainter>
#include <QStyleOption>

// Both toolbar extension orientations share one chevron; every icon not listed here comes from the
// base style.
QIcon StylTukalu::standardIcon(StandardPixmap ikona, const QStyleOption* volba,
                               const QWidget* widget) const
{
    switch (ikona) {
    case SP_DialogOkButton:
        return ikonaOK();
    case SP_DialogCancelButton:
        return ikonaZrusit();
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
        return ikonaRozsireni();
    default:
        return QProxyStyle::standardIcon(ikona, volba, widget);
    }
}

// Only the group box frame is drawn here; every other primitive goes to the base style.
void StylTukalu::drawPrimitive(PrimitiveElement prvek, const QStyleOption* volba, QPainter* malir,
                               const QWidget* widget) const
{
    if (prvek != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(prvek, volba, malir, widget);
        return;
    }
    // The thin rounded frame Fusion draws from its picture.
    malir->save();
    malir->setRenderHint(QPainter::Antialiasing);
    malir->setPen(volba->palette.color(QPalette::Window).darker(140));
    malir->setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased line stays
    // sharp instead of spreading over two pixels. The corner radius is 2.
    malir->drawRoundedRect(QRectF(volba->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    malir->restore();
}
