// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <QWidget>

class KresbaKlavesnice;
class QLabel;

// The keyboard under the text of a typing window: a line naming the fingers for the
// next character, read by a screen reader whenever it changes, and the guide's
// keyboard with the keys of that character lit.
class KlavesnicePriPsani : public QWidget {
    Q_OBJECT

public:
    // As wide as the window's text. The drawing keeps the guide's proportions at that
    // width, or is drawn smaller (and centred) where the whole would be taller than
    // `nejvyssi`.
    KlavesnicePriPsani(int sirka, int nejvyssi, QWidget* rodic = nullptr);

    // Shows the next press for the expected Windows-1250 byte `znak` (-1 for none),
    // `stisknutaMrtva` being the key of a dead key the learner has pressed (none
    // otherwise). Costs nothing when the two are what they were.
    void ukaz(int znak, const klavesnice::Panel* stisknutaMrtva);

    QLabel* lblPrsty;
    KresbaKlavesnice* kresba;

private:
    int m_znak = -1;
    const klavesnice::Panel* m_mrtva = nullptr;
};
