// The interaction patterns that the game's prompts repeat: the waits and the yes/no choices.
#pragma once

#include <optional>
#include <string>

#include "screen/pointer_box.h"

enum class ReleaseRule { ExactlyOne, Any };
enum class WaitEnd { Key, Click, Timeout };

// Waits for a key or a click; a key is left waiting for the caller.
WaitEnd WaitForInput(ReleaseRule rule);
// Waits for a key or a click and drops the key.
WaitEnd WaitForKeyOrClick(ReleaseRule rule);
// Up to 100 polls with a 15 ms pause each (1.5 s); ends early on a key and, when clicks count, on
// exactly one click. The key is left waiting for the caller.
WaitEnd TimedWait(bool clicksCount);

// A question on the message line, answered by "J" or "N" (either case) into LastKey.
void AskYesNo(const std::string& question);

// Where the pointer of a yes/no question may go, where it starts (nowhere new when empty) and
// which releases answer.
struct YesNoPointer {
  pc::Box Box{};
  std::optional<pc::Point> Place{};
  ReleaseRule Release = ReleaseRule::ExactlyOne;
};

// "  Ja        Nein" at dialog line y of the open dialog, with the pointer over the line and put
// on "Nein"; leaves 'J' or 'N' in LastKey. A click left of dialog column 64 means "Ja"; an
// extended key is taken whole and answers nothing.
void YesNoChoice(int y);
// The same question with a pointer of its own.
void YesNoChoice(int y, const YesNoPointer& pointer);
