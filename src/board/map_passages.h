// The ways off the grid: long steps, the edges between main maps and the sub-maps.
#pragma once

// The step from a LongStep field in the direction LastKey; false when that direction has no
// target, and then the token stays where it is.
bool TakeLongStep();
// Takes the current hero's token off his field and remembers where he stood, before a step.
void LeaveField();
// Arrival on a MapEdge field: on to the next main map, or out of a sub-map by its bottom edge.
void CrossMapEdge();
// Arrival on a SubMapEntrance field: into the sub-map of this main map; ends the walk.
void EnterSubMap();
