// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/KonecBehu.h"
#include "ui/platform/Dialog.h"

class Hlas;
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
    // Reads the page's text aloud with `hlas` once it is shown; any key stops it.
    void predcitej(Hlas& hlas);

    QPlainTextEdit* MemoInfo;
    QLabel* lblPopisekMema;
    QPlainTextEdit* MemoZkusebni;
    QPushButton* BitBtnCviceniSplneno;
    QPushButton* BitBtnNepokracovat;
    QPushButton* BitBtnZobrazKlaves;

private:
    void BitBtnZobrazKlavesClick();
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void done(int vysledek) override;
    void umlkni();

    KonecBehu m_konec = KonecBehu::Ukonceno;
    Hlas* m_hlas = nullptr;
};
