// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Interakce;
class QWidget;
class StavUzivatele;

// "Procvičit slabá místa": a character drill over the characters the learner got wrong
// most often lately, then, once the drill is passed, a copy exercise of real words from
// the course texts rich in them. Both results go into the history as practice. With too
// little history (or no weak characters) it says so and offers the current course
// exercise instead, which `spustVyuku` runs.
void procvicSlabaMista(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                       const std::function<void()>& spustVyuku);
