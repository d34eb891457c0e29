// A whole map picture: land, paths, special fields, its name and the toolbar panel.
#pragma once

#include "canvas.h"

// Maps 1..11.
Canvas DrawMapPicture(int map);
// The land with its paths and places but without names, signs and panel, for the overview.
Canvas DrawMapLand(int map);
