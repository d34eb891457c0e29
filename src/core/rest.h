// Resting: life points back and the race spells refilled.
#pragma once

void Rest();
