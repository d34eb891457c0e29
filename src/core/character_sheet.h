// The current hero's character sheet.
#pragma once

void ShowCharacterSheet();
