// The adventurers' guild on map 2, which shares its field flag with the bank on map 5.
#pragma once

// Called by the walk on a GuildOrBank field: the guild on map 2, the bank on map 5; ends the walk.
void GuildOrBankEntry();
