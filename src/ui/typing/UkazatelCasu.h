// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

// A bar of the time left, drawn as the style draws a progress bar. A drill's clock
// moves it several times a second; a screen reader that announced every step would
// drown the character it is to say, so the accessibility bus hears of its value at most
// once a second (and of the last value always).
class UkazatelCasu : public QWidget {
    Q_OBJECT

public:
    explicit UkazatelCasu(int maximum, QWidget* rodic = nullptr);

    int maximum() const { return m_maximum; }
    int value() const { return m_hodnota; }
    void setValue(int hodnota);

    // The least time between two reports to the accessibility bus.
    static constexpr int OdstupOznameniMs = 1000;

signals:
    // The accessibility bus has been told of `hodnota`.
    void oznameno(int hodnota);

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void oznam();

    int m_maximum;
    int m_hodnota;
    QElapsedTimer m_odOznameni;
    QTimer* m_odlozene;
};
