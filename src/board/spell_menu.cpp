// The spell menu outside fights; the command does nothing yet.
#include "board/spell_menu.h"

void SpellMenu() {}
