// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

// A picture that stays sharp at any screen scale. It is rendered from its SVG source for
// the scales 1, 1.5, 2 and 3 (scripts/render-pictures.sh; in the resources "name.rgb32",
// "name@1.5x.jpg", ...); the one for the screen's scale is shown, or the next larger one smoothly
// brought down to it. Its size in the window's own (logical) pixels stays the same, and it is
// chosen again when the window moves to a screen of another scale.
class ObrazekProMeritko : public QLabel {
    Q_OBJECT

public:
    // `jmeno` is the resource path without its ending (":/obrazky/psaci-stroj"); the
    // picture fills `velikost` logical pixels.
    ObrazekProMeritko(const QString& jmeno, QSize velikost, QWidget* rodic = nullptr);

    // The rendering drawn for `pomerPixelu` device pixels per logical pixel.
    static QString souborProMeritko(const QString& jmeno, qreal pomerPixelu);
    // The picture `jmeno` of `velikost` logical pixels as drawn for `pomerPixelu`: its
    // rendering for that scale, brought to the screen's pixels; null where there is none.
    static QImage vykresleni(const QString& jmeno, QSize velikost, qreal pomerPixelu);

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void nactiProMeritko(qreal pomerPixelu);

    QString m_jmeno;
    QSize m_velikost;
};
