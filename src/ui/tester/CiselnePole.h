// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// A number box with up and down arrows that never refuses what is typed: its value is
// its text read as a decimal integer, or the minimum when the text is no integer, and a
// value outside the range is brought to the nearest limit only when the box is left.
// (QSpinBox would refuse "1500" in a box up to 1000 while it is being typed.)
class CiselnePole : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)

public:
    CiselnePole(int minimum, int maximum, QWidget* rodic = nullptr);

    int value() const;
    // Writes the value brought into the range.
    void setValue(int hodnota);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    void stepBy(int kroky) override;

signals:
    // The focus moves to another control of the window; the range correction follows.
    void opusteni();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    int m_minimum;
    int m_maximum;
};
