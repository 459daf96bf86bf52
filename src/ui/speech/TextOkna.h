// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What a dialog shows in words, as one text to be read aloud: the text of every label it
// shows, row by row from the top, each a sentence, a label in a group box after the
// group's caption. A result dialog's figures and verdict are exactly that.
QString textOkna(const QWidget& okno);
