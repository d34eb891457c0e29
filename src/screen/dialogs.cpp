// The small and the wide dialog: a grey window with a thick black frame over a saved screen patch.
#include "screen/dialogs.h"

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/ega_colours.h"
#include "screen/characters.h"
#include "screen/message_line.h"

namespace {
constexpr int DialogHeight = 150;
constexpr int SmallWidth = 200;
constexpr int WideWidth = 400;

// The screen under the one dialog that may be open, and that dialog's width.
std::vector<uint8_t> DialogBackground;
int OpenWidth = SmallWidth;

void OpenDialog(int width) {
  const int right = DialogLeft + width;
  const int bottom = DialogTop + DialogHeight;
  OpenWidth = width;
  pc::GetImage(DialogLeft, DialogTop, right, bottom, DialogBackground);
  pc::SetViewPort(DialogLeft, DialogTop, right, bottom, true);
  pc::SetSolidFill(pc::LightGrey);
  pc::Bar(0, 0, width - 1, DialogHeight - 1);
  pc::SetColor(pc::Black);
  pc::SetLineThickness(3);
  pc::Rectangle(0, 0, width - 1, DialogHeight - 1);
}

void CloseDialog() {
  pc::SetViewPort(0, 0, pc::GetMaxX(), pc::GetMaxY(), true);
  pc::PutImage(DialogLeft, DialogTop, DialogBackground, pc::PutMode::Replace);
  ForgetDialog();
  pc::SetColor(pc::White);
}
}  // namespace

void ForgetDialog() {
  DialogBackground.clear();
  DialogBackground.shrink_to_fit();
  OpenWidth = SmallWidth;
}

void OpenSmallDialog() { OpenDialog(SmallWidth); }

void CloseSmallDialog() { CloseDialog(); }

void OpenWideDialog() { OpenDialog(WideWidth); }

void CloseWideDialog() { CloseDialog(); }

void ClearDialogLine(int y) {
  pc::SetColor(pc::LightGrey);
  MessageText.assign(23, static_cast<char>(FullBlock));
  pc::OutTextXY(5, y, MessageText);
  pc::SetColor(pc::Black);
}

void ClearDialogInside() {
  pc::SetSolidFill(pc::LightGrey);
  pc::Bar(5, 4, OpenWidth - 5, DialogHeight - 5);
}
