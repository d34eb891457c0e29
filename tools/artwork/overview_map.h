// Picture 12: the whole land in miniature, the six main maps laid out as their paths join.
#pragma once

#include "canvas.h"

Canvas DrawOverviewMap();
