// Every picture of the game, by number.
#include "artwork.h"

#include "core/board_data.h"
#include "ending_screens.h"
#include "fight_scenes.h"
#include "map_picture.h"
#include "overview_map.h"
#include "title_screens.h"

namespace {
constexpr int OverviewMap = 12;
constexpr int StartScreen = 13;
constexpr int TitleScreen = 14;
constexpr int VictoryScreen = 15;
constexpr int FarewellScreen = 16;
constexpr int GoblinClearing = 21;
constexpr int DungeonHall = 0;
}  // namespace

bool CanDraw(int number) {
  return (number >= DungeonHall && number <= FarewellScreen) || number == GoblinClearing;
}

Canvas DrawPicture(int number) {
  if (number >= 1 && number <= MapCount) return DrawMapPicture(number);
  switch (number) {
    case OverviewMap:
      return DrawOverviewMap();
    case StartScreen:
      return DrawStartScreen();
    case TitleScreen:
      return DrawTitleScreen();
    case VictoryScreen:
      return DrawVictoryScreen();
    case FarewellScreen:
      return DrawFarewellScreen();
    case GoblinClearing:
      return DrawGoblinClearing();
    default:
      return DrawDungeonScene();
  }
}
