// Each hero's token: a 5x6 box in the hero's colour with a white frame, read back from the screen.
#include "core/token_images.h"

#include "core/game_state.h"
#include "platform/display.h"

void MakeTokenImages() {
  for (int p = 1; p <= MaxPlayers; ++p) {
    const int left = 10 * p - 2, top = 10 * p, right = 10 * p + 2, bottom = 10 * p + 5;
    pc::SetSolidFill(10 + p);
    pc::Bar(left, top, right, bottom);
    pc::SetColor(15);
    pc::SetLineThickness(1);
    pc::Rectangle(left, top, right, bottom);
    pc::GetImage(left, top, right, bottom, TokenImages[p]);
    // Drawing the image over itself by exclusive-or leaves the empty screen again.
    pc::PutImage(left, top, TokenImages[p], pc::PutMode::ExclusiveOr);
  }
}
