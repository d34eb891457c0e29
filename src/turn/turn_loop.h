// The command cycle of the turn loop.
#pragma once

// One pass: show the hero's map and token, wait for one key or toolbar click, run its command.
void RunCommandCycle();
