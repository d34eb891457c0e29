// Toll fields: the guard, the toll or the way back.
#pragma once

// Arrival and walk-end event of a Toll field.
void EnterTollField();
