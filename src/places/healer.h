// The two healers, on map 3 and on map 6.
#pragma once

// A visit of the current hero, called by the walk on a Healer field; ends the walk.
void VisitHealer();
