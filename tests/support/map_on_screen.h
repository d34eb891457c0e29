// The map on the screen against the map as drawn, for the tests of what tokens leave behind.
#pragma once

#include "core/game_state.h"
#include "platform/display.h"

// The pixels above the toolbar where the screen differs from the map, leaving out the current
// hero's token.
inline int PixelsOffTheMap(const pc::Page& map) {
  const pc::Page& shown = pc::Display().Pages[0];
  const PlayerRecord& hero = Players[CurrentPlayer];
  int off = 0;
  for (int y = 0; y < 295; ++y) {
    for (int x = 0; x < pc::ScreenWidth; ++x) {
      const bool token = x >= hero.X - 7 && x <= hero.X - 2 && y >= hero.Y - 3 && y <= hero.Y + 3;
      if (!token && shown[y * pc::ScreenWidth + x] != map[y * pc::ScreenWidth + x]) ++off;
    }
  }
  return off;
}
