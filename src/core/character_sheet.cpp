// The current hero's character sheet; the command does nothing yet.
#include "core/character_sheet.h"

void ShowCharacterSheet() {}

