// Drawing into the fight window: clearing it and the lines that continue a name.
#pragma once

#include <string>
#include <string_view>

#include "screen/pointer_box.h"

// Toolbar buttons 5 to 8, the only ones a fight or a duel listens to.
inline constexpr pc::Box FightPointerBox{204, 278, 391, 322};

// Light grey with the dark grey frame of the fight; leaves the colour black for the texts.
void ClearFightWindow();
// The name at (10, y) and the text right after it.
void DrawAfterName(const std::string& name, std::string_view utf8, int y);
// A combat spell that left the opponent standing, on lines 65 and 75: "<name>`s Gegner verliert
// durch einen", "<spell> <damage> Lebenspunkte".
void DrawSpellWound(const std::string& name, std::string_view spell, int damage);
// A combat spell that finished the opponent, on lines 65 and 75: "<name> hat seinen Gegner mit",
// "einem <spell> <outcome>".
void DrawSpellFinish(const std::string& name, std::string_view spell, std::string_view outcome);
