// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classroom/PrehledTridy.h"

#include <QString>

#include <memory>
#include <vector>

class QTextDocument;

// The class overview as a document for paper or PDF: a title, the period, and the table
// in the order the window shows it.
std::unique_ptr<QTextDocument> zpravaTridy(const std::vector<trida::RadekPrehledu>& radky,
                                           const QString& obdobi);
