// The prompt notes: while a prompt waits the host knows its kind and its keys, and afterwards that
// none waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "screen/action_choice.h"
#include "screen/characters.h"
#include "screen/dialogs.h"
#include "screen/interaction.h"
#include "screen/menu_choice.h"
#include "screen/price_list.h"
#include "screen/prompt_scope.h"
#include "screen/text_entry.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using namespace scripted;
using pc::PromptKind;

// One prompt, the input that ends it and the note expected at every poll while it waits. Keys is
// the note's key list as text, one line per key: the key, a space, its name if it has one and a
// newline.
struct NoteCase {
  const char* Name;
  std::function<void()> Prompt;
  std::vector<Input> Inputs;
  PromptKind Kind;
  std::string Keys;
  bool Clicks;
};

class PromptNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(PromptNote, NamesTheKeysWhileItWaitsAndEndsAfter) {
  const NoteCase& c = GetParam();
  // Built before the prompt runs: its constructor plugs it in as the current host and empties the
  // keyboard and mouse state, so nothing left by another case can answer this one.
  ScriptedHost host(c.Inputs);
  c.Prompt();
  // Without a poll the loop below would check nothing and the case would pass.
  ASSERT_FALSE(host.AtPolls.empty());
  for (const NotedPrompt& atPoll : host.AtPolls) {
    EXPECT_EQ(atPoll.Kind, c.Kind);
    EXPECT_EQ(atPoll.Keys, c.Keys);
    EXPECT_EQ(atPoll.Clicks, c.Clicks);
  }
  EXPECT_EQ(host.Prompt.Kind, PromptKind::None);
  // Input left over would mean that the prompt ended early: in FightActions the x is no answer, so
  // the prompt must wait on for the k.
  EXPECT_TRUE(host.UsedUp());
}

constexpr MenuBand Bands[] = {{0, 9, '1'}, {10, 19, '2'}};
// There is no entry for 2, which therefore stands in the note as 2, a space and nothing more; Esc
// is listed by its code, 27.
constexpr pc::PromptKey MenuLabels[] = {{'1', false, "kaufen"}, {Esc, false, "Ende"}};

// Upper case only. In the text case A and B fill the entry of length 2, which ends it without
// Enter.
bool Letter(uint8_t c) { return c >= 'A' && c <= 'Z'; }

INSTANTIATE_TEST_SUITE_P(
    Pieces, PromptNote,
    ::testing::Values(
        NoteCase{"FightActions",
                 [] { ChooseAction({.Actions = "KZF"}); },
                 {Key('x'), Key('k')},
                 PromptKind::Action,
                 "K Kampf\nZ Zauber\nF Flucht\n",
                 true},
        NoteCase{"TollActions",
                 [] { ChooseAction({.Actions = "KHF"}); },
                 {Key('h')},
                 PromptKind::Action,
                 "K Kampf\nH zahlen\nF Flucht\n",
                 true},
        NoteCase{"MenuWithAndWithoutNames",
                 [] { ChooseMenuLine({.Bands = Bands, .Keys = "12\x1b", .Labels = MenuLabels}); },
                 {Key('2')},
                 PromptKind::Menu,
                 "1 kaufen\n2 \n27 Ende\n",
                 true},
        NoteCase{"PriceList",
                 [] { ChoosePriceLine({.FirstRow = 20, .Count = 2}); },
                 {Key(Esc)},
                 PromptKind::Menu,
                 "0 \n1 \n27 " + pc::Cp437("Zurück") + "\n",
                 true},
        NoteCase{"YesNoInTheDialog",
                 [] {
                   // The question is drawn on a dialog line, so a dialog has to be open around it.
                   OpenSmallDialog();
                   YesNoChoice(45);
                   CloseSmallDialog();
                 },
                 {Key('n')},
                 PromptKind::YesNo,
                 "J Ja\nN Nein\n",
                 true},
        NoteCase{"YesNoOnTheMessageLine",
                 [] { AskYesNo("Spiel beenden (J/N) ?"); },
                 {Key('j')},
                 PromptKind::YesNo,
                 "J Ja\nN Nein\n",
                 false},
        NoteCase{"Wait",
                 [] { WaitForKeyOrClick(ReleaseRule::Any); },
                 {Click(300, 200)},
                 PromptKind::Wait,
                 "",
                 true},
        NoteCase{"TimedWaitOfKeysAlone",
                 [] { TimedWait(false); },
                 {Key(' ')},
                 PromptKind::TimedWait,
                 "",
                 false},
        NoteCase{"TextEntry",
                 [] { EnterText({.X = 100, .Y = 340, .MaxLength = 2, .Takes = Letter}); },
                 {Key('A'), Key('B')},
                 PromptKind::Text,
                 "",
                 false}),
    CaseName());

TEST(PromptNote, AnInnerPromptGivesTheOuterOneBack) {
  ScriptedHost host({Key(' ')});
  constexpr pc::PromptKey outerKeys[] = {{'G', false, "Gehen"}};
  {
    const PromptScope outer({.Kind = PromptKind::Command, .Keys = outerKeys});
    // The wait sets its own note and, on return, must put back that of the scope still alive
    // around it rather than None.
    WaitForKeyOrClick(ReleaseRule::Any);
    EXPECT_EQ(host.Prompt.Kind, PromptKind::Command);
    EXPECT_EQ(host.Prompt.Keys, "G Gehen\n");
  }
  // The end of the block destroys the outer scope, and only then is no prompt noted.
  EXPECT_EQ(host.Prompt.Kind, PromptKind::None);
}

}  // namespace
