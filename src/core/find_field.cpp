// The position search over the board of the map on the screen.
#include "core/find_field.h"

#include <cstdlib>

#include "core/board_data.h"
#include "core/game_state.h"
#include "screen/pictures.h"

uint8_t FindField() {
  // Scene pictures have no board, so nobody stands on a field of theirs.
  if (ShownPicture < 1 || ShownPicture > MapCount) return 0;
  return FieldAt(ShownPicture, CurrentHero().X, CurrentHero().Y);
}

uint8_t FieldAt(int map, int x, int y) {
  for (int field = 1; field <= FieldsPerMap; ++field) {
    const FieldRecord& record = Boards[map][field];
    if (record.X == 0 && record.Y == 0) continue;
    if (std::abs(record.X - x) <= FieldTolerance && std::abs(record.Y - y) <= FieldTolerance) {
      return static_cast<uint8_t>(field);
    }
  }
  return 0;
}
