// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits at most for what comes in its own time: a window shown or made
// active, a repaint, a file dialog's model filled by its thread, a modal window opened,
// a process ended. Qt Test's own defaults (5 s) assume an idle machine; the suite runs
// with sanitizers on two cores, beside the fuzzers, the soak and the tests that start the
// real program. A wait ends as soon as what it waits for happens, so only a test that
// fails ever waits this long.
namespace cekani {

inline constexpr int NejdeleMs = 60'000;

} // namespace cekani
