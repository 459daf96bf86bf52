// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/Popisky.h"

#include <QLabel>

namespace popisky {
namespace {

QLabel* novy(QWidget* rodic, const QString& text, const std::optional<QFont>& pismo,
             Qt::Alignment zarovnani)
{
    auto* lbl = new QLabel(text, rodic);
    // Plain text, so a text that looks like HTML is shown as typed.
    lbl->setTextFormat(Qt::PlainText);
    // Without a font the label keeps the one inherited from its parent.
    if (pismo)
        lbl->setFont(*pismo);
    lbl->setAlignment(zarovnani);
    return lbl;
}

} // namespace

QLabel* popisek(QWidget* rodic, const QString& text, QPoint kde, const std::optional<QFont>& pismo,
                Qt::Alignment zarovnani)
{
    QLabel* lbl = novy(rodic, text, pismo, zarovnani);
    lbl->move(kde);
    // Given only a point, the label is sized to its text; the overload below keeps the given
    // rectangle and aligns the text inside it.
    lbl->adjustSize();
    return lbl;
}

QLabel* popisek(QWidget* rodic, const QString& text, const QRect& misto,
                const std::optional<QFont>& pismo, Qt::Alignment zarovnani)
{
    QLabel* lbl = novy(rodic, text, pismo, zarovnani);
    lbl->setGeometry(misto);
    return lbl;
}

} // namespace popisky
