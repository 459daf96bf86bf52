// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with rounded corners and a 2 px outline, the bars of the time and
// progress displays; a bar's length is the widget's width.
class ZaoblenyObdelnik : public QWidget {
    Q_OBJECT

public:
    ZaoblenyObdelnik(QColor vypln, QWidget* rodic = nullptr);

    void nastavVypln(QColor vypln);
    QColor vypln() const { return m_vypln; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QColor m_vypln;
};
