// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <QFrame>
#include <QRegion>

// One key of the drawn keyboard: a raised panel with the legends of a Czech keycap, idle
// or lit while the key is held. A screen reader gets the key's name and whether it is
// held.
class KlavesovyPanel : public QFrame {
    Q_OBJECT

public:
    KlavesovyPanel(const klavesnice::Panel& panel, QWidget* rodic);

    const klavesnice::Panel& panel() const { return m_panel; }
    // What the key covers, relative to its top left corner: a rectangle, or the L of
    // the two-row Enter.
    static QRegion tvar(const klavesnice::Panel& panel);

    void nastavStisknuty(bool stisknuty);
    QColor barva() const;

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void pridejPopisky();

    const klavesnice::Panel& m_panel;
};
