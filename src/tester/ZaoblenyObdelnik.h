#pragma once

#include <QColor>
#include <QWidget>

// A rounded rectangle with a 2-pixel outline, filled with one colour: the track and the
// fill of the tester's progress bar.
class ZaoblenyObdelnik : public QWidget {
    Q_OBJECT

public:
    explicit ZaoblenyObdelnik(QWidget* rodic = nullptr);

    void nastavVypln(const QColor& barva);
    QColor vypln() const { return m_vypln; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QColor m_vypln = Qt::white;
};
