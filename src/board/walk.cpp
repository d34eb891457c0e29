// The walk: the die, the steps and the events of the fields; the command does nothing yet.
#include "board/walk.h"

void Walk() {}

