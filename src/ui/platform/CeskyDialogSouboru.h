// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDialog;

// Qt's own file dialog shows sizes and dates in the system's locale, which on many a
// Linux machine is English or "C". This one shows them as a Czech learner reads them
// (the Czech translation of Qt covers the words), whatever the system is set to.
void ceskyDialogSouboru(QFileDialog& dialog);
