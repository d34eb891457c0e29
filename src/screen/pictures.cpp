// Scene pictures: loading picture n from its file onto page 0 while page 1 is shown.
#include "screen/pictures.h"

#include <string>

#include "platform/display.h"
#include "platform/host.h"
#include "screen/mouse_input.h"
#include "screen/pcx_reader.h"
#include "screen/picture_numbers.h"

uint8_t ShownPicture = 0;
std::string ProgramDir;
unsigned PicturesDrawn = 0;

void ForgetPictures() {
  ShownPicture = 0;
  PicturesDrawn = 0;
  ProgramDir.clear();
}

bool PutPictureOnScreen(uint8_t n) {
  if (n == ShownPicture) return false;
  // Page 1 is never drawn on, so the player sees the new picture only when it is whole.
  pc::SetVisualPage(1);
  const int result = LoadPcxPicture(ProgramDir + "/" + PictureFileName(n));
  pc::CurrentHost().NotePicture(n, result == 0);
  if (result == 0) ++PicturesDrawn;
  CheckMouseDriver();
  ShownPicture = n;
  pc::SetVisualPage(0);
  ConfinePointer(10, 295, 610, 319);
  PlacePointer(423, 311);
  return true;
}
