// The spell menu outside fights.
#pragma once

void SpellMenu();
