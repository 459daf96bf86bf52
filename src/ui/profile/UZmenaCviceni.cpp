// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/UZmenaCviceni.h"

#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <tuple>

// The Interakce is kept only for the beep at a refused key.
SpinCislaCviceni::SpinCislaCviceni(Interakce& interakce, QWidget* rodic)
    : QSpinBox(rodic), m_interakce(interakce)
{
}

// The separator is the first character of the box's locale's decimal point, for example "," in a
// Czech locale.
bool SpinCislaCviceni::jePovolenyZnak(QChar znak) const
{
    return (znak >= u'0' && znak <= u'9') || znak == u'+' || znak == u'-' ||
           znak == locale().decimalPoint().front();
}

// Any text made only of allowed characters is Acceptable while it is typed, so "99" passes in a
// box from 1 to 40, and so does empty text.
QValidator::State SpinCislaCviceni::validate(QString& text, int&) const
{
    return std::all_of(text.begin(), text.end(), [this](QChar z) { return jePovolenyZnak(z); })
               ? QValidator::Acceptable
               : QValidator::Invalid;
}

// "99" in a box from 1 to 40 gives 99 here, which the box then corrects to 40. "", "+" or "3,5"
// are not whole numbers and give the minimum. A value beyond int is first clamped to the int
// range.
int SpinCislaCviceni::valueFromText(const QString& text) const
{
    // Taken whole, then brought into the bounds by the box itself.
    bool cislo = false;
    const qlonglong hodnota = text.toLongLong(&cislo, 10);
    if (!cislo)
        return minimum();
    return static_cast<int>(std::clamp<qlonglong>(hodnota, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void SpinCislaCviceni::keyPressEvent(QKeyEvent* udalost)
{
    const QString text = udalost->text();
    // Only a single printable character that is not allowed, typed without Ctrl or Alt, is
    // refused. Backspace, the arrows and shortcuts such as Ctrl+A reach the box.
    if (text.size() == 1 && text[0].isPrint() && !jePovolenyZnak(text[0]) &&
        !(udalost->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_interakce.pipni();
        return;
    }
    QSpinBox::keyPressEvent(udalost);
}

TFormZmenaCviceni::TFormZmenaCviceni(Interakce& interakce, QWidget* rodic) : Dialog(rodic)
{
    setWindowTitle(QStringLiteral("Změna cvičení"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(172, 89);

    lblPopisekCisloCviceni = new QLabel(QStringLiteral("Přesun na cvičení:"), this);
    lblPopisekCisloCviceni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPopisekCisloCviceni->adjustSize();
    lblPopisekCisloCviceni->move(8, 17);

    SpinENoveCisloCviceni = new SpinCislaCviceni(interakce, this);
    SpinENoveCisloCviceni->setGeometry(104, 11, 65, 29);
    SpinENoveCisloCviceni->setFont(pismo(QStringLiteral("Arial"), 16, true));
    // An out-of-range value goes to the nearer bound instead of returning to the previous value.
    SpinENoveCisloCviceni->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    lblPopisekCisloCviceni->setBuddy(SpinENoveCisloCviceni);

    std::tie(BitBtn1, BitBtn2) = pridejOkZrusit({8, 53, 83, 31}, {104, 53, 63, 31});
    // OK is the default button, so Enter in the number box confirms.
    BitBtn1->setDefault(true);

    SpinENoveCisloCviceni->setFocus();

    vycentrujNaObrazovce(*this);
}

void TFormZmenaCviceni::nastavRozsah(std::uint32_t pocetCviceni, std::int32_t cisloCviceni)
{
    // With 0 exercises the upper bound is 1; a count above int's range is capped at its maximum.
    const int nejvyssi = static_cast<int>(std::clamp<std::uint32_t>(
        pocetCviceni, 1, static_cast<std::uint32_t>(std::numeric_limits<int>::max())));
    SpinENoveCisloCviceni->setRange(1, nejvyssi);
    // setValue brings the number into the bounds: with 5 exercises and cisloCviceni 6 after a
    // completed course, the box shows 5.
    SpinENoveCisloCviceni->setValue(cisloCviceni);
}

void TFormZmenaCviceni::done(int vysledek)
{
    // interpretText turns the typed text into the value, so "99" typed in a box from 1 to 40 and
    // confirmed with Enter gives 40. On Cancel the typed text is ignored.
    if (vysledek == modalni::OK)
        SpinENoveCisloCviceni->interpretText();
    Dialog::done(vysledek);
}
