// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <utility>

class QPushButton;

// A modal window of the program. exec() hands back the modal results of
// ModalniVysledek.h, and Escape and the close box cancel (modalni::Zrusit), as in every
// dialog the course and the windows have always used.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(QWidget* rodic = nullptr, Qt::WindowFlags priznaky = {});

    void reject() override;

protected:
    // The OK and Cancel buttons (in this order) at their places, with Qt's usual
    // pictures: OK closes with modalni::OK, Cancel cancels.
    std::pair<QPushButton*, QPushButton*>
    pridejOkZrusit(const QRect& mistoOk, const QRect& mistoZrusit,
                   const QString& textOk = QStringLiteral("OK"),
                   const QString& textZrusit = QStringLiteral("Zrušit"));
};
