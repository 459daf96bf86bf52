// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a modal window hands back from exec(): the numbers the course and the dialogs
// have always used. Windows close with done(...) and override reject() to give Zrusit,
// so Esc and the close box cancel.
namespace modalni {

constexpr int OK = 1;
constexpr int Zrusit = 2;
constexpr int Ne = 7;

} // namespace modalni
