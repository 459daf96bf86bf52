// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/UCvicPismen.h"

#include "core/platform/Cp1250.h"
#include "core/platform/Zaokrouhleni.h"
#include "core/typing/MluvenePokyny.h"
#include "core/typing/TextKOpsani.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"
#include "ui/typing/UkazatelCasu.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

// Builds and drives the character drill window. vytvorPrvky lays out the instructions, the attempt
// counter, the large character, two red columns with green fills, the time bar and two timers.
// FormActivate starts the run in BehDrilu. From then on each key, each tick of TimCasNaNapsani and
// each end of TimPauza goes to the run, and the event it returns goes to zobraz, which redraws
// everything from StavDrilu and starts or stops the timers the state asks for. A passed run writes
// its record, reports the number of attempts and closes with OK. done ends the run and stops both
// timers before the window closes.
constexpr int HorniOkrajSloupce = 131;
// The full height of a column in pixels. The green fill reaches it when PocetSpravnych equals
// PotrebnychSpravnych, and its bottom edge stays at HorniOkrajSloupce + VyskaSloupce = 131 + 150 =
// 281, the y where the green frames start out 1 px tall.
constexpr int VyskaSloupce = 150;

const QString Arial = QStringLiteral("Arial");
const QString ZnakKOpsani = QStringLiteral("Znak k opsání");
const QString Chyba = QStringLiteral("Chyba");

// Makes a plain box at misto with a 1 px black outline, filled with vypln. Without
// autoFillBackground the Window colour set in the palette would not be painted.
QFrame* obdelnik(QWidget* rodic, const QRect& misto, const QColor& vypln)
{
    auto* tvar = new QFrame(rodic);
    tvar->setFrameStyle(QFrame::Box | QFrame::Plain);
    tvar->setLineWidth(1);
    QPalette paleta = tvar->palette();
    paleta.setColor(QPalette::Window, vypln);
    paleta.setColor(QPalette::WindowText, Qt::black);
    tvar->setPalette(paleta);
    tvar->setAutoFillBackground(true);
    tvar->setGeometry(misto);
    return tvar;
}

} // namespace

// Keeps references to the interaction layer and the run, so both must outlive the window. The
// title comes from the drill's assignment.
TFormCvicPismen::TFormCvicPismen(Interakce& interakce, BehDrilu& beh, QWidget* rodic)
    : OknoPsani(rodic), m_interakce(interakce), m_beh(beh)
{
    setWindowTitle(beh.zadani().titulek);
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(Arial, 11));
    vytvorPrvky();
    vycentrujNaObrazovce(*this);
}

void TFormCvicPismen::vytvorPrvky()
{
    // Ctrl+K ends the drill early through Ukoncvien1Click, which closes with modalni::Zrusit.
    Ukoncvien1 = pridejPrikaz(QStringLiteral("&Ukončit cvičení (CTRL+K)"), Qt::CTRL | Qt::Key_K);
    connect(Ukoncvien1, &QAction::triggered, this, &TFormCvicPismen::Ukoncvien1Click);
    QWidget* klient = vytvorKlienta({393, 337});

    MemoInfo =
        new QLabel(QStringLiteral("Opisujte zobrazující se znaky.\n"
                                  "Při každém správně opsaném znaku se zvětší zelený sloupec. "
                                  "Jestliže zelený \n"
                                  "sloupec dosáhne vrcholu červeného sloupce, pak úspěšně "
                                  "splníte cvičení.\n"
                                  "Jestliže při opisování uděláte chybu, nebo nestihnete znak "
                                  "opsat, pak musíte \n"
                                  "začít opisovat znovu."),
                   klient);
    MemoInfo->setGeometry(0, 0, 393, 81);
    // Plain text, so the explicit line breaks are kept and nothing in the instructions is read as
    // markup.
    MemoInfo->setTextFormat(Qt::PlainText);
    MemoInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MemoInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette bilaCerna = MemoInfo->palette();
    bilaCerna.setColor(QPalette::Window, Qt::white);
    bilaCerna.setColor(QPalette::WindowText, Qt::black);
    MemoInfo->setPalette(bilaCerna);
    MemoInfo->setAutoFillBackground(true);

    lblPopisekCisloPokusu =
        popisky::popisek(klient, QStringLiteral("Číslo pokusu:"), QPoint(11, 96), pismo(Arial, 16));
    // The label starts at "1". zobraz replaces its text, and resizes it, only when the attempt
    // number changes.
    lblCisloPokusu =
        popisky::popisek(klient, QStringLiteral("1"), QPoint(111, 88), pismo(Arial, 27));
    lblCisloPokusu->setAccessibleDescription(QStringLiteral("Číslo pokusu"));

    // The large character to type. zobraz sets its text and accessible name; popisZnak sets its
    // description.
    lblZnak = new QLabel(klient);
    lblZnak->setGeometry(87, 128, 209, 169);
    lblZnak->setFont(pismo(QStringLiteral("Times New Roman"), 147));
    lblZnak->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblZnak->setTextFormat(Qt::PlainText);
    lblZnak->setAccessibleDescription(ZnakKOpsani);
    nastavCilPsani(lblZnak);

    const QColor cervena(255, 0, 0), zelena(0, 255, 0);
    // Two columns, one on each side of the character. The red backgrounds span the full height,
    // and each green fill starts 1 px tall at the bottom edge, 281; AktualizujMerice grows the
    // green upward.
    ShProcentPozadi2 = obdelnik(klient, {39, HorniOkrajSloupce, 33, VyskaSloupce}, cervena);
    ShProcent2 = obdelnik(klient, {39, 281, 33, 1}, zelena);
    ShProcentPozadi1 = obdelnik(klient, {317, HorniOkrajSloupce, 33, VyskaSloupce}, cervena);
    ShProcent1 = obdelnik(klient, {317, 281, 33, 1}, zelena);
    // Both backgrounds share one name, and AktualizujMerice gives both the same count description.
    for (QFrame* sloupec : {ShProcentPozadi1, ShProcentPozadi2})
        sloupec->setAccessibleName(QStringLiteral("Správně za sebou"));

    // The bar's maximum is StavDrilu::PlnyCas, and it starts at the remaining time the state
    // reports.
    PBCasNaNapsani = new UkazatelCasu(StavDrilu::PlnyCas, klient);
    PBCasNaNapsani->setGeometry(91, 305, 202, 16);
    PBCasNaNapsani->setValue(stav().ZbyvajiciCas());
    PBCasNaNapsani->setAccessibleName(QStringLiteral("Čas na napsání"));

    TimCasNaNapsani = new QTimer(this);
    // The tick interval comes from the state. zobraz changes it only while the clock stands.
    TimCasNaNapsani->setInterval(stav().IntervalTiku());
    connect(TimCasNaNapsani, &QTimer::timeout, this, &TFormCvicPismen::TimCasNaNapsaniTimer);
    TimPauza = new QTimer(this);
    // TimPauza is not single-shot; zobraz stops it as soon as the state leaves its pause.
    TimPauza->setInterval(StavDrilu::DelkaPauzy);
    connect(TimPauza, &QTimer::timeout, this, &TFormCvicPismen::TimPauzaTimer);

    // Draws the columns for the starting count of right characters.
    AktualizujMerice();
}

// Runs when the window becomes active. zacni returns false for a drill with no characters to type.
void TFormCvicPismen::FormActivate()
{
    // The first character waits without a time limit.
    if (!m_beh.zacni()) {
        // Queued: exec() must be waiting before the window can close.
        QMetaObject::invokeMethod(this, &TFormCvicPismen::odmitniPrazdneCviceni,
                                  Qt::QueuedConnection);
        return;
    }
    // Event Nic shows the first character with no alert.
    zobraz(StavDrilu::Udalost::Nic);
}

// Tells the learner the drill is empty, then closes with Zrusit. Reached only through the queued
// call from FormActivate.
void TFormCvicPismen::odmitniPrazdneCviceni()
{
    m_interakce.chyba(this, QStringLiteral("Toto cvičení neobsahuje žádné znaky k opisování."));
    done(modalni::Zrusit);
}

void TFormCvicPismen::FormKeyPress(int znak)
{
    // Each key goes to the run first; the event it returns decides whether zobraz beeps, announces
    // or closes.
    zobraz(m_beh.stisk(znak));
}

void TFormCvicPismen::TimCasNaNapsaniTimer()
{
    zobraz(m_beh.tik());
}

void TFormCvicPismen::TimPauzaTimer()
{
    // Ends the pause in the run, then redraws with no event. This shows the next character and,
    // once the state no longer pauses, stops TimPauza.
    m_beh.konecPauzy();
    zobraz(StavDrilu::Udalost::Nic);
}

void TFormCvicPismen::zobraz(StavDrilu::Udalost udalost)
{
    const int znak = stav().OcekavanyZnak();
    // m_zobrazenyZnak starts at -1, so the first character of 0 or above counts as new and is
    // announced.
    const bool novyZnak = znak != m_zobrazenyZnak;
    m_zobrazenyZnak = znak;
    lblZnak->setText(znak < 0      ? QString()
                     : znak == ' ' ? QString(QLatin1Char(ZobrazenaMezera))
                                   : QString(cp1250::znak(static_cast<unsigned char>(znak))));
    // A screen reader gets the character by its name, never the "_" drawn for a space;
    // the description turns to "Chyba" on a mistake, as on the copy window's text.
    lblZnak->setAccessibleName(mluvene_pokyny::znak(znak));
    // m_chyba holds only until the next redraw; any event other than Chyba clears it and turns the
    // description back to the character.
    m_chyba = udalost == StavDrilu::Udalost::Chyba;
    popisZnak();
    obnovKlavesnici();
    // Setting and resizing the label only on a change keeps every tick from resizing it.
    const QString pokus = QString::number(stav().CisloPokusu());
    if (pokus != lblCisloPokusu->text()) {
        lblCisloPokusu->setText(pokus);
        lblCisloPokusu->adjustSize();
    }
    PBCasNaNapsani->setValue(stav().ZbyvajiciCas());
    // A running clock keeps its phase; a new interval only ever comes while it stands.
    if (!stav().CasBezi())
        TimCasNaNapsani->stop();
    // setInterval restarts a running QTimer, so the interval changes only after the stop above. A
    // running clock with an unchanged interval is left alone.
    if (TimCasNaNapsani->interval() != stav().IntervalTiku())
        TimCasNaNapsani->setInterval(stav().IntervalTiku());
    if (stav().CasBezi() && !TimCasNaNapsani->isActive())
        TimCasNaNapsani->start();
    // The pause timer runs exactly while the state pauses. Starting it only when it is inactive
    // keeps a redraw during the pause from restarting the wait.
    if (!stav().Pauza())
        TimPauza->stop();
    else if (!TimPauza->isActive())
        TimPauza->start();
    AktualizujMerice();

    // On an error, the beep and the error announcement take the place of the character; otherwise
    // only a newly shown character is said.
    if (udalost == StavDrilu::Udalost::Chyba) {
        m_interakce.pipni();
        predcitejChybu();
    } else if (novyZnak)
        predcitej(mluvene_pokyny::znak(znak));
    // On a pass the record is written. A non-empty string from zapisZaznam is appended to the
    // message, which is spoken and shown before the window closes with OK.
    if (udalost == StavDrilu::Udalost::Splneno) {
        const QString chyba = m_beh.zapisZaznam();
        const QString zprava =
            QStringLiteral("Cvičení jste úspěšně zvládl.\r\n\r\nPočet pokusů: ") +
            QString::number(stav().CisloPokusu()) +
            (chyba.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + chyba);
        predcitej(zprava);
        m_interakce.zprava(this, zprava);
        done(modalni::OK);
    }
}

// Keeps the fingers for the current character and rebuilds the description with them.
void TFormCvicPismen::ukazPrstyNaCili(const QString& prsty)
{
    m_prsty = prsty;
    popisZnak();
}

void TFormCvicPismen::popisZnak()
{
    // With m_prsty set to P, the description reads "Znak k opisání, P", or "Chyba, P" right after
    // a mistake.
    QString popis = m_chyba ? Chyba : ZnakKOpsani;
    if (!m_prsty.isEmpty())
        popis += QStringLiteral(", ") + m_prsty;
    // Only a change: every new description is announced.
    if (lblZnak->accessibleDescription() != popis)
        lblZnak->setAccessibleDescription(popis);
}

void TFormCvicPismen::AktualizujMerice()
{
    const std::uint16_t spravnych = stav().PocetSpravnych();
    // The green height is the right characters out of those needed, times 150, rounded. For 7
    // right out of 14 needed it is 75 px, and the top is 131 + 150 - 75 = 206, so the bottom stays
    // at 281.
    const int vyska = static_cast<int>(
        zaokrouhli(RozsireneCislo(spravnych) / StavDrilu::PotrebnychSpravnych * VyskaSloupce));
    const int horni = HorniOkrajSloupce + VyskaSloupce - vyska;
    ShProcent1->setGeometry(ShProcent1->x(), horni, ShProcent1->width(), vyska);
    ShProcent2->setGeometry(ShProcent2->x(), horni, ShProcent2->width(), vyska);
    // Gives both red columns the same text for a screen reader, for example "7 ze 14".
    const QString stav =
        QStringLiteral("%1 ze %2").arg(spravnych).arg(StavDrilu::PotrebnychSpravnych);
    ShProcentPozadi1->setAccessibleDescription(stav);
    ShProcentPozadi2->setAccessibleDescription(stav);
}

// The menu item and Ctrl+K both close with Zrusit.
void TFormCvicPismen::Ukoncvien1Click()
{
    done(modalni::Zrusit);
}

// Every close made by this file's code passes through here. ukonci runs before OknoPsani::done,
// and both timers stop, so no tick or pause reaches the run once the window is closing.
void TFormCvicPismen::done(int vysledek)
{
    // A closed drill counts no more ticks, even while its owner still holds it.
    m_beh.ukonci();
    TimCasNaNapsani->stop();
    TimPauza->stop();
    OknoPsani::done(vysledek);
}
