// Pauses of the game, in milliseconds.
#pragma once

void Delay(unsigned milliseconds);
