// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QString>

#include <optional>

// Each finished exercise or test goes into the learner's history, beside the profile.
namespace historie {

// Appends `zaznam` to the history of the profile at `souborProfilu`. Returns the Czech
// reason when it could not be written, empty when it was (or when that path is no
// profile's, and there is no history to keep). Writing it never stands in the way of
// practice: the caller goes on either way.
QString zapisVysledek(const QString& souborProfilu, const std::optional<Zaznam>& zaznam);

} // namespace historie
