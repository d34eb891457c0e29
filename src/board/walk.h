// The walk: the die, the steps and the events of the fields.
#pragma once

void Walk();
