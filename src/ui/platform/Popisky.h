// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The labels of the windows: a plain text at a fixed place, in the window's font unless
// one is given.
namespace popisky {

// As large as its text, its top left corner at `kde`.
QLabel* popisek(QWidget* rodic, const QString& text, QPoint kde,
                const std::optional<QFont>& pismo = {},
                Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter);

// Filling `misto`, the text aligned in it.
QLabel* popisek(QWidget* rodic, const QString& text, const QRect& misto,
                const std::optional<QFont>& pismo = {},
                Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace popisky
