// The walk: the die, the steps and the events of the fields.
#pragma once

// The walk command of the current hero; a second walk in the same turn does nothing.
void Walk();
