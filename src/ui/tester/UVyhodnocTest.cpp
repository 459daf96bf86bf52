// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tester/UVyhodnocTest.h"

#include "core/tester/VysledekTestu.h"
#include "core/typing/Chybovost.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/PastNaKlavesy.h"
#include "ui/platform/Pisma.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

namespace {

// The dialog opens with the Splneno verdict in Zelena; vypln switches to Nesplneno only when the
// result says the test failed.
const QString Splneno = QStringLiteral("Test byl úspěšně splněn.");
const QString Nesplneno = QStringLiteral("Test byl neúspěšný");
// Colour values handed to nastavBarvuTextu for the verdict label: Zelena at construction, Cervena
// only for a failed test.
constexpr std::uint32_t Zelena = 0x008000;
constexpr std::uint32_t Cervena = 0x0000FF;

// Captions are right-aligned in the first 214 px, and values start at 222, leaving an 8 px gap.
// Rows are 22 high and placed 24 px apart by the constructor.
constexpr int SirkaPopisku = 214;
constexpr int ZacatekHodnot = 222;
constexpr int VyskaRadku = 22;

// A sunken rule from x 8 to x 304, leaving an 8 px margin on each side of the 312-wide dialog; it
// separates groups of rows.
void pridejCaru(QWidget* rodic, int y)
{
    auto* cara = new QFrame(rodic);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    cara->setGeometry(8, y, 296, 4);
}

} // namespace

TFormVyhodnocTest::TFormVyhodnocTest(QWidget* rodic)
    : Dialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Vyhodnocení testu"));
    setFont(pismo(QStringLiteral("Arial"), 16));
    // The size and the screen position are both fixed, so the layout below uses absolute
    // coordinates.
    setFixedSize(312, 331);
    move(397, 184);

    // Rows go down at y 8, 32 and 56, then a rule at 84, rows at 94 to 142, a rule at 170, and
    // rows at 180 and 204. A value width of 36 leaves room for the unit at x 222 + 36 + 4 = 262.
    lblCasPsani = pridejRadek(8, QStringLiteral("Celkový čas:"), QStringLiteral("s"), 36);
    lblCistychUhozZaM = pridejRadek(32, QStringLiteral("Čistých úhozů za minutu:"));
    lblChybovost = pridejRadek(56, QStringLiteral("Chybovost:"), QStringLiteral("%"), 49);
    pridejCaru(this, 84);
    lblHrubychUhozZaM = pridejRadek(94, QStringLiteral("Hrubých úhozů za minutu:"));
    lblCelkHrubUhoz = pridejRadek(118, QStringLiteral("Celkový počet úhozů:"));
    lblCelkNapsaUhoz = pridejRadek(142, QStringLiteral("Celkový počet čistých úhozů:"));
    pridejCaru(this, 170);
    lblKonecnyPocetChyb = pridejRadek(180, QStringLiteral("Počet chyb:"));
    lblKolikUhozuZaChybu = pridejRadek(204, QStringLiteral("Za chybu se odečítá:"));

    lblVysledekVyhodnoceni = new QLabel(Splneno, this);
    lblVysledekVyhodnoceni->setGeometry(0, 234, 313, 35);
    lblVysledekVyhodnoceni->setAlignment(Qt::AlignCenter);
    lblVysledekVyhodnoceni->setFont(pismo(QStringLiteral("Comic Sans MS"), 24, true));
    nastavBarvuTextu(*lblVysledekVyhodnoceni, Zelena);

    BitBtnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    BitBtnOk->setGeometry(106, 284, 100, 32);
    BitBtnOk->setDefault(true);
    // The OK button carries the verdict as its accessible description, so a screen reader
    // announces it together with the focused button.
    BitBtnOk->setAccessibleDescription(Splneno);
    EPom = new PastNaKlavesy(*BitBtnOk);
    // Closing through OK ends the dialog with modalni::OK as its result code.
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { done(modalni::OK); });
}

// With sirkaHodnoty 0, the value spans x 222 to 312 (90 px), is left-aligned and has no unit. With
// 36, it is centred in 36 px and the unit label sits at x 262.
QLabel* TFormVyhodnocTest::pridejRadek(int y, const QString& popisek, const QString& jednotka,
                                       int sirkaHodnoty)
{
    auto* stitekPopisku = new QLabel(popisek, this);
    stitekPopisku->setGeometry(0, y, SirkaPopisku, VyskaRadku);
    stitekPopisku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The placeholder text stays until vypln writes the real figure.
    auto* hodnota = new QLabel(QStringLiteral("9999"), this);
    hodnota->setFont(pismo(QStringLiteral("Arial"), 16, true));
    const int sirka = sirkaHodnoty ? sirkaHodnoty : 312 - ZacatekHodnot;
    hodnota->setGeometry(ZacatekHodnot, y, sirka, VyskaRadku);
    hodnota->setAlignment((sirkaHodnoty ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // The caption becomes the value's accessible description, tying the number to its meaning for
    // a screen reader.
    hodnota->setAccessibleDescription(popisek);

    if (!jednotka.isEmpty()) {
        auto* stitekJednotky = new QLabel(jednotka, this);
        stitekJednotky->setGeometry(ZacatekHodnot + sirka + 4, y, 30, VyskaRadku);
    }
    return hodnota;
}

void TFormVyhodnocTest::vypln(const VysledekTestu& v)
{
    lblKonecnyPocetChyb->setText(QString::number(v.PocetChyb));
    lblKolikUhozuZaChybu->setText(QString::number(v.UhozuZaChybu));
    lblCasPsani->setText(QString::number(v.Sekundy));
    lblCelkNapsaUhoz->setText(QString::number(v.CisteUhozy));
    lblCelkHrubUhoz->setText(QString::number(v.HrubeUhozy));
    lblCistychUhozZaM->setText(QString::number(v.CisteZaMinutu));
    lblHrubychUhozZaM->setText(QString::number(v.HrubeZaMinutu));
    // The error rate comes in hundredths and is formatted with the current QLocale's decimal
    // point.
    lblChybovost->setText(formatChybovosti(v.ChybovostSetiny, QLocale().decimalPoint()));
    if (!v.Splneno) {
        lblVysledekVyhodnoceni->setText(Nesplneno);
        nastavBarvuTextu(*lblVysledekVyhodnoceni, Cervena);
        BitBtnOk->setAccessibleDescription(Nesplneno);
    }
}

// Only a bare Escape is swallowed. Escape with a modifier, Enter (which presses the default OK)
// and every other key go on to QDialog's own handling.
void TFormVyhodnocTest::keyPressEvent(QKeyEvent* udalost)
{
    // OK is no Cancel button: Escape, like any other key, does not close the dialog.
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(udalost);
}

// Every window activation runs FormActivate before the default handling.
bool TFormVyhodnocTest::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(udalost);
}

// OK takes the focus only while the trap reports itself armed; otherwise activation leaves the
// focus where it is.
void TFormVyhodnocTest::FormActivate()
{
    // The focus starts on OK, where a screen reader hears the verdict with the button.
    if (EPom->jeNastrazena())
        BitBtnOk->setFocus();
}
