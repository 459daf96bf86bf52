// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/UCvicOpis.h"

#include "core/platform/Cp1250.h"
#include "core/platform/Zaokrouhleni.h"
#include "core/typing/ZadaniCviceni.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/ChybaZapisu.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"
#include "ui/typing/AktualizujLblUhozy.h"
#include "ui/typing/Obrazky.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UVyhodnocOpis.h"
#include "ui/typing/ZaoblenyObdelnik.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

// Both time bars are this wide, and the remaining-time bar is scaled against it.
constexpr int SirkaCasu = 200; // the full time bar

QLabel* pocitadlo(QWidget* rodic, const QRect& misto, Qt::Alignment zarovnani, const QString& popis)
{
    QLabel* lbl = popisky::popisek(rodic, QStringLiteral("0"), misto,
                                   pismo(QStringLiteral("Comic Sans MS"), 27), zarovnani);
    lbl->setAccessibleDescription(popis);
    return lbl;
}

QGroupBox* skupina(QWidget* rodic, const QString& nadpis, const QRect& misto)
{
    auto* gb = new QGroupBox(nadpis, rodic);
    gb->setGeometry(misto);
    gb->setFont(pismo(QStringLiteral("Arial"), 11));
    return gb;
}

} // namespace

// m_stav is built from beh.pripoj with the surface. RichEdit must therefore be declared before
// m_stav, since members initialise in declaration order, not in this list's order.
TFormCvicOpis::TFormCvicOpis(Interakce& interakce, BehOpisu& beh, QWidget* rodic)
    : OknoPsani(rodic), RichEdit(new PlochaPsani), m_interakce(interakce), m_beh(beh),
      m_stav(beh.pripoj(*RichEdit, *this))
{
    setWindowTitle(beh.zadani().titulek);
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("MS Sans Serif"), 11));
    vytvorPrvky();
    // The text is set after vytvorPrvky has placed the surface in the client area.
    RichEdit->nastavText(beh.zadani().text);
}

void TFormCvicOpis::vytvorPrvky()
{
    Nvratdo1 = pridejPrikaz(QStringLiteral("&Restartovat cvičení (CTRL+R)"), Qt::CTRL | Qt::Key_R);
    connect(Nvratdo1, &QAction::triggered, this, &TFormCvicOpis::Nvratdo1Click);
    Ukoncvien1 = pridejPrikaz(QStringLiteral("&Ukončit cvičení (CTRL+U)"), Qt::CTRL | Qt::Key_U);
    connect(Ukoncvien1, &QAction::triggered, this, &TFormCvicOpis::Ukoncvien1Click);
    // The client area is 632 by 434, and the surface at y 115 fills its bottom 319 pixels.
    QWidget* klient = vytvorKlienta({632, 434});

    Label1 = new QLabel(QStringLiteral("Zadání:"), klient);
    Label1->setGeometry(0, 0, 62, 22);
    Label1->setFont(pismo(QStringLiteral("Times New Roman"), 19, true));

    MemoZadani = new QLabel(klient);
    MemoZadani->setGeometry(64, 0, 568, 57);
    MemoZadani->setFont(pismo(QStringLiteral("Arial"), 13));
    MemoZadani->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MemoZadani->setWordWrap(true);
    MemoZadani->setTextFormat(Qt::PlainText);
    MemoZadani->setFrameShape(QFrame::Panel);
    MemoZadani->setFrameShadow(QFrame::Sunken);
    MemoZadani->setAccessibleDescription(QStringLiteral("Zadání"));
    nastavBarvuTextu(*MemoZadani, 0x000000);
    nastavBarvuPozadi(*MemoZadani, 0xFFFFFF);

    const Qt::Alignment doleUprostred = Qt::AlignHCenter | Qt::AlignBottom;
    GBChyby = skupina(klient, QStringLiteral("Počet chyb"), {8, 59, 73, 53});
    lblPocetChyb = pocitadlo(GBChyby, {2, 13, 69, 38}, doleUprostred, QStringLiteral("Počet chyb"));

    GBCas = skupina(klient, QStringLiteral("Zbývající čas"), {88, 59, 282, 53});
    // The red bar stays full width and the green bar shrinks over it, so the red part shows the
    // time used.
    ShStalyCas = new ZaoblenyObdelnik(QColor(255, 0, 0), GBCas);
    ShStalyCas->setGeometry(7, 19, SirkaCasu, 25);
    ShStalyCas->setAccessibleName(QStringLiteral("Celkový čas"));
    ShCas = new ZaoblenyObdelnik(QColor(0, 255, 0), GBCas);
    ShCas->setGeometry(7, 19, SirkaCasu, 25);
    ShCas->setAccessibleName(QStringLiteral("Zbývající čas"));
    // Right-aligned and wide enough for five digits, ending where the classic label ended.
    lblCelkCas = pocitadlo(GBCas, {209, 13, 66, 38}, Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("Zbývající čas"));

    GbUhozy = skupina(klient, QStringLiteral("Úhozů za min."), {378, 59, 81, 53});
    LblUhozy = pocitadlo(GbUhozy, {2, 13, 77, 38}, doleUprostred, QStringLiteral("Úhozů za min."));
    nastavBarvuTextu(*LblUhozy, 0x0000FF);
    nastavBarvuPozadi(*LblUhozy, 0xFFFFFF);

    ImChyba = new QLabel(klient);
    ImChyba->setGeometry(480, 67, 35, 45);
    ImChyba->setPixmap(obrazekChyby());
    ImChyba->setAccessibleName(QStringLiteral("Chyba"));
    ImChyba->hide();

    RichEdit->setParent(klient);
    RichEdit->setGeometry(0, 115, 632, 319);
    nastavCilPsani(RichEdit);

    // The 1.5 s timer measures a hesitation between keys; the 1 s timer drives the clock, the
    // speed and the remaining time.
    TimCasNaUhoz = new QTimer(this);
    TimCasNaUhoz->setInterval(1500);
    connect(TimCasNaUhoz, &QTimer::timeout, this, &TFormCvicOpis::TimCasNaUhozTimer);
    TimCelkCas = new QTimer(this);
    TimCelkCas->setInterval(1000);
    connect(TimCelkCas, &QTimer::timeout, this, &TFormCvicOpis::TimCelkCasTimer);
}

// Profile colours are applied here, not in the constructor, because m_stav's colour set is read
// when the window is first shown. The task text has CR LF turned into LF for the label.
void TFormCvicOpis::FormActivate()
{
    const SadaBarev& barvy = m_stav.barvy();
    const ParametryOpisu& p = parametry();
    RichEdit->nastavBarvuPisma(barvy.BarvaPisma);
    RichEdit->nastavPozadi(barvy.BarvaPozadi);
    nastavBarvuTextu(*LblUhozy, barvy.BarvaChybnych);
    nastavBarvuPozadi(*LblUhozy, barvy.BarvaPozadi);
    if (p.naChyby()) {
        nastavBarvuPozadi(*lblPocetChyb, barvy.BarvaPozadi);
        nastavBarvuTextu(*lblPocetChyb, barvy.BarvaSpravnych);
    }
    lblCelkCas->setText(QString::number(p.CasovyLimit));
    MemoZadani->setText(
        cp1250::naUnicode(ZadaniCviceni(p)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    GBCas->setVisible(p.maCasovyLimit());
    GbUhozy->setVisible(p.naRychlost());
    ohlasSlovo();
}

void TFormCvicOpis::ohlasSlovo()
{
    predcitejSlovo(m_beh.zadani().text, m_stav.psani().Pozice);
}

// Keys after the exercise stopped accepting them are dropped. The next word is spoken only when
// the key moved the position and the exercise still runs, so a key that finished the text says
// nothing.
void TFormCvicOpis::FormKeyPress(int znak)
{
    if (!m_stav.PrijimaKlavesy())
        return;
    TimCasNaUhoz->stop();
    const std::int32_t pozice = m_stav.psani().Pozice;
    m_stav.stisk(znak);
    if (m_stav.psani().Pozice != pozice && m_stav.PrijimaKlavesy())
        ohlasSlovo();
    // The clock starts with the first key and keeps its phase; an exercise that this key
    // ended has stopped it already.
    if (m_stav.HodinyBezi() && !TimCelkCas->isActive())
        TimCelkCas->start();
    // Only when pauses are watched does a key hide the error picture and restart the 1.5 s wait
    // for the next key.
    if (!m_stav.HlidaPauzu())
        return;
    ImChyba->hide();
    TimCasNaUhoz->start();
}

void TFormCvicOpis::konecTextu()
{
    VyhodnotCviceni();
}

void TFormCvicOpis::chybaZapoctena()
{
    lblPocetChyb->setText(QString::number(m_stav.psani().PocetChyb));
    if (m_stav.PrilisMnohoChyb())
        nastavBarvuTextu(*lblPocetChyb, m_stav.barvy().BarvaChybnych);
}

void TFormCvicOpis::chybaTrva()
{
    ImChyba->show();
}

void TFormCvicOpis::pipni()
{
    m_interakce.pipni();
    predcitejChybu();
}

// Stopping makes the pause timer fire once per hesitation; the next key restarts it.
void TFormCvicOpis::TimCasNaUhozTimer()
{
    TimCasNaUhoz->stop();
    m_stav.pauza();
}

void TFormCvicOpis::TimCelkCasTimer()
{
    m_stav.sekunda();
    const ParametryOpisu& p = parametry();
    if (p.naRychlost())
        AktualizujLblUhozy(*LblUhozy, m_stav.ZobrazenaRychlost(), p.Kriterium, m_stav.barvy());
    if (!p.maCasovyLimit())
        return;
    const std::uint16_t zbyva = m_stav.ZbyvajiciCas();
    // Example: a 60 s limit with 30 s left gives 0.5, so the green bar is 100 px of 200. A zero
    // limit gives an empty bar instead of dividing by zero.
    const RozsireneCislo podil = p.CasovyLimit == 0 ? 0 : RozsireneCislo(zbyva) / p.CasovyLimit;
    ShCas->resize(static_cast<int>(zaokrouhli(podil * SirkaCasu)), ShCas->height());
    lblCelkCas->setText(QString::number(zbyva));
    if (m_stav.CasVyprsel())
        VyhodnotCviceni();
}

// Both timers stop first, so no pause or second is counted while the modal result dialog is open.
// A failed record write is added to the dialog before it is spoken and shown.
void TFormCvicOpis::VyhodnotCviceni()
{
    TimCasNaUhoz->stop();
    TimCelkCas->stop();
    const VysledekOpisu vysledek = m_beh.vyhodnot();
    TFormVyhodnocOpis vyhodnoceni(vysledek, this);
    pridejChybuZapisu(vyhodnoceni, m_beh.zapisZaznam());
    predcitejVysledek(vyhodnoceni);
    vyhodnoceni.exec();
    done(vysledek.Splneno ? modalni::OK : modalni::Ne);
}

// The run is reset before the window closes with Ne.
void TFormCvicOpis::Nvratdo1Click()
{
    m_beh.restartuj();
    done(modalni::Ne);
}

void TFormCvicOpis::Ukoncvien1Click()
{
    done(modalni::Zrusit);
}

// Restart, end, the result and any other call to done all pass here. The run is therefore marked
// ended and its timers stopped before the dialog closes.
void TFormCvicOpis::done(int vysledek)
{
    // A closed exercise must not count a pause or a second any more, even while the
    // runner still holds the window.
    m_beh.ukonci();
    TimCasNaUhoz->stop();
    TimCelkCas->stop();
    OknoPsani::done(vysledek);
}
