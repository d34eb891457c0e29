// The shop and mage-village entries of the walk, and the hero's way out of every place.
#include "board/place_events.h"

#include "board/board_data.h"
#include "board/walk.h"
#include "core/game_state.h"
#include "places/armour_dealer.h"
#include "places/mage_village.h"
#include "places/weaponsmith.h"

namespace {
constexpr uint8_t WeaponsmithMap = 3;
constexpr uint8_t ArmourDealerMap = 4;
}  // namespace

void StepOutOfPlace() {
  for (const PlaceExitRecord& place : PlaceExits) {
    if (place.Map != ShownPicture || place.Field != CurrentField) continue;
    const FieldRecord& front = Boards[place.Map][place.FrontField];
    // One coordinate is enough: the other keeps the value it has on the place's own field.
    if (place.SetsX) {
      CurrentHero().X = front.X;
    } else {
      CurrentHero().Y = front.Y;
    }
    return;
  }
}

// StepOutOfPlace finds the shop by ShownPicture and CurrentField, so both must name the shop's
// field again once the visit returns. On a map without a shop there is no visit, but the walk
// still ends.
void ShopEntry() {
  if (ShownPicture == WeaponsmithMap) {
    VisitWeaponsmith();
  } else if (ShownPicture == ArmourDealerMap) {
    VisitArmourDealer();
  }
  StepOutOfPlace();
  StopWalk();
}

void MageVillageEntry() {
  VisitMageVillage();
  StepOutOfPlace();
  StopWalk();
}
