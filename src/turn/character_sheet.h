// The character sheet of a hero.
#pragma once

// The "A" command: the current hero's sheet until a key or a click; changes nothing.
void ShowCharacterSheet();
// The lines of hero p's sheet, drawn into the open small dialog.
void DrawCharacterSheet(int p);
