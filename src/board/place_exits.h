// The hero's way out of every place: the field in front of it.
#pragma once

// Puts the current hero on the field in front of the place he stands on (field CurrentField of
// map ShownPicture) by changing one coordinate; nothing when no place stands there.
void StepOutOfPlace();
