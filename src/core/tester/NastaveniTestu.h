// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The free test's required net speed and penalty per error, as the learner's profile and
// a test file store them.
struct NastaveniTestu {
    std::uint16_t UhozuNaSplneni = 100;
    std::uint16_t UhozuZaChybu = 20;

    bool operator==(const NastaveniTestu&) const = default;
};
