#pragma once

#include <QLabel>
#include <QString>

// A picture drawn from its SVG source for the screen it is on: at a scale of 1.5, 2 or 3
// it has as many pixels as the screen gives it, so it stays sharp, while its size in
// the window's own (logical) pixels stays the same. Drawn again only when the screen's
// scale changes.
class ObrazekSvg : public QLabel {
    Q_OBJECT

public:
    // `svg` is a resource path; the picture fills `velikost` logical pixels.
    ObrazekSvg(const QString& svg, QSize velikost, QWidget* rodic = nullptr);

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void vykresli(qreal pomerPixelu);

    QString m_svg;
    QSize m_velikost;
};
