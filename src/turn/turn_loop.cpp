// The turn loop's command cycle: whose turn it is, one command by key or toolbar button, tidy up.
#include "turn/turn_loop.h"

#include "core/game_state.h"
#include "core/hero_view.h"
#include "platform/display.h"
#include "saves/saved_games.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/mouse_input.h"
#include "screen/pictures.h"
#include "screen/prompt_scope.h"
#include "screen/toolbar.h"
#include "turn/character_sheet.h"
#include "turn/end_turn.h"
#include "turn/rest.h"
#include "turn/spell_menu.h"
#include "turn/walk.h"

namespace {
constexpr uint8_t CtrlS = 19;
constexpr uint8_t CtrlL = 12;
constexpr int TurnMarkerX = 2;
constexpr int TurnMarkerY = 341;

using Command = void (*)();

struct CommandEntry {
  uint8_t Key;
  int Button;
  Command Run;
};

const CommandEntry Commands[] = {
    {CtrlS, 1, SaveGame}, {CtrlL, 2, LoadGame}, {'R', 3, Rest},     {'A', 4, ShowCharacterSheet},
    {'Z', 6, SpellMenu},  {'G', 9, Walk},       {'W', 10, EndTurn},
};

// The commands as the prompt note names them, in the order of the toolbar.
constexpr pc::PromptKey CommandKeys[] = {
    {CtrlS, false, "Speichern"}, {CtrlL, false, "Laden"}, {'R', false, "Rast"},
    {'A', false, "Anzeige"},     {'Z', false, "Zauber"},  {'G', false, "Gehen"},
    {'W', false, "Weiter"},
};

void RunCommandOfKey(uint8_t key) {
  for (const CommandEntry& entry : Commands) {
    if (entry.Key == key) return entry.Run();
  }
}

void RunCommandOfButton(int button) {
  for (const CommandEntry& entry : Commands) {
    if (entry.Button == button) return entry.Run();
  }
}

// Heroes sharing the current hero's spot: the patch under the current token must be theirs.
void TakeOverTokenBackgrounds() {
  if (FirstRound != 0) return;
  const PlayerRecord& current = CurrentHero();
  for (int i = 1; i <= PlayerCount; ++i) {
    if (i == CurrentPlayer) continue;
    if (Players[i].X == current.X && Players[i].Y == current.Y) TakeOverTokenBackgroundOf(i);
  }
}
}  // namespace

void RunCommandCycle() {
  ConfinePointer(10, 295, 610, 319);
  PlacePointer(ToolbarPointerX, ToolbarPointerY);
  ShowPicture(CurrentHero().Picture);
  if (PlayerCount == 1) {
    HasCast = 0;
    HasWalked = 0;
  }
  ShowPointer();
  MessageText = CurrentHero().Name + " ist an der Reihe.";
  pc::PutImage(TurnMarkerX, TurnMarkerY, TokenImages[CurrentPlayer], pc::PutMode::Replace);
  DrawToken(CurrentPlayer, TokenAction::Save);
  ShowMessage(MessageText);

  FlushKeyboard();
  LastKey = 0;
  MouseReleases = 0;
  {
    const PromptScope scope({.Kind = pc::PromptKind::Command, .Keys = CommandKeys});
    for (;;) {
      QueryReleases();
      if (MouseReleases != 0) break;
      if (KeyPressed()) break;
    }
  }
  HidePointer();

  if (MouseReleases != 0) {
    ToolbarPointerX = MouseX;
    ToolbarPointerY = MouseY;
    RunCommandOfButton(ToolbarButtonAt(MouseX, MouseY));
  } else {
    // An extended key starts no command, so that Home does not walk and Insert does not rest.
    LastKey = UpCase(ReadPlainKey());
    RunCommandOfKey(LastKey);
  }

  TakeOverTokenBackgrounds();
  if (CurrentPlayer == PlayerCount) FirstRound = 0;
  DrawToken(CurrentPlayer, TokenAction::Erase);
}
