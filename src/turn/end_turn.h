// Passing the turn, by the "W" command and at the end of a rest.
#pragma once

// Takes the current hero's token off the map and gives the turn to the next hero.
void EndTurn();
