// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tester/UTestObtiz.h"

#include "core/tester/ObtiznostTestu.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"
#include "ui/tester/CiselnePole.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <tuple>

namespace {

// A number box on the row at `y`, its caption right-aligned before it.
std::pair<QLabel*, CiselnePole*> pridejPole(QWidget* rodic, const QString& popisek, int y,
                                            int minimum)
{
    // The caption runs from x 4 to 174 and the box sits at x 180, 70 wide, so both fit inside the
    // dialog's 258-pixel width.
    QLabel* lbl = popisky::popisek(rodic, popisek, QRect(4, y, 170, 29), std::nullopt,
                                   Qt::AlignRight | Qt::AlignVCenter);
    // Only the lower limit differs between boxes; both share obtiznost::Nejvyssi as their upper
    // limit.
    auto* pole = new CiselnePole(minimum, obtiznost::Nejvyssi, rodic);
    pole->setGeometry(180, y, 70, 29);
    pole->setFont(pismo(QStringLiteral("Arial"), 16, true));
    // With the box as its buddy, the caption's accessible text and any mnemonic lead to the box.
    lbl->setBuddy(pole);
    return {lbl, pole};
}

// A box keeps its text as typed unless the rule changes its value.
void pouzijPravidloOpusteni(CiselnePole& pole, int (*pravidlo)(int))
{
    const int hodnota = pole.value();
    // Comparing first keeps text like " 07" when the rule returns 7 unchanged. setValue also
    // clamps the new value.
    if (const int nova = pravidlo(hodnota); nova != hodnota)
        pole.setValue(nova);
}

} // namespace

TFormTestObtiz::TFormTestObtiz(QWidget* rodic)
    : Dialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Nastavení obtížnosti"));
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(258, 201);

    GBObtiznost = new QGroupBox(QStringLiteral("Obtížnost"), this);
    GBObtiznost->setGeometry(8, 4, 242, 56);
    // Each preset button is 38 pixels wide on a 45-pixel step, so the fifth one spans x 192 to 230
    // inside the group's 242 pixels.
    for (int i = 0; i < static_cast<int>(obtiznost::Stupne.size()); ++i) {
        BtnOtiznost[i] = new QPushButton(QString::number(i + 1), GBObtiznost);
        BtnOtiznost[i]->setGeometry(12 + i * 45, 20, 38, 26);
        // A bare digit tells a screen reader (and the pointer's tooltip) nothing.
        const QString coNastavi = QStringLiteral("Obtížnost %1: splnění od %2 úhozů za minutu, "
                                                 "ztráta %3 úhozů za chybu")
                                      .arg(i + 1)
                                      .arg(obtiznost::Stupne[i].UhozuNaSplneni)
                                      .arg(obtiznost::Stupne[i].UhozuZaChybu);
        BtnOtiznost[i]->setAccessibleName(coNastavi);
        BtnOtiznost[i]->setToolTip(coNastavi);
        // `i` is captured by value, so each button passes its own zero-based preset index.
        connect(BtnOtiznost[i], &QPushButton::clicked, this, [this, i] { BtnOtiznostClick(i); });
    }

    std::tie(lblUhozuNaSplneniPopisek, SpinEUhozuNaSplneni) =
        pridejPole(this, QStringLiteral("Minimální počet úhozů pro splnění:"), 72,
                   obtiznost::PrazdneNaSplneni);
    std::tie(lblUhozuZaChybuPopisek, SpinEUhozuZaChybu) =
        pridejPole(this, QStringLiteral("Ztráta úhozů za chybu"), 112, obtiznost::PrazdneZaChybu);

    // Qt's own buttons, so they read "OK" and "Zrušit" with their usual pictures.
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->setGeometry(8, 160, 242, 32);
    tlacitka->setCenterButtons(true);
    // Making OK the default lets Enter in either box confirm the dialog.
    BitBtn1 = tlacitka->button(QDialogButtonBox::Ok);
    BitBtn2 = tlacitka->button(QDialogButtonBox::Cancel);
    BitBtn1->setDefault(true);
    // Accepting goes through the overridden done(modalni::OK), which reads both boxes before the
    // dialog hides.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { done(modalni::OK); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &Dialog::reject);

    connect(SpinEUhozuNaSplneni, &CiselnePole::opusteni, this,
            &TFormTestObtiz::SpinEUhozuNaSplneniExit);
    connect(SpinEUhozuZaChybu, &CiselnePole::opusteni, this,
            &TFormTestObtiz::SpinEUhozuZaChybuExit);

    // Tab moves through both boxes, then OK and Cancel, then the five presets in order, and from
    // there back to the boxes.
    setTabOrder(SpinEUhozuNaSplneni, SpinEUhozuZaChybu);
    setTabOrder(SpinEUhozuZaChybu, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BtnOtiznost[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(BtnOtiznost[i], BtnOtiznost[i + 1]);
    // Focus starts in the required-speed box.
    SpinEUhozuNaSplneni->setFocus();

    vycentrujNaObrazovce(*this);
}

void TFormTestObtiz::nastav(const NastaveniTestu& nastaveni)
{
    // Values from a profile or a file that lie outside a box's range show up already clamped.
    SpinEUhozuNaSplneni->setValue(nastaveni.UhozuNaSplneni);
    SpinEUhozuZaChybu->setValue(nastaveni.UhozuZaChybu);
}

void TFormTestObtiz::done(int vysledek)
{
    // Read before the dialog hides: hiding moves the focus out of a box, and its exit rule
    // must not change a value confirmed with Enter.
    if (vysledek == modalni::OK)
        m_vysledek = obtiznost::zPoli(SpinEUhozuNaSplneni->value(), SpinEUhozuZaChybu->value());
    Dialog::done(vysledek);
}

void TFormTestObtiz::BtnOtiznostClick(int stupen)
{
    // `stupen` is the zero-based button index, so the button labelled "1" applies Stupne[0].
    const NastaveniTestu& predvolba = obtiznost::Stupne[static_cast<std::size_t>(stupen)];
    SpinEUhozuNaSplneni->setValue(predvolba.UhozuNaSplneni);
    SpinEUhozuZaChybu->setValue(predvolba.UhozuZaChybu);
}

void TFormTestObtiz::SpinEUhozuNaSplneniExit()
{
    // The exit rule runs on the signal, before CiselnePole's own range correction.
    pouzijPravidloOpusteni(*SpinEUhozuNaSplneni, obtiznost::poOpusteniNaSplneni);
}

void TFormTestObtiz::SpinEUhozuZaChybuExit()
{
    pouzijPravidloOpusteni(*SpinEUhozuZaChybu, obtiznost::poOpusteniZaChybu);
}
