// The interaction patterns that the game's prompts repeat.
#pragma once

#include <cstdint>
#include <string>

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

// "  Ja        Nein" at dialog line y of the open dialog; leaves 'J' or 'N' in LastKey.
void YesNoChoice(int y);

// A toolbar button as the action key of the fight, duel and toll dialogs, 0 for none.
uint8_t ActionKeyOfButton(int button);
