// The Shop fields: which shop a map has, and the way out of it.
#include "places/shop_entry.h"

#include "board/place_exits.h"
#include "core/game_state.h"
#include "places/armour_dealer.h"
#include "places/weaponsmith.h"
#include "screen/pictures.h"

namespace {
constexpr uint8_t WeaponsmithMap = 3;
constexpr uint8_t ArmourDealerMap = 4;
}  // namespace

void ShopEntry() {
  if (ShownPicture == WeaponsmithMap) {
    VisitWeaponsmith();
  } else if (ShownPicture == ArmourDealerMap) {
    VisitArmourDealer();
  }
  StepOutOfPlace();
  StopWalk();
}
