// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/PastNaKlavesy.h"

#include <QKeyEvent>
#include <QPushButton>

PastNaKlavesy::PastNaKlavesy(QPushButton& ok) : QObject(&ok)
{
    ok.installEventFilter(this);
}

bool PastNaKlavesy::eventFilter(QObject* objekt, QEvent* udalost)
{
    const QEvent::Type typ = udalost->type();
    if (!m_nastrazena || (typ != QEvent::KeyPress && typ != QEvent::KeyRelease))
        return QObject::eventFilter(objekt, udalost);
    switch (static_cast<QKeyEvent*>(udalost)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The learner has moved on on purpose: from now on the keys work as usual.
        m_nastrazena = false;
        return false;
    default:
        return true;
    }
}
