// The interaction patterns: the waits and the yes/no choices.
#include "screen/interaction.h"

#include "platform/display.h"
#include "screen/delay.h"
#include "screen/dialogs.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/prompt_scope.h"

namespace {
// Waits and yes/no questions are built from one polling loop that watches the mouse and the
// keyboard. WaitForInput reports which of the two ended the wait but leaves a key in the buffer,
// so its callers must read or flush it themselves. Answers travel through the global LastKey, and
// click positions through MouseX and MouseY as the last release query left them.
bool ClickCounted(ReleaseRule rule) {
  return rule == ReleaseRule::ExactlyOne ? MouseReleases == 1 : MouseReleases != 0;
}

constexpr pc::PromptKey YesNoKeys[] = {{'J', false, "Ja"}, {'N', false, "Nein"}};
}  // namespace

WaitEnd WaitForInput(ReleaseRule rule) {
  FlushKeyboard();
  MouseReleases = 0;
  for (;;) {
    QueryReleases();
    // The click is tested first: when both have arrived by the same poll, the click wins and the
    // key stays buffered.
    if (ClickCounted(rule)) return WaitEnd::Click;
    if (KeyPressed()) return WaitEnd::Key;
  }
}

WaitEnd WaitForKeyOrClick(ReleaseRule rule) {
  WaitEnd end;
  {
    // The wait is over once the key is there: dropping it is no longer the prompt's.
    const PromptScope scope({.Kind = pc::PromptKind::Wait});
    end = WaitForInput(rule);
  }
  if (end != WaitEnd::Click) FlushKeyboard();
  return end;
}

WaitEnd TimedWait(bool clicksCount) {
  const PromptScope scope({.Kind = pc::PromptKind::TimedWait, .Clicks = clicksCount});
  // Nothing is flushed beforehand, so a key typed earlier ends the wait at the first poll, after
  // 15 ms.
  for (int poll = 0; poll < 100; ++poll) {
    Delay(15);
    if (clicksCount) {
      QueryReleases();
      if (MouseReleases == 1) return WaitEnd::Click;
    }
    if (KeyPressed()) return WaitEnd::Key;
  }
  return WaitEnd::Timeout;
}

void AskYesNo(const std::string& question) {
  ShowMessage(question);
  FlushKeyboard();
  LastKey = 0;
  const PromptScope scope({.Kind = pc::PromptKind::YesNo, .Keys = YesNoKeys, .Clicks = false});
  do {
    LastKey = UpCase(ReadPlainKey());
  } while (LastKey != 'J' && LastKey != 'N');
}

void YesNoChoice(int y) {
  // The box and the place are in screen coordinates, the text in dialog ones. For y = 100 the
  // pointer starts at (340, 205), which is dialog column 140, inside the frame around "Nein" (100
  // to 146).
  YesNoChoice(y, {.Box = {222, DialogTop + y, 350, DialogTop + 7 + y},
                  .Place = pc::Point{340, DialogTop + 5 + y}});
}

void YesNoChoice(int y, const YesNoPointer& pointer) {
  pc::OutTextXY(10, y, "  Ja        Nein");
  pc::SetLineThickness(1);
  pc::Rectangle(16, y - 2, 58, y + 8);
  pc::Rectangle(100, y - 2, 146, y + 8);
  pc::SetLineThickness(3);
  ShowPointerIn(pointer.Box, pointer.Place);
  const PromptScope scope({.Kind = pc::PromptKind::YesNo, .Keys = YesNoKeys});
  do {
    LastKey = 0;
    if (WaitForInput(pointer.Release) == WaitEnd::Click) {
      // MouseX 240 gives column 40 and so 'J'; 264 gives 64 and so 'N', as does every column
      // outside 15 to 63.
      const int dialogX = MouseX - DialogLeft;
      LastKey = (dialogX >= 15 && dialogX <= 63) ? 'J' : 'N';
    } else {
      LastKey = UpCase(ReadPlainKey());
    }
  } while (LastKey != 'J' && LastKey != 'N');
  HidePointer();
}
