// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Predcitani;
class QAction;
class QMenu;
class QWidget;

// The main window's commands for spoken guidance: "Př&edčítání" (Ctrl+R), checked while
// the learner has it on, and the drill's pace "Tempo &drilu". Both show the current
// learner's choice whenever `nabidka` opens; without a speech engine both are disabled
// and their tooltip names the packages to install. Returns the "Předčítání" item.
QAction* pridejPredcitani(QMenu& nabidka, Predcitani& predcitani, QWidget* okno);
