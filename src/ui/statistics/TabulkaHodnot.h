// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

class QTableView;

// A read-only table of figures: each cell a text to show (and for a screen reader to
// read) and a key to sort by, so that numbers sort as numbers and dates as dates.
class TabulkaHodnot : public QAbstractTableModel {
public:
    struct Bunka {
        QString text;
        QVariant klic; // the text itself when invalid

        Bunka(QString t) : text(std::move(t)) {}
        Bunka(const char* t) : text(QString::fromUtf8(t)) {}
        Bunka(QString t, QVariant k) : text(std::move(t)), klic(std::move(k)) {}
        Bunka(qint64 cislo) : text(QString::number(cislo)), klic(cislo) {}
        Bunka(int cislo) : text(QString::number(cislo)), klic(cislo) {}
    };
    using Radek = std::vector<Bunka>;

    explicit TabulkaHodnot(QStringList zahlavi, QObject* rodic = nullptr);

    void nastavRadky(std::vector<Radek> radky);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override;

    const QString& text(int radek, int sloupec) const;

    // The role that holds each cell's sort key.
    static constexpr int KlicRazeni = Qt::UserRole;

private:
    QStringList m_zahlavi;
    std::vector<Radek> m_radky;
};

// A view of the table, sortable by a click on a column header, named for screen readers.
QTableView* zobrazeniTabulky(TabulkaHodnot* model, const QString& nazev, QWidget* rodic);
