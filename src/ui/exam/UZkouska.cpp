// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/UZkouska.h"

#include "core/history/NovyZaznam.h"
#include "core/typing/MluvenePokyny.h"
#include "ui/exam/UVysledekZkousky.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/typing/PlochaPsani.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

// The client area's fixed size. The text area takes whatever height is left below the controls.
constexpr int Sirka = 720;
constexpr int Vyska = 520;
// The character code of Escape as `FormKeyPress` receives it.
constexpr int Esc = 0x1B;

// Whole minutes are stated in minutes, anything else in seconds. For example, 600 gives "10 minut"
// and 90 gives "90 sekund". The penalty per error comes from `zkouska::UhozuZaChybu`.
QString textPravidel(std::uint16_t delkaSekund)
{
    const QString delka = delkaSekund % 60 == 0
                              ? QStringLiteral("%1 minut").arg(delkaSekund / 60)
                              : QStringLiteral("%1 sekund").arg(delkaSekund);
    return QStringLiteral(
               "Pravidla: po dobu %1 opisujete text, který jste dosud nepsal. Čas se spustí "
               "prvním úhozem. Za každou chybu se odečte %2 úhozů. Zkoušku splníte, když počet čistých "
               "úhozů za minutu dosáhne požadavku a chybovost nepřekročí 0,5 %. Pauza chybou "
               "není a klávesnice se nezobrazuje. Klávesa Esc zkoušku předčasně ukončí.")
        .arg(delka)
        .arg(zkouska::UhozuZaChybu);
}

// A large centred counter label. Its accessible description names the figure it shows.
QLabel* pocitadlo(QWidget* rodic, const QString& popis)
{
    auto* lbl = new QLabel(rodic);
    lbl->setFont(pismo(QStringLiteral("Comic Sans MS"), 27));
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setAccessibleDescription(popis);
    return lbl;
}

} // namespace

TFormZkouska::TFormZkouska(Interakce& interakce, BehZkousky& beh, const QString& jmeno,
                           const std::optional<QString>& varovani, QWidget* rodic)
    : OknoPsani(rodic), RichEdit(new PlochaPsani), m_interakce(interakce), m_beh(beh),
      m_jmeno(jmeno)
{
    setWindowTitle(QStringLiteral("Zkouška"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 12));
    // The run is linked to the text area and to this window as its `ReakcePsani`, so it calls
    // `chybaZapoctena`, `pipni` and `konecTextu`. `RichEdit` already exists from the initializer
    // list and is only re-parented later, in `vytvorPrvky`.
    m_beh.pripoj(*RichEdit, *this);
    vytvorPrvky(varovani);
    RichEdit->nastavText(beh.zadani().text.text);
}

void TFormZkouska::vytvorPrvky(const std::optional<QString>& varovani)
{
    // Escape is a menu command here, so it never reaches the text as a typed key.
    Ukoncit1 = pridejPrikaz(QStringLiteral("&Ukončit zkoušku (Esc)"), QKeyCombination(Qt::Key_Escape));
    connect(Ukoncit1, &QAction::triggered, this, &TFormZkouska::Ukoncit1Click);
    // Any child placed on the client area below uses absolute geometry within `Sirka` × `Vyska`.
    QWidget* klient = vytvorKlienta({Sirka, Vyska});

    GBPozadavek = new QGroupBox(QStringLiteral("Požadavek: čistých úhozů za minutu"), klient);
    GBPozadavek->setGeometry(8, 4, 300, 56);
    auto* volby = new QHBoxLayout(GBPozadavek);
    const QString popisky[] = {QStringLiteral("&150"), QStringLiteral("&200"),
                               QStringLiteral("2&50"), QStringLiteral("&300")};
    // `RbPozadavky` and `popisky` both hold four entries, so `zkouska::Pozadavky` must not have
    // more than four. The button matching the run's current requirement starts checked.
    for (std::size_t i = 0; i < zkouska::Pozadavky.size(); ++i) {
        const std::int32_t pozadavek = zkouska::Pozadavky[i];
        RbPozadavky[i] = new QRadioButton(popisky[i], GBPozadavek);
        RbPozadavky[i]->setChecked(pozadavek == m_beh.zadani().pozadavek);
        volby->addWidget(RbPozadavky[i]);
        // `pozadavek` is captured by value, so each button sets its own requirement.
        connect(RbPozadavky[i], &QRadioButton::clicked, this, [this, pozadavek] {
            m_beh.nastavPozadavek(pozadavek);
            // Back to the text: the next key is typed, not a choice.
            RichEdit->setFocus(Qt::OtherFocusReason);
        });
    }

    auto* gbCas = new QGroupBox(QStringLiteral("Zbývající čas"), klient);
    gbCas->setGeometry(320, 4, 120, 56);
    lblZbyvajiciCas = pocitadlo(gbCas, QStringLiteral("Zbývající čas"));
    lblZbyvajiciCas->setGeometry(2, 14, 116, 40);
    lblZbyvajiciCas->setObjectName(QStringLiteral("lblZbyvajiciCas"));

    auto* gbChyby = new QGroupBox(QStringLiteral("Počet chyb"), klient);
    gbChyby->setGeometry(450, 4, 100, 56);
    lblPocetChyb = pocitadlo(gbChyby, QStringLiteral("Počet chyb"));
    lblPocetChyb->setGeometry(2, 14, 96, 40);
    lblPocetChyb->setObjectName(QStringLiteral("lblPocetChyb"));
    lblPocetChyb->setText(QStringLiteral("0"));

    lblText = new QLabel(QStringLiteral("Text: %1").arg(m_beh.zadani().text.nazev), klient);
    lblText->setGeometry(560, 4, 152, 56);
    lblText->setWordWrap(true);
    lblText->setTextFormat(Qt::PlainText);

    lblPravidla = new QLabel(textPravidel(m_beh.zadani().delkaSekund), klient);
    lblPravidla->setGeometry(8, 64, Sirka - 16, 62);
    lblPravidla->setWordWrap(true);
    lblPravidla->setTextFormat(Qt::PlainText);
    lblPravidla->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // With no warning the label is empty and hidden.
    lblVarovani = new QLabel(varovani.value_or(QString()), klient);
    lblVarovani->setGeometry(8, 126, Sirka - 16, 34);
    lblVarovani->setWordWrap(true);
    lblVarovani->setTextFormat(Qt::PlainText);
    lblVarovani->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    lblVarovani->setVisible(varovani.has_value());

    // The text area starts below the warning when one is shown, otherwise right below the rules.
    // With a warning its height is 520 − 162 = 358.
    const int nahore = varovani ? 162 : 128;
    RichEdit->setParent(klient);
    RichEdit->setGeometry(0, nahore, Sirka, Vyska - nahore);
    nastavCilPsani(RichEdit);

    // One tick per second. The timer is not started here; the first accepted key starts it in
    // `FormKeyPress`.
    TimCelkCas = new QTimer(this);
    TimCelkCas->setInterval(1000);
    connect(TimCelkCas, &QTimer::timeout, this, &TFormZkouska::TimCelkCasTimer);
}

void TFormZkouska::FormActivate()
{
    // Colours and the remaining time are applied each time the window activates.
    const SadaBarev& barvy = m_beh.zadani().barvy;
    RichEdit->nastavBarvuPisma(barvy.BarvaPisma);
    RichEdit->nastavPozadi(barvy.BarvaPozadi);
    ukazCas();
    // The rules first: a learner who listens cannot glance at them.
    if (const auto slovo = mluvene_pokyny::slovoNaZacatku(m_beh.zadani().text.text, 1))
        predcitej(lblPravidla->text() + QLatin1Char(' ') + *slovo);
}

void TFormZkouska::ukazCas()
{
    lblZbyvajiciCas->setText(zkouska::textCasu(m_beh.ZbyvajiciCas()));
}

void TFormZkouska::FormKeyPress(int znak)
{
    // The menu's shortcut takes a real Escape first; one that arrives typed all the same
    // is the same command, never a wrong key.
    if (znak == Esc) {
        Ukoncit1Click();
        return;
    }
    // Once the run no longer accepts keys, typed characters are dropped.
    if (!m_beh.PrijimaKlavesy())
        return;
    // The position before the key is kept so the next word is read only when the key actually
    // moved the position.
    const std::int32_t pozice = m_beh.psani().Pozice;
    m_beh.stisk(znak);
    // A key that left the run not running neither locks the requirement nor starts the clock.
    if (!m_beh.Bezi())
        return;
    if (m_beh.psani().Pozice != pozice)
        predcitejSlovo(m_beh.zadani().text.text, m_beh.psani().Pozice);
    // Once typing has begun, the requirement can no longer be changed.
    GBPozadavek->setEnabled(false);
    // The clock starts with the first key and keeps its phase.
    if (!TimCelkCas->isActive())
        TimCelkCas->start();
}

void TFormZkouska::chybaZapoctena()
{
    lblPocetChyb->setText(QString::number(m_beh.psani().PocetChyb));
}

// Each wrong key gets both an audible beep and a spoken error.
void TFormZkouska::pipni()
{
    m_interakce.pipni();
    predcitejChybu();
}

void TFormZkouska::konecTextu()
{
    // Nobody is meant to reach the end in time; whoever does has finished the exam.
    QTimer::singleShot(0, this, &TFormZkouska::VyhodnotZkousku);
}

void TFormZkouska::TimCelkCasTimer()
{
    m_beh.sekunda();
    ukazCas();
    // While the end-confirmation question is open, expiry is left to `potvrdUkonceni`, which
    // evaluates after the answer.
    if (m_beh.CasVyprsel() && !m_ptaSe)
        VyhodnotZkousku();
}

void TFormZkouska::VyhodnotZkousku()
{
    // Evaluation happens once. A later call, such as a timer tick after the deferred end of text,
    // finds the run no longer in progress and returns.
    if (m_beh.konec() != KonecBehu::Probiha)
        return;
    // The clock stops before the modal result window, so no tick arrives while it is open.
    TimCelkCas->stop();
    const zkouska::Vysledek vysledek = m_beh.vyhodnot();
    // The certificate bears the time the history keeps.
    const historie::Zaznam konec =
        m_beh.zaznam().value_or(historie::novyZaznam(historie::Druh::Zkouska));
    {
        // The result window lives in its own scope, so it is destroyed before this window closes.
        TFormVysledekZkousky okno(
            m_interakce,
            {m_jmeno, m_beh.zadani().text.nazev, vysledek, konec.okamzik, konec.posunUtc}, this);
        // The summary a screen reader gets, in sentences: the grid read label by label
        // would leave the figures without their criteria.
        predcitej(okno.accessibleDescription());
        okno.exec();
    }
    // Closes with OK when the exam was passed and with Ne otherwise. The override of `done` also
    // ends the run.
    done(vysledek.splneno() ? modalni::OK : modalni::Ne);
}

bool TFormZkouska::potvrdUkonceni()
{
    // An exam whose run is not running closes without asking.
    if (!m_beh.Bezi())
        return true;
    // `m_ptaSe` is set only for the duration of the question, which keeps the timer from
    // evaluating meanwhile.
    m_ptaSe = true;
    const bool ukoncit = m_interakce.potvrzeni(
        this, QStringLiteral("Opravdu chcete zkoušku ukončit? Nebude hodnocena."));
    m_ptaSe = false;
    // If time ran out during the question, the exam is judged and `false` is returned, so the
    // caller does not also close it as cancelled.
    if (m_beh.Bezi() && m_beh.CasVyprsel()) {
        VyhodnotZkousku();
        return false;
    }
    // Returns true only when the learner confirmed and the run is still going.
    return ukoncit && m_beh.Bezi();
}

void TFormZkouska::Ukoncit1Click()
{
    if (potvrdUkonceni())
        done(modalni::Zrusit);
}

// The close box and the dialog's own Escape handling take the same confirmed path as the menu
// command.
void TFormZkouska::reject()
{
    Ukoncit1Click();
}

void TFormZkouska::done(int vysledek)
{
    // Every exit path passes through here, so the run is always ended and the clock stopped before
    // the base class closes the window.
    m_beh.ukonci();
    TimCelkCas->stop();
    OknoPsani::done(vysledek);
}
