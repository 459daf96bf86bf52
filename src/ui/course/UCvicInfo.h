// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/KonecBehu.h"
#include "ui/platform/Dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The information page, the exercise of type 0: a text of the course to read, a box to
// try typing freely, and the keyboard guide. "Pokračovat" passes the exercise (OK),
// "Ukončit cvičení", Esc or the close box end the run (Cancel).
class TFormCvicInfo : public Dialog {
    Q_OBJECT

public:
    explicit TFormCvicInfo(QWidget* rodic = nullptr);

    // The record's text, Windows-1250 with CR LF line breaks.
    void nastavText(const QByteArray& textCviceni);
    // Splneno once "Pokračovat" was pressed; the page ended any other way is Ukonceno.
    KonecBehu konec() const { return m_konec; }

    QPlainTextEdit* MemoInfo;
    QLabel* lblPopisekMema;
    QPlainTextEdit* MemoZkusebni;
    QPushButton* BitBtnCviceniSplneno;
    QPushButton* BitBtnNepokracovat;
    QPushButton* BitBtnZobrazKlaves;

private:
    void BitBtnZobrazKlavesClick();
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    KonecBehu m_konec = KonecBehu::Ukonceno;
};
