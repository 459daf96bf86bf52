// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/UPrehledTridy.h"

#include "core/history/CsvHistorie.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/Okna.h"
#include "ui/platform/ZapisDoSouboru.h"
#include "ui/statistics/TabulkaHodnot.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace historie;
using namespace trida;

TFormPrehledTridy::TFormPrehledTridy(Interakce& interakce, QWidget* rodic)
    : TFormPrehledTridy(interakce, prehledTridy(QDateTime::currentSecsSinceEpoch()), rodic)
{
}

TFormPrehledTridy::TFormPrehledTridy(Interakce& interakce, std::vector<RadekPrehledu> radky,
                                     QWidget* rodic)
    : QDialog(rodic), m_interakce(interakce), m_radky(std::move(radky))
{
    setWindowTitle(QStringLiteral("Přehled třídy"));
    setWindowFlags(PevnyRamecSeZavrenim);

    Tabulka = new TabulkaHodnot({QStringLiteral("Jméno"), QStringLiteral("Cvičení"),
                                 QStringLiteral("Naposledy"), QStringLiteral("Procvičováno"),
                                 QStringLiteral("Nejlepší čistá rychlost za týden"),
                                 QStringLiteral("Slabá místa")},
                                this);
    std::vector<TabulkaHodnot::Radek> radkyTabulky;
    QStringList nectene;
    for (const RadekPrehledu& r : m_radky) {
        radkyTabulky.push_back(
            {r.jmeno,
             r.cisloCviceni,
             r.posledni ? TabulkaHodnot::Bunka(textCasu(*r.posledni, r.posunPoslednihoUtc),
                                               QVariant::fromValue(*r.posledni))
                        : TabulkaHodnot::Bunka(QString(), QVariant::fromValue(std::int64_t{-1})),
             {textDoby(r.sekund), QVariant::fromValue(r.sekund)},
             r.nejlepsiTyden ? TabulkaHodnot::Bunka(*r.nejlepsiTyden)
                             : TabulkaHodnot::Bunka(QString(), INT_MIN),
             r.slabeZnaky});
        if (r.historieNectena)
            nectene.append(r.jmeno);
    }
    Tabulka->nastavRadky(std::move(radkyTabulky));
    Zobrazeni = zobrazeniTabulky(Tabulka, QStringLiteral("Přehled třídy"), this);
    Zobrazeni->sortByColumn(0, Qt::AscendingOrder);

    lblVarovani = new QLabel(QStringLiteral("Historii výsledků nelze přečíst u: %1.")
                                 .arg(nectene.join(QStringLiteral(", "))),
                             this);
    lblVarovani->setTextFormat(Qt::PlainText);
    lblVarovani->setWordWrap(true);
    lblVarovani->setVisible(!nectene.isEmpty());

    BtnExport = new QPushButton(QStringLiteral("&Export do CSV..."), this);
    BtnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    BtnZavrit->setDefault(true);
    connect(BtnExport, &QPushButton::clicked, this, &TFormPrehledTridy::BtnExportClick);
    connect(BtnZavrit, &QPushButton::clicked, this, &QDialog::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(BtnExport);
    tlacitka->addStretch(1);
    tlacitka->addWidget(BtnZavrit);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(lblVarovani);
    rozvrzeni->addWidget(Zobrazeni, 1);
    rozvrzeni->addLayout(tlacitka);
    resize(820, 460);
    vycentrujNaObrazovce(*this);
}

void TFormPrehledTridy::BtnExportClick()
{
    const QString cesta = m_interakce.ulozSoubor(
        this, QDir::currentPath(), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    // In the order the table shows.
    std::vector<RadekPrehledu> radky;
    const QAbstractItemModel* razeni = Zobrazeni->model();
    for (int i = 0; i < razeni->rowCount(); ++i) {
        const QModelIndex zdroj =
            static_cast<const QSortFilterProxyModel*>(razeni)->mapToSource(razeni->index(i, 0));
        radky.push_back(m_radky[static_cast<std::size_t>(zdroj.row())]);
    }
    provedPrikaz(m_interakce, this, [&] { ulozExport(cesta, csvPrehledu(radky)); });
}
