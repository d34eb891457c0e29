// The command cycle of the turn loop and passing the turn.
#pragma once

// One pass: show the hero's map and token, wait for one key or toolbar click, run its command.
void RunCommandCycle();
// Takes the current hero's token off the map and gives the turn to the next hero.
void EndTurn();
