// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/KlikaciPopisek.h"

#include <QMouseEvent>

void KlikaciPopisek::mouseReleaseEvent(QMouseEvent* udalost)
{
    QLabel::mouseReleaseEvent(udalost);
    // Only a left-button release that lands inside the label emits klepnuto, so pressing and then
    // dragging off the label emits nothing.
    if (udalost->button() == Qt::LeftButton && rect().contains(udalost->position().toPoint()))
        emit klepnuto();
}

void KlikaciPopisek::enterEvent(QEnterEvent* udalost)
{
    QLabel::enterEvent(udalost);
    emit mysVstoupila();
}

void KlikaciPopisek::leaveEvent(QEvent* udalost)
{
    QLabel::leaveEvent(udalost);
    emit mysOdesla();
}
