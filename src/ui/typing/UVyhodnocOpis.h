#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QGroupBox;
class PastNaKlavesy;
class QLabel;
class QPushButton;

// What the copy exercise window shows the result dialog about its finished exercise.
struct VysledekOpisu {
    std::uint8_t TypCviceni = 0;
    std::uint16_t Kriterium = 0;
    std::uint16_t CasovyLimit = 0;
    std::uint16_t Sekundy = 0;
    bool Splneno = false;
    QString PocetChyb; // the text of the window's error count
    QString Uhozy;     // the text of its speed, as the last second left it
};

// "Vyhodnocení cvičení": errors against the allowed errors, or the speed against the
// required speed, the time left in type 3, and the verdict. Keys the learner is still
// typing when it opens fall into the trap EPom on the focused OK; Enter presses OK.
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
    QPushButton* BitBtnOK;
    PastNaKlavesy* EPom;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void vytvorPrvky();
    void FormCreate(const VysledekOpisu& vysledek);
};
