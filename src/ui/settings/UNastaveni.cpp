// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/UNastaveni.h"

#include "ui/platform/Barvy.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/settings/KlikaciPopisek.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <tuple>

namespace {

// The sample has fourteen characters, and the ranges below cover them end to end: 0–1 "Uk", 2–4
// "ázk", 5–13 "ový_text.". Changing the text means changing those ranges as well.
const QString UkazkovyText = QStringLiteral("Ukázkový_text.");

// The sample's characters by what they stand for: typed after an error, typed correctly,
// not typed yet.
constexpr int ZacatekChybnych = 0, DelkaChybnych = 2;
constexpr int ZacatekSpravnych = 2, DelkaSpravnych = 3;
constexpr int ZacatekPisma = 5, DelkaPisma = 9;

// A swatch's colour lives only in the Window role of its palette. barvy(), obarviZnaky and
// ukazPozadi all read it back from there, so the palettes are the dialog's working copy.
QColor barvaVzorku(const QLabel* vzorek)
{
    return vzorek->palette().color(QPalette::Window);
}

// The label's own palette is changed; vytvorRadek turns on autoFillBackground, so the Window role
// paints the whole swatch.
void nastavVzorek(QLabel* vzorek, const QColor& barva)
{
    QPalette paleta = vzorek->palette();
    paleta.setColor(QPalette::Window, barva);
    vzorek->setPalette(paleta);
    // A swatch has no text; a screen reader reads its colour here.
    vzorek->setAccessibleDescription(QStringLiteral("červená %1, zelená %2, modrá %3")
                                         .arg(barva.red())
                                         .arg(barva.green())
                                         .arg(barva.blue()));
}

// The line spans x 8 to 265, which is the right edge of the row buttons (218 + 47).
QFrame* vodorovnaCara(QWidget* rodic, int y)
{
    auto* cara = new QFrame(rodic);
    cara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    cara->setGeometry(8, y, 257, 2);
    return cara;
}

} // namespace

TFormNastaveni::TFormNastaveni(Interakce& interakce, QWidget* rodic)
    : Dialog(rodic), m_interakce(interakce)
{
    setWindowTitle(QStringLiteral("Nastavení barev"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(469, 212);
    vytvorOvladace();
    // The swatches start from a default SadaBarev and keep it until NactiBarvyDoDialogu replaces
    // it; vytvorOvladace must already have run, or the swatch pointers would not exist yet.
    nactiSaduDoVzorku(SadaBarev{});
    vycentrujNaObrazovce(*this);
}

// `ceho` names the row's colour after "barva" ("písma"): five "Nastavte" buttons and five
// swatches without text would all sound alike to a screen reader.
void TFormNastaveni::vytvorRadek(int y, const QString& popis, const QString& ceho,
                                 KlikaciPopisek*& popisek, KlikaciPopisek*& vzorek,
                                 QPushButton*& tlacitko, void (TFormNastaveni::*priKlepnuti)())
{
    popisek = new KlikaciPopisek(popis, GBBarvy);
    popisek->adjustSize();
    // Right-aligns the caption at x 132 and centres it vertically on the 25-pixel row. For
    // example, a caption 17 pixels high on the row at y 60 lands at 60 + (25 − 17) / 2 = 64.
    popisek->move(132 - popisek->width(), y + (25 - popisek->height()) / 2);

    auto* ramecek = new QFrame(GBBarvy);
    ramecek->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramecek->setGeometry(137, y, 75, 25);
    // The swatch fills the frame's contentsRect, so the raised bevel stays visible around the
    // colour.
    vzorek = new KlikaciPopisek(ramecek);
    vzorek->setAutoFillBackground(true);
    vzorek->setGeometry(ramecek->contentsRect());
    vzorek->setAccessibleName(QStringLiteral("Barva ") + ceho);

    tlacitko = new QPushButton(QStringLiteral("Nastavte"), GBBarvy);
    tlacitko->setGeometry(218, y + 3, 47, 19);
    tlacitko->setAccessibleName(QStringLiteral("Nastavit barvu ") + ceho);

    // The caption, the swatch and the button all call the same handler, so clicking any of the
    // three picks the row's colour.
    connect(popisek, &KlikaciPopisek::klepnuto, this, priKlepnuti);
    connect(vzorek, &KlikaciPopisek::klepnuto, this, priKlepnuti);
    connect(tlacitko, &QPushButton::clicked, this, priKlepnuti);
}

void TFormNastaveni::vytvorOvladace()
{
    GBBarvy = new QGroupBox(QStringLiteral("Barvy"), this);
    GBBarvy->setGeometry(8, 4, 273, 204);
    vytvorRadek(17, QStringLiteral("Písmena:"), QStringLiteral("písma"), lblBarvaPismaPopisek,
                lblBarvaPisma, Button1, &TFormNastaveni::lblBarvaPismaClick);
    // Rows sit at y 17, 60, 93, 136 and 170. The lines at 49 and 126 divide the rows into three
    // groups: the letters, then the correct and wrong letters, then the two backgrounds.
    vodorovnaCara(GBBarvy, 49);
    vytvorRadek(60, QStringLiteral("Správně opsaná písmena:"),
                QStringLiteral("správně opsaných písmen"), lblBarvaSpravnychZnakuPopisek,
                lblBarvaSpravnychZnaku, Button2, &TFormNastaveni::lblBarvaSpravnychZnakuClick);
    vytvorRadek(93, QStringLiteral("Chybně opsaná písmena:"),
                QStringLiteral("chybně opsaných písmen"), lblBarvaSpatnychZnakuPopisek,
                lblBarvaSpatnychZnaku, Button3, &TFormNastaveni::lblBarvaSpatnychZnakuClick);
    vodorovnaCara(GBBarvy, 126);
    vytvorRadek(136, QStringLiteral("Pozadí:"), QStringLiteral("pozadí"), lblBarvaPozadiPopisek,
                lblBarvaPozadi, Button4, &TFormNastaveni::lblBarvaPozadiClick);
    vytvorRadek(170, QStringLiteral("Pozadí při chybě:"), QStringLiteral("pozadí při chybě"),
                lblBarvaPozPriChybePopisek, lblBarvaPozPriChybe, Button5,
                &TFormNastaveni::lblBarvaPozPriChybeClick);

    // Only the error-background row's caption and swatch report the pointer. Entering either one
    // shows the error background in the sample, and leaving shows the normal one again.
    for (KlikaciPopisek* radekChyby : {lblBarvaPozPriChybePopisek, lblBarvaPozPriChybe}) {
        connect(radekChyby, &KlikaciPopisek::mysVstoupila, this, [this] { mysNaRadkuChyby(true); });
        connect(radekChyby, &KlikaciPopisek::mysOdesla, this, [this] { mysNaRadkuChyby(false); });
    }
    // Button5 has no pointer signals; eventFilter watches its focus instead, so keyboard users
    // also see the error background.
    Button5->installEventFilter(this);

    RichEdit = new QTextEdit(this);
    RichEdit->setGeometry(288, 11, 178, 73);
    RichEdit->setFont(pismo(QStringLiteral("Courier New"), 20, true));
    RichEdit->setPlainText(UkazkovyText);
    // The sample is disabled, so it cannot be focused or edited; its colours change only through
    // obarviZnaky and ukazPozadi.
    RichEdit->setEnabled(false);
    RichEdit->setAccessibleName(QStringLiteral("Ukázka barev"));

    std::tie(BitBtnOK, BitBtnCancel) = pridejOkZrusit(
        {294, 100, 162, 41}, {294, 148, 162, 25}, QStringLiteral("OK"), QStringLiteral("Zrušit"));
    BitBtnOK->setDefault(true);
    BtnStandBarvy = new QPushButton(QStringLiteral("Standardní barvy"), this);
    BtnStandBarvy->setGeometry(294, 180, 162, 25);

    connect(BtnStandBarvy, &QPushButton::clicked, this, &TFormNastaveni::BtnStandBarvyClick);
}

// Only the swatches change here. The sample keeps its old colours until FormActivate runs, on show
// or after BtnStandBarvyClick.
void TFormNastaveni::nactiSaduDoVzorku(const SadaBarev& barvy)
{
    nastavVzorek(lblBarvaPisma, barvaZProfilu(barvy.BarvaPisma));
    nastavVzorek(lblBarvaSpravnychZnaku, barvaZProfilu(barvy.BarvaSpravnych));
    nastavVzorek(lblBarvaSpatnychZnaku, barvaZProfilu(barvy.BarvaChybnych));
    nastavVzorek(lblBarvaPozadi, barvaZProfilu(barvy.BarvaPozadi));
    nastavVzorek(lblBarvaPozPriChybe, barvaZProfilu(barvy.BarvaPozadiPriChybe));
}

// Each colour is read back from a swatch's palette and converted with barvaDoProfilu, so the
// result is exactly what the learner sees.
SadaBarev TFormNastaveni::barvy() const
{
    SadaBarev barvy;
    barvy.BarvaPisma = barvaDoProfilu(barvaVzorku(lblBarvaPisma));
    barvy.BarvaSpravnych = barvaDoProfilu(barvaVzorku(lblBarvaSpravnychZnaku));
    barvy.BarvaChybnych = barvaDoProfilu(barvaVzorku(lblBarvaSpatnychZnaku));
    barvy.BarvaPozadi = barvaDoProfilu(barvaVzorku(lblBarvaPozadi));
    barvy.BarvaPozadiPriChybe = barvaDoProfilu(barvaVzorku(lblBarvaPozPriChybe));
    return barvy;
}

// Whatever the learner has changed in the swatches before this call is overwritten.
void TFormNastaveni::NactiBarvyDoDialogu(const QString& souborUzivatele)
{
    nactiSaduDoVzorku(profily::nactiBarvy(souborUzivatele));
}

// Writes whatever barvy() returns, whether or not anything changed.
void TFormNastaveni::UlozBarvyZDialogu(const QString& souborUzivatele) const
{
    profily::zapisBarvy(souborUzivatele, barvy());
}

void TFormNastaveni::NastavBarvu(QLabel* vzorek)
{
    // The picker opens on m_posledniBarva, not on this swatch's colour. If it is cancelled (empty
    // optional), neither the swatch nor m_posledniBarva changes.
    if (const std::optional<QColor> barva = m_interakce.vyberBarvu(this, m_posledniBarva)) {
        m_posledniBarva = *barva;
        nastavVzorek(vzorek, *barva);
    }
}

// Merges only the foreground colour into the characters from zacatek up to zacatek + delka,
// leaving their other formatting alone. For example, (5, 9) selects positions 5 to 13,
// "ový_text.".
void TFormNastaveni::obarviZnaky(int zacatek, int delka, const QLabel* vzorek)
{
    QTextCursor kurzor(RichEdit->document());
    kurzor.setPosition(zacatek);
    kurzor.setPosition(zacatek + delka, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(barvaVzorku(vzorek));
    kurzor.mergeCharFormat(format);
}

void TFormNastaveni::ukazPozadi()
{
    // Either the pointer or the focus on the error row is enough. The normal background shows only
    // when both flags are false.
    const bool priChybe = m_mysNaRadkuChyby || m_fokusNaRadkuChyby;
    QPalette paleta = RichEdit->palette();
    paleta.setColor(QPalette::Base, barvaVzorku(priChybe ? lblBarvaPozPriChybe : lblBarvaPozadi));
    RichEdit->setPalette(paleta);
    // A screen reader learns from the description which of the two backgrounds the sample shows.
    RichEdit->setAccessibleDescription(priChybe ? QStringLiteral("Pozadí při chybě")
                                                : QStringLiteral("Pozadí"));
}

void TFormNastaveni::mysNaRadkuChyby(bool je)
{
    m_mysNaRadkuChyby = je;
    ukazPozadi();
}

void TFormNastaveni::lblBarvaPismaClick()
{
    NastavBarvu(lblBarvaPisma);
    // Recolours the range from the swatch even when the picker was cancelled; the swatch then
    // still has its old colour.
    obarviZnaky(ZacatekPisma, DelkaPisma, lblBarvaPisma);
}

void TFormNastaveni::lblBarvaSpravnychZnakuClick()
{
    NastavBarvu(lblBarvaSpravnychZnaku);
    obarviZnaky(ZacatekSpravnych, DelkaSpravnych, lblBarvaSpravnychZnaku);
}

void TFormNastaveni::lblBarvaSpatnychZnakuClick()
{
    NastavBarvu(lblBarvaSpatnychZnaku);
    obarviZnaky(ZacatekChybnych, DelkaChybnych, lblBarvaSpatnychZnaku);
}

void TFormNastaveni::lblBarvaPozadiClick()
{
    NastavBarvu(lblBarvaPozadi);
    // The new normal background shows at once only if the pointer and the focus are both off the
    // error row; otherwise the error background stays.
    ukazPozadi();
}

void TFormNastaveni::lblBarvaPozPriChybeClick()
{
    // The new error background shows the next time the pointer or the focus comes to
    // the row.
    NastavBarvu(lblBarvaPozPriChybe);
}

void TFormNastaveni::FormActivate()
{
    // Recolours all three ranges and the background from the swatches. This is needed after any
    // change made to the swatches as a whole, because such a change does not touch the sample.
    obarviZnaky(ZacatekPisma, DelkaPisma, lblBarvaPisma);
    obarviZnaky(ZacatekSpravnych, DelkaSpravnych, lblBarvaSpravnychZnaku);
    obarviZnaky(ZacatekChybnych, DelkaChybnych, lblBarvaSpatnychZnaku);
    ukazPozadi();
}

void TFormNastaveni::BtnStandBarvyClick()
{
    // The defaults go only into the swatches and the sample; the profile stays untouched until
    // UlozBarvyZDialogu.
    nactiSaduDoVzorku(SadaBarev{});
    FormActivate();
}

bool TFormNastaveni::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The focus coming to or leaving Button5 counts like the pointer; the whole dialog
    // losing the focus to another window (the colour picker) does not.
    if (objekt == Button5 &&
        (udalost->type() == QEvent::FocusIn || udalost->type() == QEvent::FocusOut)) {
        // The cast is valid because only FocusIn and FocusOut events reach it, and both are
        // QFocusEvent.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(udalost)->reason();
        // Focus that comes back with one of these reasons does not change the flag either, so its
        // value from before the picker opened still holds.
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason) {
            m_fokusNaRadkuChyby = udalost->type() == QEvent::FocusIn;
            ukazPozadi();
        }
    }
    // The filter never consumes an event: Button5 still gets its focus events as usual.
    return QDialog::eventFilter(objekt, udalost);
}

void TFormNastaveni::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    // Runs after the base class on every show, so the sample matches whatever swatches were loaded
    // before the dialog opened.
    FormActivate();
}
