// Drawing into the fight window: clearing it and the lines that continue a name.
#pragma once

#include <string>
#include <string_view>

// Light grey with the dark grey frame of the fight; leaves the colour black for the texts.
void ClearFightWindow();
// The name at (10, y) and the text right after it.
void DrawAfterName(const std::string& name, std::string_view utf8, int y);
