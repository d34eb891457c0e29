// The inscriptions of the sub-maps, each one part of the formula.
#pragma once

// Arrival and walk-end event of an Inscription field.
void ReadInscription();
