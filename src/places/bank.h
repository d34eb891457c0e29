// The bank on map 5.
#pragma once

// A visit of the current hero, called by the guild-or-bank entry on map 5.
void VisitBank();
