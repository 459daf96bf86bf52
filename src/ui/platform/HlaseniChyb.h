// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Interakce;
class QWidget;

// The general error report: a file error that a command does not handle itself ends
// that command with an error box carrying the system's text, never the program.
// Handlers that write files run their body through this.
void provedPrikaz(Interakce& interakce, QWidget* rodic, const std::function<void()>& prikaz);
