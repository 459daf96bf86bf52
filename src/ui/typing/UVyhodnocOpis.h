#pragma once

#include "core/typing/StavOpisu.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Vyhodnocení cvičení": errors against the allowed errors, or the speed against the
// required speed, the time left in type 3, and the verdict. Keys the learner is still
// typing when it opens fall into the hidden box EPom; Enter still presses OK.
class TFormVyhodnocOpis : public QDialog {
    Q_OBJECT

public:
    explicit TFormVyhodnocOpis(const VysledekOpisu& vysledek, QWidget* rodic = nullptr);

    QGroupBox* GBChyby;
    QLabel* lblVyhodChyby;
    QGroupBox* GBUhozy;
    QLabel* lblVyhodUhozy;
    QLabel* lblVyhodCas;
    QLabel* lblVysledekVyhodnoceni;
    QLineEdit* EPom;
    QPushButton* BitBtnOK;

protected:
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void vytvorPrvky();
    void FormCreate(const VysledekOpisu& vysledek);
};
