// A new game: load one, or ask for the number of players and their names and deal the races.
#include "turn/new_game.h"

#include <string>

#include "core/game_state.h"
#include "core/item_catalogue.h"
#include "platform/ega_colours.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/random.h"
#include "saves/saved_games.h"
#include "screen/characters.h"
#include "screen/interaction.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/prompt_scope.h"
#include "screen/text_entry.h"

namespace {

int DrawRace() { return pc::Random(4) + 1; }

// Every hero slot gets a race of its own, whatever the number of players.
void DealRaces() {
  for (int p = 1; p <= MaxPlayers; ++p) {
    bool taken;
    // Draws again until no earlier slot has the race: if slots 1 and 2 hold 3 and 1, slot 3
    // repeats until it gets another. This ends only while there are at least as many races as
    // slots, so MaxPlayers must not outgrow the range of DrawRace.
    do {
      Players[p].Race = static_cast<uint8_t>(DrawRace());
      taken = false;
      for (int earlier = 1; earlier < p; ++earlier)
        taken |= Players[earlier].Race == Players[p].Race;
    } while (taken);
  }
}

void AskPlayerCount() {
  ShowMessage("Wieviele Personen (1...4) ? ");
  FlushKeyboard();
  static constexpr pc::PromptKey counts[] = {{'1', false, "Person"},
                                             {'2', false, "Personen"},
                                             {'3', false, "Personen"},
                                             {'4', false, "Personen"}};
  const PromptScope scope({.Kind = pc::PromptKind::Menu, .Keys = counts, .Clicks = false});
  // Other keys are dropped without a message; the loop's range makes the subtraction below give 1
  // to 4.
  do {
    LastKey = ReadKey();
  } while (LastKey < '1' || LastKey > '4');
  PlayerCount = static_cast<uint8_t>(LastKey - '0');
}

// Plain ASCII letters and the blank only, so umlauts are ignored while a name is typed.
bool NameCharacter(uint8_t c) {
  return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void EnterName(int p) {
  MessageText = "Name des Spielers #" + std::to_string(p) + ":";
  ShowMessage(MessageText);
  const int promptLength = static_cast<int>(MessageText.size());
  // EnterText doesn't flush, so keys typed ahead are dropped here, or they would land in the name.
  FlushKeyboard();
  // The name starts one cell after the prompt.
  Players[p].Name = EnterText({.X = MessageX + pc::GlyphSize * (promptLength + 1),
                               .Y = MessageY,
                               .MaxLength = MaxNameLength,
                               .Takes = NameCharacter,
                               .TextColour = pc::White,
                               .BlankColour = pc::Black,
                               .BlankWhenEmpty = true});
}

void AnnounceRace(int p) {
  MessageText = Players[p].Name + " spielt einen " + RaceNames[Players[p].Race];
  ShowMessage(MessageText);
  LastKey = 0;
  FlushKeyboard();
  // A key that ends the wait is read and discarded, so it isn't left for the next prompt.
  if (TimedWait(false) == WaitEnd::Key) ReadPlainKey();
  ClearMessageLine();
}
}  // namespace

// Seeding comes first because DealRaces draws random numbers. Races are dealt before the load
// question, and a new game uses them as dealt.
void StartGame() {
  pc::SeedRandom(pc::CurrentHost().RandomSeed());
  DealRaces();
  AskYesNo("Spiel laden (J/N) ?");
  if (LastKey == 'J') LoadGame();
  // LastKey is tested afresh after LoadGame: if it then holds 'N' or Esc, a new game is set up
  // after all; any other value ends here.
  if (LastKey != 'N' && LastKey != Esc) return;

  CurrentPlayer = 1;
  AskPlayerCount();
  for (int p = 1; p <= PlayerCount; ++p) {
    EnterName(p);
    AnnounceRace(p);
    // Runs once the hero's name and race are both in place; slots above PlayerCount get a race but
    // no InitHero here.
    InitHero(p);
  }
}
