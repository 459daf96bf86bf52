// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

class Interakce;
class QWidget;

// "Změna cvičení...": the number of the exercise the learner chooses to move to, any of
// the course, backwards or forwards. Nothing when the course file is missing or cannot
// be read (both reported here) or when the learner cancels.
std::optional<std::int32_t> zvolCisloCviceni(Interakce& interakce, QWidget* rodic,
                                             std::int32_t CisloCviceni);
