// Start-up, the title, the start of a game, the turn loop and the end of the program.
#include "turn/start_up.h"

#include <cstdio>

#include "board/inscriptions.h"
#include "core/game_state.h"
#include "core/hero_view.h"
#include "platform/host.h"
#include "screen/delay.h"
#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"
#include "screen/picture_numbers.h"
#include "screen/pictures.h"
#include "screen/power_on.h"
#include "screen/prompt_scope.h"
#include "turn/new_game.h"
#include "turn/turn_loop.h"

namespace {

void ShowTitle() {
  ShowPicture(TitlePicture);
  const PromptScope scope({.Kind = pc::PromptKind::Wait});
  for (;;) {
    // Releases are checked before keys, so a click leaves at once and any waiting keystroke stays
    // unread.
    QueryReleases();
    if (MouseReleases != 0) return;
    if (KeyPressed()) break;
  }
  LastKey = ReadKey();
  // An extended key arrives as 0 followed by a second code; reading both keeps the second half
  // from answering the next prompt.
  if (LastKey == 0) LastKey = ReadKey();
}
}  // namespace

int RunGame(const std::string& pictureDir) {
  PowerOn();
  ResetGameState();
  ProgramDir = pictureDir;
  if (!pc::CurrentHost().StartGraphics()) {
    std::puts("Fehler beim Umschalten in die Grafik !");
    return 0;
  }
  MakeTokenImages();
  MouseReleases = 0;
  SetMouseRatio(10, 10);
  SetPointerShape(3);
  CheckMouseDriver();

  ShowTitle();
  ShowPicture(StartPicture);
  StartGame();
  GameOver = HasCast = HasWalked = SpellSteps = 0;
  // The first command cycle places the pointer here, inside its box of 10 to 610 by 295 to 319;
  // later toolbar clicks overwrite it.
  ToolbarPointerX = 175;
  ToolbarPointerY = 310;

  do {
    RunCommandCycle();
  } while (GameOver != 1);

  // The closing picture is left out when the current hero holds the whole formula.
  if (CurrentHero().FormulaBits != WholeFormula) {
    ShowPicture(ClosingPicture);
    Delay(5000);
  }
  HidePointer();
  return 0;
}
