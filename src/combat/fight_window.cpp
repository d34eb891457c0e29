// Drawing into the fight window: clearing it and the lines that continue a name.
#include "combat/fight_window.h"

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/ega_colours.h"
#include "platform/font.h"

namespace {
constexpr int WindowWidth = 400;
constexpr int WindowHeight = 150;
constexpr int TextX = 10;
}  // namespace

void ClearFightWindow() {
  pc::SetSolidFill(pc::LightGrey);
  // The fill has to come before the frame: it covers the whole window, 0 to 399 by 0 to 149, and
  // would wipe out an edge already drawn.
  pc::Bar(0, 0, WindowWidth - 1, WindowHeight - 1);
  pc::SetColor(pc::DarkGrey);
  pc::SetLineThickness(3);
  pc::Rectangle(0, 0, WindowWidth - 1, WindowHeight - 1);
  pc::SetColor(pc::Black);
}

void DrawAfterName(const std::string& name, std::string_view utf8, int y) {
  pc::OutTextXY(TextX, y, name);
  // The name holds one byte per glyph, so a name of 4 letters puts the text at 10 + 4 * GlyphSize;
  // counting UTF-8 bytes would leave a gap after an umlaut.
  pc::OutTextXY(TextX + pc::GlyphSize * static_cast<int>(name.size()), y, pc::Cp437(utf8));
}

void DrawSpellWound(const std::string& name, std::string_view spell, int damage) {
  // The name goes in unconverted, being in code page 437 already; only the UTF-8 literal needs
  // Cp437.
  pc::OutTextXY(TextX, 65, name + pc::Cp437("`s Gegner verliert durch einen"));
  pc::OutTextXY(TextX, 75,
                pc::Cp437(spell) + " " + std::to_string(damage) + pc::Cp437(" Lebenspunkte"));
}

void DrawSpellFinish(const std::string& name, std::string_view spell, std::string_view outcome) {
  pc::OutTextXY(TextX, 65, name + pc::Cp437(" hat seinen Gegner mit"));
  pc::OutTextXY(TextX, 75, pc::Cp437("einem ") + pc::Cp437(spell) + " " + pc::Cp437(outcome));
}
