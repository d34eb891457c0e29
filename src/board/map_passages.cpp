// Long steps, passages over map edges and the entrances and exits of the sub-maps.
#include "board/map_passages.h"

#include "core/board_data.h"
#include "core/find_field.h"
#include "core/game_state.h"
#include "core/hero_view.h"
#include "core/walk_directions.h"
#include "screen/keyboard_input.h"
#include "screen/pictures.h"

namespace {
// Sets the coordinates and nothing else. Region, the shown picture and CurrentField still describe
// the old place afterwards, so the callers update those themselves.
void MoveTo(uint8_t map, uint8_t field) {
  CurrentHero().X = Boards[map][field].X;
  CurrentHero().Y = Boards[map][field].Y;
}
}  // namespace

void LeaveField() {
  // The token is erased and the position saved while X and Y still hold the old field. The way
  // back from a toll field returns the hero to exactly these coordinates.
  DrawToken(CurrentPlayer, TokenAction::Erase);
  PreviousX = CurrentHero().X;
  PreviousY = CurrentHero().Y;
}

bool TakeLongStep() {
  // A key that is no arrow gives exit bit 0 here.
  const uint8_t exit = DirectionOfKey(LastKey).Exit;
  for (const LongStepRecord& step : LongSteps) {
    if (step.Map != ShownPicture || step.Field != CurrentField || step.Direction != exit) continue;
    LeaveField();
    PlayerRecord& hero = CurrentHero();
    const FieldRecord& target = Boards[step.Map][step.TargetField];
    // Only the coordinate along the step changes, so a step left or right keeps the hero in his
    // row.
    if (exit == ExitLeft || exit == ExitRight) {
      hero.X = target.X;
    } else {
      hero.Y = target.Y;
    }
    return true;
  }
  return false;
}

void CrossMapEdge() {
  PlayerRecord& hero = CurrentHero();
  if (hero.Region == 0) {
    // Edge field numbers differ between all main maps, so the number and the direction suffice.
    const uint8_t exit = DirectionOfKey(LastKey).Exit;
    for (const MapEdgeRecord& edge : MapEdges) {
      if (edge.EdgeField != CurrentField || edge.Direction != exit) continue;
      MoveTo(edge.ToMap, edge.TargetField);
      ShowPicture(edge.ToMap);
      break;
    }
  } else if (hero.Region < SubMaps.size() && LastKey == KeyDown) {
    // Region doubles as the index into SubMaps. The reference stays on this entry when Region is
    // set to 0 below.
    const SubMapRecord& subMap = SubMaps[hero.Region];
    ShowPicture(subMap.MainMap);
    MoveTo(subMap.MainMap, subMap.BackField);
    hero.Region = 0;
    // The count of this very step takes the last one.
    DiceRoll = 1;
  }
  // The hero may now stand on another map, so the field number is looked up again from his new
  // place. This runs even when no edge matched.
  CurrentField = FindField();
}

void EnterSubMap() {
  StopWalk();
  PlayerRecord& hero = CurrentHero();
  // Region 0 stands for the main maps, so the search starts at entry 1.
  for (size_t region = 1; region < SubMaps.size(); ++region) {
    const SubMapRecord& subMap = SubMaps[region];
    if (subMap.MainMap != hero.Picture) continue;
    hero.Region = static_cast<uint8_t>(region);
    MoveTo(subMap.SubMap, subMap.ArrivalField);
    ShowPicture(subMap.SubMap);
    return;
  }
}
