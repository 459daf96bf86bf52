// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/TabulkaHodnot.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>

TabulkaHodnot::TabulkaHodnot(QStringList zahlavi, QObject* rodic)
    : QAbstractTableModel(rodic), m_zahlavi(std::move(zahlavi))
{
}

// All rows are swapped between beginResetModel and endResetModel. Attached views and the sort
// proxy drop their indexes and read everything again; the rows are taken by move.
void TabulkaHodnot::nastavRadky(std::vector<Radek> radky)
{
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
}

// The table is flat: any valid parent is a child level, and it has no rows or columns.
int TabulkaHodnot::rowCount(const QModelIndex& rodic) const
{
    return rodic.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int TabulkaHodnot::columnCount(const QModelIndex& rodic) const
{
    // The column count comes from the header, not from the rows. A row shorter than the header
    // leaves its last cells empty (see data).
    return rodic.isValid() ? 0 : static_cast<int>(m_zahlavi.size());
}

// There is no bounds check here, so the row and the cell must exist. This differs from data, which
// returns nothing for a missing cell.
const QString& TabulkaHodnot::text(int radek, int sloupec) const
{
    return m_radky[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)].text;
}

QVariant TabulkaHodnot::data(const QModelIndex& index, int role) const
{
    // These checks guard against indexes outside the table. The check below also covers rows with
    // fewer cells than there are columns.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Radek& radek = m_radky[static_cast<std::size_t>(index.row())];
    if (static_cast<std::size_t>(index.column()) >= radek.size())
        return {};
    const Bunka& bunka = radek[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    // A cell cut short at the column's edge shows its whole text on hover.
    case Qt::ToolTipRole:
        return bunka.text;
    // The sort proxy reads this role. A cell without a key sorts by its text: Bunka("ano") sorts
    // as the string "ano", while Bunka(5) sorts as the number 5.
    case KlicRazeni:
        return bunka.klic.isValid() ? bunka.klic : QVariant(bunka.text);
    // A cell whose key is not a string is right-aligned like a figure. Text cells, and cells
    // without a key, are left-aligned.
    case Qt::TextAlignmentRole:
        return bunka.klic.isValid() && bunka.klic.typeId() != QMetaType::QString
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TabulkaHodnot::headerData(int sekce, Qt::Orientation smer, int role) const
{
    if (smer == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) &&
        sekce >= 0 && sekce < m_zahlavi.size())
        return m_zahlavi[sekce];
    if (smer == Qt::Vertical && role == Qt::DisplayRole)
        return sekce + 1;
    return {};
}

namespace {

// The widest a column may open, in pixels.
constexpr int NejsirsiSloupec = 260;

} // namespace

QTableView* zobrazeniTabulky(TabulkaHodnot* model, const QString& nazev, QWidget* rodic)
{
    // The proxy and the view are both children of rodic and are freed with it. The proxy sorts by
    // KlicRazeni, and it compares string keys by the locale.
    auto* razeni = new QSortFilterProxyModel(rodic);
    razeni->setSourceModel(model);
    razeni->setSortRole(TabulkaHodnot::KlicRazeni);
    razeni->setSortLocaleAware(true);
    auto* tabulka = new QTableView(rodic);
    tabulka->setModel(razeni);
    tabulka->setSortingEnabled(true);
    // Column -1 leaves the view unsorted, in the model's order, until a header is clicked.
    tabulka->sortByColumn(-1, Qt::AscendingOrder);
    tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka->setAlternatingRowColors(true);
    tabulka->verticalHeader()->setVisible(false);
    tabulka->setWordWrap(false);
    // Sized by the first rows only, so that a year of results opens at once.
    tabulka->horizontalHeader()->setResizeContentsPrecision(100);
    tabulka->resizeColumnsToContents();
    // A long list of wrong characters would widen its column past the window; it ends in
    // "…" instead, with the whole text in the tooltip.
    for (int sloupec = 0; sloupec < model->columnCount(); ++sloupec)
        tabulka->setColumnWidth(sloupec, std::min(tabulka->columnWidth(sloupec), NejsirsiSloupec));
    tabulka->horizontalHeader()->setStretchLastSection(true);
    tabulka->setAccessibleName(nazev);
    return tabulka;
}
