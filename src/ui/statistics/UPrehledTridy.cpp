// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/UPrehledTridy.h"

#include "core/history/CsvHistorie.h"
#include "core/profile/Profil.h"
#include "ui/platform/DokumentPdf.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/Okna.h"
#include "ui/platform/ZapisDoSouboru.h"
#include "ui/profile/HesloUcitele.h"
#include "ui/statistics/TabulkaHodnot.h"
#include "ui/statistics/UStatistika.h"
#include "ui/statistics/ZpravaTridy.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <climits>

using namespace historie;
using namespace trida;

namespace {

// The values follow the order of the combo box items added in vytvorOvladace, and currentIndex is
// compared against them.
enum VolbaObdobi { TentoTyden, TentoMesic, ZvoleneDny };

// A missing figure shows an empty cell. Its key INT_MIN sorts below every number in ascending
// order.
TabulkaHodnot::Bunka bunkaCisla(const std::optional<std::int32_t>& cislo)
{
    return cislo ? TabulkaHodnot::Bunka(*cislo) : TabulkaHodnot::Bunka(QString(), INT_MIN);
}

// The table's cells: the texts the report and the export show, with keys that sort
// numbers as numbers and an empty cell below every figure.
TabulkaHodnot::Radek bunkyRadku(const RadekPrehledu& r)
{
    // The cells must follow the column order of nazvySloupcu(), which gives the header. The texts
    // of the non-numeric columns come from textyRadku, so the screen and the report agree. A
    // missing last date, error rate or exam gets the key -1.
    const QStringList texty = textyRadku(r);
    return {texty[0],
            r.cisloCviceni,
            {texty[2], QVariant::fromValue(r.posledni.value_or(-1))},
            {texty[3], QVariant::fromValue(r.sekund)},
            r.splneno,
            r.nesplneno,
            bunkaCisla(r.nejlepsiRychlost),
            bunkaCisla(r.posledniRychlost),
            {texty[8], QVariant::fromValue(r.chybovostSetiny.value_or(-1))},
            // By the best passed exam, which a teacher compares; none below every one.
            {texty[9], QVariant::fromValue(r.nejlepsiZkouska.value_or(-1))},
            r.preskoceno,
            texty[11]};
}

} // namespace

// Construction triggers no load through a signal: the combo box and the dates get their first
// values before any connect. Only the explicit nactiObdobi call loads. Sorting by column 0 then
// needs the view that vytvorOvladace built.
TFormPrehledTridy::TFormPrehledTridy(Interakce& interakce, QDate dnes, QWidget* rodic)
    : QDialog(rodic), m_interakce(interakce), m_dnes(dnes)
{
    setWindowTitle(QStringLiteral("Přehled třídy"));
    setWindowFlags(PevnyRamecSeZavrenim);
    vytvorOvladace();
    nactiObdobi();
    Zobrazeni->sortByColumn(0, Qt::AscendingOrder);
    resize(1200, 480);
    vycentrujNaObrazovce(*this);
}

void TFormPrehledTridy::vytvorOvladace()
{
    CbObdobi = new QComboBox(this);
    CbObdobi->addItems({QStringLiteral("Tento týden"), QStringLiteral("Tento měsíc"),
                        QStringLiteral("Zvolené dny")});
    auto* lblObdobi = new QLabel(QStringLiteral("&Období:"), this);
    lblObdobi->setBuddy(CbObdobi);
    // The start date is the Monday of this week. dayOfWeek is 1 for Monday, so on a Wednesday (3)
    // it goes 1 − 3 = −2 days back.
    DeOd = new QDateEdit(m_dnes.addDays(1 - m_dnes.dayOfWeek()), this);
    DeDo = new QDateEdit(m_dnes, this);
    for (QDateEdit* datum : {DeOd, DeDo}) {
        // Czech dates and month names whatever the system's language.
        datum->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        datum->setDisplayFormat(QStringLiteral("d. M. yyyy"));
        datum->setCalendarPopup(true);
        // The dates are editable only while "Zvolené dny" is chosen; the combo box handler below
        // switches them.
        datum->setEnabled(false);
    }
    auto* lblOd = new QLabel(QStringLiteral("od"), this);
    lblOd->setBuddy(DeOd);
    auto* lblDo = new QLabel(QStringLiteral("do"), this);
    lblDo->setBuddy(DeDo);
    DeOd->setAccessibleName(QStringLiteral("Od"));
    DeDo->setAccessibleName(QStringLiteral("Do"));

    Tabulka = new TabulkaHodnot(nazvySloupcu(), this);
    Zobrazeni = zobrazeniTabulky(Tabulka, QStringLiteral("Přehled třídy"), this);
    Zobrazeni->setAccessibleDescription(
        QStringLiteral("Enter nebo dvojklik otevře statistiku žáka"));
    // The filter lets eventFilter catch Enter on the table.
    Zobrazeni->installEventFilter(this);

    lblVarovani = new QLabel(this);
    lblVarovani->setTextFormat(Qt::PlainText);
    lblVarovani->setWordWrap(true);

    BtnExport = new QPushButton(QStringLiteral("&Export do CSV..."), this);
    BtnTisk = new QPushButton(QStringLiteral("&Tisk..."), this);
    BtnPdf = new QPushButton(QStringLiteral("Uložit jako &PDF..."), this);
    BtnHeslo = new QPushButton(QStringLiteral("Nastavit &heslo učitele..."), this);
    BtnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    BtnZavrit->setDefault(true);

    // Every change of period reloads, and so does every change of either date. Each reload reads
    // all the learners' files again.
    connect(CbObdobi, &QComboBox::currentIndexChanged, this, [this](int volba) {
        DeOd->setEnabled(volba == ZvoleneDny);
        DeDo->setEnabled(volba == ZvoleneDny);
        nactiObdobi();
    });
    connect(DeOd, &QDateEdit::dateChanged, this, &TFormPrehledTridy::nactiObdobi);
    connect(DeDo, &QDateEdit::dateChanged, this, &TFormPrehledTridy::nactiObdobi);
    connect(Zobrazeni, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { otevriStatistiku(index.row()); });
    connect(BtnExport, &QPushButton::clicked, this, &TFormPrehledTridy::BtnExportClick);
    connect(BtnTisk, &QPushButton::clicked, this, &TFormPrehledTridy::BtnTiskClick);
    connect(BtnPdf, &QPushButton::clicked, this, &TFormPrehledTridy::BtnPdfClick);
    connect(BtnHeslo, &QPushButton::clicked, this,
            [this] { ucitel::nastavHeslo(m_interakce, this); });
    connect(BtnZavrit, &QPushButton::clicked, this, &QDialog::reject);

    auto* volbaObdobi = new QHBoxLayout;
    volbaObdobi->addWidget(lblObdobi);
    volbaObdobi->addWidget(CbObdobi);
    volbaObdobi->addWidget(lblOd);
    volbaObdobi->addWidget(DeOd);
    volbaObdobi->addWidget(lblDo);
    volbaObdobi->addWidget(DeDo);
    volbaObdobi->addStretch(1);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* tlacitko : {BtnExport, BtnTisk, BtnPdf, BtnHeslo})
        tlacitka->addWidget(tlacitko);
    tlacitka->addStretch(1);
    tlacitka->addWidget(BtnZavrit);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(volbaObdobi);
    rozvrzeni->addWidget(lblVarovani);
    rozvrzeni->addWidget(Zobrazeni, 1);
    rozvrzeni->addLayout(tlacitka);
}

// Any index other than the month or chosen days, including −1, means this week.
trida::Obdobi TFormPrehledTridy::obdobi() const
{
    switch (CbObdobi->currentIndex()) {
    case TentoMesic:
        return tentoMesic(m_dnes);
    case ZvoleneDny:
        return rozsahDni(DeOd->date(), DeDo->date());
    default:
        return tentoTyden(m_dnes);
    }
}

// The shown end is the day before o.po, so the range reads as inclusive. If o.po falls at the
// start of next Monday, the text ends on Sunday. Both instants are turned into local dates.
QString TFormPrehledTridy::textObdobi() const
{
    const trida::Obdobi o = obdobi();
    const QString format = QStringLiteral("d. M. yyyy");
    return QStringLiteral("%1 – %2").arg(
        QDateTime::fromSecsSinceEpoch(o.od).date().toString(format),
        QDateTime::fromSecsSinceEpoch(o.po).date().addDays(-1).toString(format));
}

void TFormPrehledTridy::nactiObdobi()
{
    // m_radky keeps the source rows in model order, and radkyVPoradi maps the view's order back
    // onto it through the proxy.
    m_radky = prehledTridy(obdobi());
    std::vector<TabulkaHodnot::Radek> radky;
    QStringList nectene;
    for (const RadekPrehledu& r : m_radky) {
        radky.push_back(bunkyRadku(r));
        if (r.historieNectena)
            nectene.append(r.jmeno);
    }
    Tabulka->nastavRadky(std::move(radky));
    Zobrazeni->resizeColumnsToContents();
    // The warning names every learner whose history could not be read. It is hidden when there are
    // none.
    lblVarovani->setText(QStringLiteral("Historii výsledků nelze přečíst u: %1.")
                             .arg(nectene.join(QStringLiteral(", "))));
    lblVarovani->setVisible(!nectene.isEmpty());
}

std::vector<RadekPrehledu> TFormPrehledTridy::radkyVPoradi() const
{
    std::vector<RadekPrehledu> radky;
    // The view's model is the QSortFilterProxyModel that zobrazeniTabulky set, so the cast holds.
    // Each shown row is mapped to its source row in m_radky.
    const auto* razeni = static_cast<const QSortFilterProxyModel*>(Zobrazeni->model());
    for (int i = 0; i < razeni->rowCount(); ++i)
        radky.push_back(
            m_radky[static_cast<std::size_t>(razeni->mapToSource(razeni->index(i, 0)).row())]);
    return radky;
}

bool TFormPrehledTridy::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Enter on a learner opens them, instead of closing the window by its default button.
    if (objekt == Zobrazeni && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        // With no current cell, Enter falls through to the dialog, where the default button Zavřít
        // closes it.
        if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) &&
            Zobrazeni->currentIndex().isValid()) {
            otevriStatistiku(Zobrazeni->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

// radek is a row as the view shows it, so it is looked up through radkyVPoradi, not in m_radky. A
// row out of range does nothing.
void TFormPrehledTridy::otevriStatistiku(int radek)
{
    const std::vector<RadekPrehledu> radky = radkyVPoradi();
    if (radek < 0 || radek >= static_cast<int>(radky.size()))
        return;
    const RadekPrehledu& r = radky[static_cast<std::size_t>(radek)];
    // The learner's history is read again from their profile's path. No requirement is passed, so
    // the speed tab shows none.
    TFormStatistika statistika(m_interakce, r.jmeno,
                               nacti(cestaHistorie(profily::cestaProfilu(r.polozka))), std::nullopt,
                               this);
    // Practice would start for whoever sits at this program, not for this learner.
    statistika.BtnProcvicit->hide();
    // The dialog runs modally, and its result is ignored.
    statistika.exec();
}

void TFormPrehledTridy::BtnExportClick()
{
    // An empty path means the save dialog was cancelled. The rows are exported in the order the
    // table currently shows.
    const QString cesta = m_interakce.ulozSoubor(
        this, QDir::currentPath(), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    provedPrikaz(m_interakce, this, [&] { ulozExport(cesta, csvPrehledu(radkyVPoradi())); });
}

void TFormPrehledTridy::BtnTiskClick()
{
    // The printed report follows the table's current sort order and names the period as textObdobi
    // gives it.
    m_interakce.tiskni(this, *zpravaTridy(radkyVPoradi(), textObdobi()));
}

void TFormPrehledTridy::BtnPdfClick()
{
    // The same path checks apply as for the CSV export. The PDF holds the same report as the
    // printout.
    const QString cesta = m_interakce.ulozSoubor(
        this, QDir::currentPath(), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    provedPrikaz(m_interakce, this,
                 [&] { dokument::ulozPdf(*zpravaTridy(radkyVPoradi(), textObdobi()), cesta); });
}
