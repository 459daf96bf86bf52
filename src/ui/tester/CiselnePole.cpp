// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tester/CiselnePole.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

CiselnePole::CiselnePole(int minimum, int maximum, QWidget* rodic)
    : QAbstractSpinBox(rodic), m_minimum(minimum), m_maximum(maximum)
{
    setKeyboardTracking(false);
    // The value is clamped, so a box whose range is 5 to 1000 starts out showing "5", not "0".
    setValue(0);
}

int CiselnePole::value() const
{
    bool cislo = false;
    // Surrounding spaces are ignored, and base 10 makes "010" read as 10. Text such as "abc", an
    // empty box or a number too large for int fails, and the box then reads as the minimum.
    const int hodnota = text().trimmed().toInt(&cislo, 10);
    return cislo ? hodnota : m_minimum;
}

void CiselnePole::setValue(int hodnota)
{
    lineEdit()->setText(QString::number(std::clamp(hodnota, m_minimum, m_maximum)));
}

void CiselnePole::stepBy(int kroky)
{
    // The sum is computed in qint64, so stepping up from a typed value near INT_MAX cannot
    // overflow. Example: "1500" in a box up to 1000, stepped up, becomes 1000.
    setValue(static_cast<int>(std::clamp<qint64>(qint64(value()) + kroky, m_minimum, m_maximum)));
    // Selecting the new text lets the next digits typed replace it.
    selectAll();
}

QAbstractSpinBox::StepEnabled CiselnePole::stepEnabled() const
{
    // Both arrows stay enabled even at a limit, because stepBy clamps the result anyway.
    return StepUpEnabled | StepDownEnabled;
}

void CiselnePole::focusOutEvent(QFocusEvent* udalost)
{
    // Switching to another program or opening a context menu does not leave the box.
    const bool opusteno = udalost->reason() != Qt::ActiveWindowFocusReason &&
                          udalost->reason() != Qt::PopupFocusReason;
    if (opusteno) {
        emit opusteni();
        // The value is read after the signal, so any setValue made by a connected slot is what
        // gets checked here.
        const int hodnota = value();
        // A value already in range keeps its text exactly as typed, for example " 07".
        if (hodnota < m_minimum || hodnota > m_maximum)
            setValue(hodnota);
    }
    QAbstractSpinBox::focusOutEvent(udalost);
}
