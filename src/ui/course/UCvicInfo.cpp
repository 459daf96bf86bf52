// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/course/UCvicInfo.h"

#include "core/platform/Cp1250.h"
#include "ui/keyboard/UKlavesnice.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/speech/Hlas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

const QString Arial = QStringLiteral("Arial");
const QString CourierNew = QStringLiteral("Courier New");

} // namespace

// The page is built with fixed geometry: the course text on top, the practice box below it and
// three buttons along the bottom. The practice box takes the focus, so the learner can type at
// once.
TFormCvicInfo::TFormCvicInfo(QWidget* rodic) : Dialog(rodic)
{
    setWindowTitle(QStringLiteral("Ťukal - Cvičení"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(632, 453);

    MemoInfo = new QPlainTextEdit(this);
    MemoInfo->setGeometry(0, 0, 632, 263);
    MemoInfo->setFont(pismo(CourierNew, 16));
    MemoInfo->setReadOnly(true);
    // The scroll bar stays shown even for short texts, so the width the text wraps in never
    // changes when the bar would otherwise appear or vanish.
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoInfo->setAccessibleName(QStringLiteral("Text cvičení"));

    lblPopisekMema = new QLabel(QStringLiteral("Zde si můžete vyzkoušet psaní:"), this);
    lblPopisekMema->setFont(pismo(Arial, 13));
    lblPopisekMema->move(8, 267);
    lblPopisekMema->adjustSize();

    MemoZkusebni = new QPlainTextEdit(this);
    MemoZkusebni->setGeometry(0, 288, 632, 121);
    MemoZkusebni->setFont(pismo(CourierNew, 20, true));
    // Tab moves the focus on instead of inserting a tab character; without this the tab order set
    // below could not be left from the practice box by keyboard.
    MemoZkusebni->setTabChangesFocus(true);
    lblPopisekMema->setBuddy(MemoZkusebni);
    // Esc belongs to the practice box while one types there; elsewhere it ends the page.
    MemoZkusebni->installEventFilter(this);

    BitBtnCviceniSplneno = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                           QStringLiteral("&Pokračovat"), this);
    BitBtnCviceniSplneno->setGeometry(0, 416, 185, 33);
    BitBtnCviceniSplneno->setFont(pismo(QStringLiteral("Times New Roman"), 21, true));
    // As the default button, Enter pressed on the buttons presses Pokračovat; inside the practice
    // box Enter still starts a new line.
    BitBtnCviceniSplneno->setDefault(true);
    BitBtnCviceniSplneno->setToolTip(QStringLiteral("Uzná toto cvičení za zvládnuté"));

    BitBtnNepokracovat = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                         QStringLiteral("&Ukončit cvičení"), this);
    BitBtnNepokracovat->setGeometry(240, 416, 169, 33);
    BitBtnNepokracovat->setFont(pismo(Arial, 13));
    BitBtnNepokracovat->setToolTip(QStringLiteral("Cvičení neuzná a nebudete pokračovat dál"));

    BitBtnZobrazKlaves = new QPushButton(QStringLiteral("Zobrazit &klávesnici"), this);
    BitBtnZobrazKlaves->setGeometry(464, 416, 145, 33);
    BitBtnZobrazKlaves->setFont(pismo(Arial, 13));

    setTabOrder(MemoZkusebni, BitBtnCviceniSplneno);
    setTabOrder(BitBtnCviceniSplneno, BitBtnNepokracovat);
    setTabOrder(BitBtnNepokracovat, BitBtnZobrazKlaves);
    setTabOrder(BitBtnZobrazKlaves, MemoInfo);
    MemoZkusebni->setFocus();

    // This is the only place that sets Splneno; every other way out leaves m_konec at its initial
    // Ukonceno.
    connect(BitBtnCviceniSplneno, &QPushButton::clicked, this, [this] {
        m_konec = KonecBehu::Splneno;
        done(modalni::OK);
    });
    // QDialog::reject ends in the virtual done, so this path also goes through the override below
    // and silences the voice.
    connect(BitBtnNepokracovat, &QPushButton::clicked, this, &Dialog::reject);
    connect(BitBtnZobrazKlaves, &QPushButton::clicked, this,
            &TFormCvicInfo::BitBtnZobrazKlavesClick);

    vycentrujNaObrazovce(*this);
}

// The text is converted from Windows-1250, then each CR LF is turned into a single LF, so every
// record line becomes one line in the box.
void TFormCvicInfo::nastavText(const QByteArray& textCviceni)
{
    QString text = cp1250::naUnicode(textCviceni);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    MemoInfo->setPlainText(text);
}

void TFormCvicInfo::BitBtnZobrazKlavesClick()
{
    // The keyboard window is modal over this page and is destroyed as soon as it closes.
    TFormKlavesnice klavesnice(this);
    klavesnice.exec();
}

// The filter reaches only children that exist at this call, so predcitej must follow the
// constructor. Every key press on any of them then silences the voice.
void TFormCvicInfo::predcitej(Hlas& hlas)
{
    m_hlas = &hlas;
    // The key goes to whichever control has the focus.
    for (QWidget* prvek : findChildren<QWidget*>())
        prvek->installEventFilter(this);
}

// Speech starts only after the base showEvent has run. simplified() folds line breaks and runs of
// spaces into single spaces, so the text is read as one flowing passage.
void TFormCvicInfo::showEvent(QShowEvent* udalost)
{
    Dialog::showEvent(udalost);
    if (m_hlas)
        m_hlas->rekni(MemoInfo->toPlainText().simplified());
}

// Clearing m_hlas makes further calls do nothing and keeps a later showEvent from speaking again:
// once a key has silenced the page, it stays silent.
void TFormCvicInfo::umlkni()
{
    if (m_hlas)
        m_hlas->zastav();
    m_hlas = nullptr;
}

void TFormCvicInfo::done(int vysledek)
{
    umlkni();
    Dialog::done(vysledek);
}

// Any key press first stops the voice and is then handled as usual. Only Esc in the practice box
// is swallowed (true), so it neither reaches the box nor propagates up to close the dialog.
bool TFormCvicInfo::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::KeyPress)
        umlkni();
    if (objekt == MemoZkusebni && udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape)
        return true;
    return QDialog::eventFilter(objekt, udalost);
}
