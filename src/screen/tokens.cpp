// The heroes' tokens: making their images, drawing and erasing them over the screen patch.
#include "screen/tokens.h"

#include <optional>

#include "platform/display.h"
#include "platform/ega_colours.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"

std::array<std::vector<uint8_t>, TokenCount + 1> TokenImages;
std::array<std::vector<uint8_t>, TokenCount + 1> TokenBackgrounds;

namespace {
// The overview map sold by the bank shows no tokens.

// For each token on the screen, the picture it was drawn on (counted by PicturesDrawn); none for
// a token erased since or never drawn.
std::array<std::optional<unsigned>, TokenCount + 1> TokenShownOn;
}  // namespace

// Each token is a box in the hero's colour with a white frame; the heroes' colours follow light
// green: light cyan, light red, light magenta, yellow.
void MakeTokenImages() {
  for (int t = 1; t <= TokenCount; ++t) {
    const int left = 10 * t - 2, top = 10 * t, right = 10 * t + 2, bottom = 10 * t + 5;
    pc::SetSolidFill(pc::LightGreen + t);
    pc::Bar(left, top, right, bottom);
    pc::SetColor(pc::White);
    pc::SetLineThickness(1);
    pc::Rectangle(left, top, right, bottom);
    pc::GetImage(left, top, right, bottom, TokenImages[t]);
    // Drawing the image over itself by exclusive-or leaves the empty screen again.
    pc::PutImage(left, top, TokenImages[t], pc::PutMode::ExclusiveOr);
  }
}

void TakeOverTokenBackground(int to, int from) {
  if (!TokenBackgrounds[from].empty()) TokenBackgrounds[to] = TokenBackgrounds[from];
}

void ForgetTokenBackgrounds() {
  for (std::vector<uint8_t>& patch : TokenBackgrounds) patch.clear();
}

void ForgetTokens() {
  TokenImages = {};
  TokenBackgrounds = {};
  TokenShownOn = {};
}

void DrawTokenAt(int t, int x, int y, TokenAction action) {
  if (ShownPicture == OverviewMapPicture) return;
  const int left = x - 7;
  const int top = y - 3;
  if (action == TokenAction::Save) {
    pc::GetImage(left, top, x - 2, y + 3, TokenBackgrounds[t]);
    pc::PutImage(left, top, TokenImages[t], pc::PutMode::Replace);
    TokenShownOn[t] = PicturesDrawn;
  } else if (TokenShownOn[t] == PicturesDrawn) {
    // A token that is not on the screen is not put back, for its patch may lie elsewhere: a hero
    // struck down before his token stood on the field again, or sent to the start field (see
    // docs/deviations.md).
    pc::PutImage(left, top, TokenBackgrounds[t], pc::PutMode::Replace);
    TokenShownOn[t].reset();
  }
}
