// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vstup.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace vstup {

void klavesa(QWidget* cil, Qt::Key k, const QString& text, Qt::KeyboardModifiers modifikatory,
             quint32 scanKod, quint32 virtualniKod)
{
    // Both events carry the same text and native codes. sendEvent delivers them synchronously, so
    // the widget has handled both before this returns.
    QKeyEvent stisk(QEvent::KeyPress, k, modifikatory, scanKod, virtualniKod, 0, text);
    QApplication::sendEvent(cil, &stisk);
    QKeyEvent uvolneni(QEvent::KeyRelease, k, modifikatory, scanKod, virtualniKod, 0, text);
    QApplication::sendEvent(cil, &uvolneni);
}

void pis(QWidget* cil, const QString& text)
{
    for (QChar z : text) {
        // A letter or digit becomes the key of its upper-case code ('a' gives Qt::Key_A); anything
        // else is Key_unknown, and its text still carries the character.
        const Qt::Key k =
            z.isLetterOrNumber() ? static_cast<Qt::Key>(z.toUpper().unicode()) : Qt::Key_unknown;
        klavesa(cil, k, QString(z));
    }
}

void slozeny(QWidget* cil, const QString& text)
{
    // Only a commit string, with no preedit, as when an input method finishes a composition.
    QInputMethodEvent udalost;
    udalost.setCommitString(text);
    QApplication::sendEvent(cil, &udalost);
}

} // namespace vstup
