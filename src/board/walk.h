// The walk: the die, the steps and the events of the fields.
#pragma once

// The walk command of the current hero; a second walk in the same turn does nothing.
void Walk();

// What every field event that ends the walk does: no steps are left, and the events of the walk's
// end do not run.
void StopWalk();
