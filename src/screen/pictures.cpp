// Scene pictures. Until the picture files arrive, nothing is drawn; the rest behaves in full.
#include "screen/pictures.h"

#include "core/game_state.h"
#include "platform/display.h"
#include "screen/mouse_input.h"

void ShowPicture(uint8_t n) {
  if (n == ShownPicture) return;
  pc::SetVisualPage(1);
  CheckMouseDriver();
  CurrentHero().Picture = n;
  ShownPicture = n;
  pc::SetVisualPage(0);
  ConfinePointer(10, 295, 610, 319);
  PlacePointer(423, 311);
}
