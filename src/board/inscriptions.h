// The inscriptions of the sub-maps, each one part of the formula.
#pragma once

#include <cstdint>
#include <optional>

// The formula has one part for each of the fifteen inscriptions, bits 0..14 of FormulaBits.
inline constexpr int FormulaPartCount = 15;
// Every bit of FormulaBits set: the formula that wins the game at the guild.
inline constexpr uint16_t WholeFormula = (1u << FormulaPartCount) - 1;

// The bit of FormulaBits (0..14) that the inscription on field `field` of the sub-map of `region`
// gives; none for a field without one.
std::optional<int> FormulaBitOf(int region, int field);

// Arrival and walk-end event of an Inscription field: the hero learns its part and stops.
void ReadInscription();
