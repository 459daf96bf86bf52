// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/UStatistika.h"

#include "core/history/CsvHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/profile/Profil.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/Okna.h"
#include "ui/platform/ZapisDoSouboru.h"
#include "ui/statistics/GrafyStatistiky.h"
#include "ui/statistics/TabulkaHodnot.h"

#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace historie;

namespace {

// The largest number of characters the characters table lists.
constexpr std::size_t NejviceZnaku = 15;

// The cell shows the time adjusted by the record's own UTC offset, but sorts by the raw instant.
// Results typed under different offsets therefore still sort in true order.
TabulkaHodnot::Bunka cas(const Zaznam& z)
{
    return {textCasu(z.okamzik, z.posunUtc), QVariant::fromValue(z.okamzik)};
}

// The error rate is kept in hundredths, and the cell sorts by that integer, not by its text. For
// example, 350 sorts below 1200.
TabulkaHodnot::Bunka procenta(std::int64_t setiny)
{
    return {textChybovosti(setiny), QVariant::fromValue(setiny)};
}

// Only characters with at least one error are listed, each as its name followed by its
// substitutions in brackets. A record without errors gives an empty string.
QString chybneZnaky(const Zaznam& z)
{
    std::vector<const ZnakZaznamu*> chybne;
    for (const ZnakZaznamu& znak : z.znaky) {
        if (znak.chyby > 0)
            chybne.push_back(&znak);
    }
    return seznamPolozek(static_cast<qsizetype>(chybne.size()), [&](qsizetype i) {
        const ZnakZaznamu& znak = *chybne[static_cast<std::size_t>(i)];
        return QStringLiteral("%1 (%2)").arg(nazevZnaku(znak.znak), popisZamen(znak.zameny));
    });
}

// The summary describes the newest record, the last in the vector. The speed part appears only
// when maRychlost holds for it.
QString posledniVysledek(const std::vector<Zaznam>& zaznamy)
{
    if (zaznamy.empty())
        return QStringLiteral("Zatím žádné výsledky.");
    const Zaznam& z = zaznamy.back();
    QString text = QStringLiteral("Poslední výsledek: %1, %2: ")
                       .arg(textCasu(z.okamzik, z.posunUtc), textDruhu(z));
    if (maRychlost(z))
        text += QStringLiteral("%1 čistých úhozů za minutu, ").arg(z.cistaRychlost);
    text += QStringLiteral("chyb %1 (%2 %), %3.")
                .arg(z.chyby)
                .arg(textChybovosti(chybovostSetiny(z)), textVerdiktu(z.verdikt));
    const QString znaky = chybneZnaky(z);
    text += znaky.isEmpty() ? QStringLiteral(" Bez chybných znaků.")
                            : QStringLiteral(" Chybné znaky: %1.").arg(znaky);
    return text;
}

// The wrapper gets no parent; addTab or an enclosing layout takes ownership of it.
QWidget* sloupec(std::initializer_list<QWidget*> prvky)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    for (QWidget* p : prvky)
        l->addWidget(p);
    return w;
}

} // namespace

// This delegates to the second constructor, with the current user's name and the history read from
// their file.
TFormStatistika::TFormStatistika(Interakce& interakce, const StavUzivatele& uzivatel,
                                 std::optional<Pozadavek> pozadavek, QWidget* rodic)
    : TFormStatistika(interakce, uzivatel.JmenoUzivatele(),
                      nacti(cestaHistorie(uzivatel.SouborUzivatele())), pozadavek, rodic)
{
}

// The history is taken by value and moved into m_historie. Every tab is built from it once, and
// the window never reloads it.
TFormStatistika::TFormStatistika(Interakce& interakce, const QString& jmeno,
                                 NactenaHistorie historie, std::optional<Pozadavek> pozadavek,
                                 QWidget* rodic)
    : QDialog(rodic), m_interakce(interakce), m_historie(std::move(historie))
{
    setWindowTitle(QStringLiteral("Statistika – %1").arg(jmeno));
    setWindowFlags(PevnyRamecSeZavrenim);
    vytvor(pozadavek);
    resize(860, 600);
    vycentrujNaObrazovce(*this);
}

void TFormStatistika::vytvor(const std::optional<Pozadavek>& pozadavek)
{
    auto* rozvrzeni = new QVBoxLayout(this);

    // The warning label exists even without a warning, but it is shown only when the history came
    // with one.
    lblVarovani = new QLabel(m_historie.varovani.value_or(QString()), this);
    lblVarovani->setWordWrap(true);
    lblVarovani->setTextFormat(Qt::PlainText);
    lblVarovani->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    lblVarovani->setVisible(m_historie.varovani.has_value());
    rozvrzeni->addWidget(lblVarovani);

    // The last result can be selected with the mouse or the keyboard.
    lblPosledni = new QLabel(posledniVysledek(m_historie.zaznamy), this);
    lblPosledni->setWordWrap(true);
    lblPosledni->setTextFormat(Qt::PlainText);
    lblPosledni->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rozvrzeni->addWidget(lblPosledni);

    Zalozky = new QTabWidget(this);
    Zalozky->addTab(zalozkaRychlosti(pozadavek), QStringLiteral("&Rychlost a chybovost"));
    Zalozky->addTab(zalozkaCasu(), QStringLiteral("Č&as"));
    Zalozky->addTab(zalozkaVysledku(), QStringLiteral("&Výsledky"));
    Zalozky->addTab(zalozkaCviceni(), QStringLiteral("&Cvičení"));
    Zalozky->addTab(zalozkaZkousek(), QStringLiteral("Z&koušky"));
    Zalozky->addTab(zalozkaZnaku(), QStringLiteral("&Znaky a prsty"));
    rozvrzeni->addWidget(Zalozky, 1);

    auto* tlacitka = new QHBoxLayout;
    BtnProcvicit = new QPushButton(QStringLiteral("&Procvičit slabá místa"), this);
    BtnExport = new QPushButton(QStringLiteral("&Export do CSV..."), this);
    BtnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    BtnZavrit->setDefault(true);
    tlacitka->addWidget(BtnProcvicit);
    tlacitka->addWidget(BtnExport);
    tlacitka->addStretch(1);
    tlacitka->addWidget(BtnZavrit);
    rozvrzeni->addLayout(tlacitka);
    // The button closes the dialog with the result Procvicit; the window itself starts no
    // practice.
    connect(BtnProcvicit, &QPushButton::clicked, this, [this] { done(Procvicit); });
    connect(BtnExport, &QPushButton::clicked, this, &TFormStatistika::BtnExportClick);
    connect(BtnZavrit, &QPushButton::clicked, this, &QDialog::reject);
}

// The required speed is drawn only when the requirement is on speed. An error-count requirement
// appears only in the label.
QWidget* TFormStatistika::zalozkaRychlosti(const std::optional<Pozadavek>& pozadavek)
{
    std::optional<std::int32_t> pozadovanaRychlost;
    QString popis = QStringLiteral("Aktuální cvičení nemá požadavek.");
    if (pozadavek) {
        if (pozadavek->naRychlost()) {
            pozadovanaRychlost = pozadavek->kriterium;
            popis = QStringLiteral("Požadavek aktuálního cvičení %1: %2 úhozů za minutu "
                                   "(vodorovná čára v grafu).")
                        .arg(pozadavek->cisloCviceni)
                        .arg(pozadavek->kriterium);
        } else {
            popis = QStringLiteral("Požadavek aktuálního cvičení %1: nejvýše %2 chyb.")
                        .arg(pozadavek->cisloCviceni)
                        .arg(pozadavek->kriterium);
        }
    }
    GrafRychlosti =
        grafRychlostiAChybovosti(m_historie.zaznamy, dny(m_historie.zaznamy), pozadovanaRychlost);
    // The label gets no parent here; the layout in sloupec reparents it.
    lblPozadavek = new QLabel(popis);
    lblPozadavek->setTextFormat(Qt::PlainText);
    return sloupec({GrafRychlosti, lblPozadavek});
}

QWidget* TFormStatistika::zalozkaCasu()
{
    // There is one table row per day from dny. The date cell sorts by the day's key d.den, and a
    // day without a mean speed gets the key −1.
    const std::vector<Den> vsechnyDny = dny(m_historie.zaznamy);
    GrafCasu = grafCasu(vsechnyDny);
    Dny = new TabulkaHodnot({QStringLiteral("Den"), QStringLiteral("Výsledků"),
                             QStringLiteral("Čas"), QStringLiteral("Průměrná čistá rychlost"),
                             QStringLiteral("Chybovost (%)")},
                            this);
    std::vector<TabulkaHodnot::Radek> radky;
    radky.reserve(vsechnyDny.size());
    for (const Den& d : vsechnyDny) {
        radky.push_back(
            {{datum(d.den).toString(QStringLiteral("d.M.yyyy")), QVariant::fromValue(d.den)},
             d.vysledku,
             {textDoby(d.sekund), QVariant::fromValue(d.sekund)},
             d.prumernaCista ? TabulkaHodnot::Bunka(*d.prumernaCista)
                             : TabulkaHodnot::Bunka(QString(), -1),
             procenta(d.chybovostSetiny)});
    }
    Dny->nastavRadky(std::move(radky));
    return sloupec({GrafCasu, zobrazeniTabulky(Dny, QStringLiteral("Dny"), this)});
}

QWidget* TFormStatistika::zalozkaVysledku()
{
    Vysledky = new TabulkaHodnot({QStringLiteral("Kdy"), QStringLiteral("Cvičení nebo test"),
                                  QStringLiteral("Doba"), QStringLiteral("Čisté úhozy za min."),
                                  QStringLiteral("Hrubé úhozy za min."), QStringLiteral("Chyby"),
                                  QStringLiteral("Chybovost (%)"), QStringLiteral("Požadavek"),
                                  QStringLiteral("Výsledek"), QStringLiteral("Chybné znaky")},
                                 this);
    std::vector<TabulkaHodnot::Radek> radky;
    radky.reserve(m_historie.zaznamy.size());
    // The newest first: that is what a learner looks for. Exams have their own tab.
    for (auto it = m_historie.zaznamy.rbegin(); it != m_historie.zaznamy.rend(); ++it) {
        const Zaznam& z = *it;
        if (z.druh == Druh::Zkouska)
            continue;
        // Results without a speed leave both speed cells empty, with the key INT_MIN so that they
        // sort below every speed.
        radky.push_back({cas(z),
                         textDruhu(z),
                         {textDoby(z.sekundy), z.sekundy},
                         maRychlost(z) ? TabulkaHodnot::Bunka(z.cistaRychlost)
                                       : TabulkaHodnot::Bunka(QString(), INT_MIN),
                         maRychlost(z) ? TabulkaHodnot::Bunka(z.hrubaRychlost)
                                       : TabulkaHodnot::Bunka(QString(), INT_MIN),
                         z.chyby,
                         procenta(chybovostSetiny(z)),
                         z.pozadavek,
                         textVerdiktu(z.verdikt),
                         chybneZnaky(z)});
    }
    Vysledky->nastavRadky(std::move(radky));
    return zobrazeniTabulky(Vysledky, QStringLiteral("Výsledky"), this);
}

QWidget* TFormStatistika::zalozkaCviceni()
{
    // There is one row per course exercise that cviceniKurzu found in the history. Speeds are
    // empty, keyed INT_MIN, when the exercise has no speed.
    Cviceni =
        new TabulkaHodnot({QStringLiteral("Cvičení"), QStringLiteral("Pokusů"),
                           QStringLiteral("Nejlepší čistá rychlost"),
                           QStringLiteral("Poslední čistá rychlost"), QStringLiteral("Splněno")},
                          this);
    std::vector<TabulkaHodnot::Radek> radky;
    for (const CviceniKurzu& c : cviceniKurzu(m_historie.zaznamy)) {
        radky.push_back({c.cislo, c.pokusu,
                         c.maRychlost ? TabulkaHodnot::Bunka(c.nejlepsiCista)
                                      : TabulkaHodnot::Bunka(QString(), INT_MIN),
                         c.maRychlost ? TabulkaHodnot::Bunka(c.posledniCista)
                                      : TabulkaHodnot::Bunka(QString(), INT_MIN),
                         c.splneno ? QStringLiteral("ano") : QStringLiteral("ne")});
    }
    Cviceni->nastavRadky(std::move(radky));
    return zobrazeniTabulky(Cviceni, QStringLiteral("Vyzkoušená cvičení"), this);
}

QWidget* TFormStatistika::zalozkaZkousek()
{
    Zkousky = new TabulkaHodnot({QStringLiteral("Kdy"), QStringLiteral("Text"),
                                 QStringLiteral("Doba"), QStringLiteral("Čisté úhozy za min."),
                                 QStringLiteral("Požadavek"), QStringLiteral("Chyby"),
                                 QStringLiteral("Chybovost (%)"), QStringLiteral("Výsledek")},
                                this);
    std::vector<TabulkaHodnot::Radek> radky;
    // This is the reverse of the results tab's filter: only exams, newest first.
    for (auto it = m_historie.zaznamy.rbegin(); it != m_historie.zaznamy.rend(); ++it) {
        const Zaznam& z = *it;
        if (z.druh != Druh::Zkouska)
            continue;
        radky.push_back({cas(z), z.zdroj, {textDoby(z.sekundy), z.sekundy}, z.cistaRychlost,
                         z.pozadavek, z.chyby, procenta(chybovostSetiny(z)),
                         textVerdiktu(z.verdikt)});
    }
    Zkousky->nastavRadky(std::move(radky));
    return zobrazeniTabulky(Zkousky, QStringLiteral("Zkoušky"), this);
}

QWidget* TFormStatistika::zalozkaZnaku()
{
    Znaky = new TabulkaHodnot({QStringLiteral("Znak"), QStringLiteral("Chyb"),
                               QStringLiteral("Výskytů"), QStringLiteral("Chybovost (%)"),
                               QStringLiteral("Napsáno místo něj")},
                              this);
    std::vector<TabulkaHodnot::Radek> radky;
    // nejvicChyb returns at most NejviceZnaku characters, which are the rows of this table.
    for (const SouhrnZnaku& s : nejvicChyb(m_historie.zaznamy, NejviceZnaku)) {
        radky.push_back({nazevZnaku(s.znak),
                         {QString::number(s.chyby), QVariant::fromValue(s.chyby)},
                         {QString::number(s.vyskyty), QVariant::fromValue(s.vyskyty)},
                         procenta(s.chybovostSetiny()),
                         popisZamen(s.zameny)});
    }
    Znaky->nastavRadky(std::move(radky));

    Prsty = new TabulkaHodnot({QStringLiteral("Prst nebo ruka"), QStringLiteral("Chyb"),
                               QStringLiteral("Znaků"), QStringLiteral("Chybovost (%)")},
                              this);
    const ChybovostPrstu p = chybovostPrstu(m_historie.zaznamy);
    // One row builder serves both the finger rows and the hand rows. Counts sort by their numeric
    // keys.
    auto radek = [](const QString& nazev, const ChybovostSkupiny& s) -> TabulkaHodnot::Radek {
        return {nazev,
                {QString::number(s.chyby), QVariant::fromValue(s.chyby)},
                {QString::number(s.vyskyty), QVariant::fromValue(s.vyskyty)},
                procenta(s.chybovostSetiny())};
    };
    std::vector<TabulkaHodnot::Radek> prsty;
    using enum klavesnice::Prst;
    // The fingers are listed from left to right and then the space bar. Each enum value indexes
    // p.prsty.
    for (klavesnice::Prst prst :
         {LevyMalicek, LevyPrstenicek, LevyProstrednicek, LevyUkazovacek, PravyUkazovacek,
          PravyProstrednicek, PravyPrstenicek, PravyMalicek, Mezernik})
        prsty.push_back(radek(nazevPrstu(prst), p.prsty[static_cast<std::size_t>(prst)]));
    // The two hand totals follow the nine finger rows.
    prsty.push_back(radek(QStringLiteral("levá ruka"), p.levaRuka));
    prsty.push_back(radek(QStringLiteral("pravá ruka"), p.pravaRuka));
    Prsty->nastavRadky(std::move(prsty));

    return sloupec({new QLabel(QStringLiteral("Znaky, které stály nejvíc chyb:")),
                    zobrazeniTabulky(Znaky, QStringLiteral("Znaky s nejvíce chybami"), this),
                    new QLabel(QStringLiteral("Chybovost podle prstů a rukou:")),
                    zobrazeniTabulky(Prsty, QStringLiteral("Chybovost podle prstů"), this)});
}

void TFormStatistika::BtnExportClick()
{
    // The export writes the whole history through csvHistorie, not the rows of one table.
    const QString cesta = m_interakce.ulozSoubor(
        this, QDir::currentPath(), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    provedPrikaz(m_interakce, this, [&] { ulozExport(cesta, csvHistorie(m_historie.zaznamy)); });
}
