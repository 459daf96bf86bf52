#pragma once

#include <QByteArray>

#include <cstdint>

// The briefing above the text of a copy exercise: what the exercise of type 2 to 5
// asks, in Windows-1250 with CR LF between its lines, worded for the numbers given.
// Other types have no briefing (empty).
QByteArray ZadaniCviceni(std::uint8_t TypCviceni, std::uint16_t CasovyLimit, std::uint16_t Kriterium,
                         std::uint16_t UhozuZaChybu);
