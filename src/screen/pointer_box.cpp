// Showing the pointer inside the box of a prompt.
#include "screen/pointer_box.h"

#include "screen/mouse_input.h"

void ShowPointerIn(const pc::Box& box, std::optional<pc::Point> place) {
  ConfinePointer(box.Left, box.Top, box.Right, box.Bottom);
  if (place) PlacePointer(place->X, place->Y);
  ShowPointer();
}
