// Every picture of the game, by number.
#include "artwork.h"

#include "core/board_data.h"
#include "ending_screens.h"
#include "fight_scenes.h"
#include "map_picture.h"
#include "overview_map.h"
#include "screen/picture_numbers.h"
#include "title_screens.h"

// Chooses the drawing routine for a picture number; DrawPicture does not consult CanDraw itself,
// so callers with an uncertain number ask first.
bool CanDraw(int number) {
  return (number >= DungeonPicture && number <= ClosingPicture) || number == GoblinClearingPicture;
}

Canvas DrawPicture(int number) {
  if (number >= 1 && number <= MapCount) return DrawMapPicture(number);
  switch (number) {
    case OverviewMapPicture:
      return DrawOverviewMap();
    case StartPicture:
      return DrawStartScreen();
    case TitlePicture:
      return DrawTitleScreen();
    case VictoryPicture:
      return DrawVictoryScreen();
    case ClosingPicture:
      return DrawFarewellScreen();
    case GoblinClearingPicture:
      return DrawGoblinClearing();
    default:
      // DungeonPicture has no case of its own and is drawn here, as is any number that matches
      // nothing above.
      return DrawDungeonScene();
  }
}
