#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct VysledekTestu;

// The figures of a finished free test and its verdict. Keys the learner is still
// typing when it opens land in a hidden box instead of pressing OK; only Enter (OK is
// the default button) or Tab followed by a key closes it.
class TFormVyhodnocTest : public QDialog {
    Q_OBJECT

public:
    explicit TFormVyhodnocTest(QWidget* rodic = nullptr);

    // Fills every value label and the verdict.
    void vypln(const VysledekTestu& vysledek);

    void reject() override;

    QLabel* lblCasPsani;
    QLabel* lblCistychUhozZaM;
    QLabel* lblChybovost;
    QLabel* lblHrubychUhozZaM;
    QLabel* lblCelkHrubUhoz;
    QLabel* lblCelkNapsaUhoz;
    QLabel* lblKonecnyPocetChyb;
    QLabel* lblKolikUhozuZaChybu;
    QLabel* lblVysledekVyhodnoceni;
    QPushButton* BitBtnOk;
    QLineEdit* EPom;

protected:
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QLabel* pridejRadek(int y, const QString& popisek, const QString& jednotka = {},
                        int sirkaHodnoty = 0);
    void FormActivate();
    void EPomExit();
};
