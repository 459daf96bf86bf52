// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that acts on a click and tells when the pointer comes over it and leaves, as
// the captions and swatches of the colour dialog do.
class KlikaciPopisek : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void klepnuto();
    void mysVstoupila();
    void mysOdesla();

protected:
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void enterEvent(QEnterEvent* udalost) override;
    void leaveEvent(QEvent* udalost) override;
};
