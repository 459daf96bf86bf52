// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Input as a real keyboard delivers it. QTest::keyClicks aborts on Czech letters and
// carries no native codes, so tests build the events themselves.
namespace vstup {

// One key press and release that types `text` (a single character), with the native scan
// code of the physical key where the test cares about it.
void klavesa(QWidget* cil, Qt::Key klavesa, const QString& text = {},
             Qt::KeyboardModifiers modifikatory = Qt::NoModifier, quint32 scanKod = 0,
             quint32 virtualniKod = 0);

// Types every character of `text` as its own key press (Czech letters included).
void pis(QWidget* cil, const QString& text);

// A dead-key composition: the input method commits `text`.
void slozeny(QWidget* cil, const QString& text);

} // namespace vstup
