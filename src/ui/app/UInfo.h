// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "Info": what the program is and who made it, over a picture of a keyboard. It has no
// buttons; Esc or the close box closes it.
class TFormInfo : public QDialog {
    Q_OBJECT

public:
    explicit TFormInfo(QWidget* rodic = nullptr);

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
};
