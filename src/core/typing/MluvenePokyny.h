// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What spoken guidance says while the learner types, decided here so that every typing
// window says the same: the next word as it begins, the next character with the fingers
// that type it, and what a wrong key should have been. Characters are Windows-1250 bytes.
namespace mluvene_pokyny {

// The word the learner is about to type when `pozice` (1-based, as StavPsani counts)
// stands at its first character; none inside a word or on a space or line break. A line
// break is never typed, so the last word of a line is said with "konec řádku": the
// learner who listens types no space after it.
std::optional<QString> slovoNaZacatku(const QByteArray& text1250, std::int32_t pozice);

// "velké Č, pravý malíček a Shift levým malíčkem": the character by its name and the
// fingers that press its keys. Empty when nothing is expected (`znak` < 0).
QString znakSPrsty(int znak);

// "chyba, má být …" followed by znakSPrsty of the expected character.
QString chyba(int ocekavany);

// The character alone by its name, as the drill shows it.
QString znak(int znak);

} // namespace mluvene_pokyny
