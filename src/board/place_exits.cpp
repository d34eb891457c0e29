// The hero's way out of every place, from the board's table of place exits.
#include "board/place_exits.h"

#include "core/board_data.h"
#include "core/game_state.h"
#include "screen/pictures.h"

void StepOutOfPlace() {
  for (const PlaceExitRecord& place : PlaceExits) {
    if (place.Map != ShownPicture || place.Field != CurrentField) continue;
    const FieldRecord& front = Boards[place.Map][place.FrontField];
    if (place.SetsX) {
      CurrentHero().X = front.X;
    } else {
      CurrentHero().Y = front.Y;
    }
    return;
  }
}
