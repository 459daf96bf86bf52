// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/TestovySoubor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Texts for the tester from files: Windows-1250, a space is a space.
namespace textTestu {

// A prepared test's text and difficulty from the file's bytes; nothing when the file has
// not the test's format. The format keeps a space as "_" (the way the tester has always
// shown it), so every "_" of a test is read as a space, and a test cannot hold an
// underscore of its own.
std::optional<testovySoubor::Test> zTestu(QByteArrayView obsahSouboru);
// The bytes a test file keeps for `text` and its difficulty: every space as "_".
QByteArray doTestu(const NastaveniTestu& nastaveni, QByteArrayView text);

struct Import {
    QByteArray text;
    QString zprava; // the characters left out, named; empty when none were
};
// An imported text file: UTF-8 made Windows-1250, re-flowed.
Import zeSouboru(QByteArrayView obsahSouboru);

} // namespace textTestu
