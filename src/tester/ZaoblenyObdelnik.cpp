/*
 * Draws an outlined rounded rectangle in the chosen fill colour that mouse clicks pass through.
 * Changing the fill repaints it.
 */
#include "tester/ZaoblenyObdelnik.h"

#include <QPainter>

ZaoblenyObdelnik::ZaoblenyObdelnik(QWidget* rodic) : QWidget(rodic)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ZaoblenyObdelnik::nastavVypln(const QColor& barva)
{
    m_vypln = barva;
    update();
}

void ZaoblenyObdelnik::paintEvent(QPaintEvent*)
{
    if (width() == 0)
        return;
    QPainter malir(this);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(palette().color(QPalette::WindowText), 2));
    malir.setBrush(m_vypln);
    // The 1-pixel inset keeps the 2-pixel pen inside the widget's edges.
    malir.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
