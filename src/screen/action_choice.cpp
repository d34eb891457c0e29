// Reading the action of a fight, duel or toll field by key or toolbar button.
#include "screen/action_choice.h"

#include <array>

#include "screen/keyboard_input.h"
#include "screen/mouse_input.h"
#include "screen/prompt_scope.h"
#include "screen/toolbar.h"

namespace {
// The action letter of a toolbar button, 0 for a button that means nothing.
uint8_t ActionKeyOfButton(int button) {
  switch (button) {
    case 5:
      return 'K';
    case 6:
      return 'Z';
    case 7:
      return 'H';
    case 8:
      return 'F';
    default:
      return 0;
  }
}

// What each action letter does, for the prompt note.
constexpr pc::PromptKey ActionKeys[] = {
    {'K', false, "Kampf"}, {'Z', false, "Zauber"}, {'H', false, "zahlen"}, {'F', false, "Flucht"}};
}  // namespace

uint8_t ChooseAction(const ActionPrompt& prompt) {
  std::array<pc::PromptKey, std::size(ActionKeys)> keys{};
  size_t count = 0;
  for (const pc::PromptKey& key : ActionKeys) {
    if (prompt.Actions.find(static_cast<char>(key.Key)) != std::string_view::npos)
      keys[count++] = key;
  }
  const PromptScope scope({.Kind = pc::PromptKind::Action, .Keys = std::span(keys).first(count)});
  for (;;) {
    if (prompt.Place && prompt.PlaceEachWait) PlacePointer(prompt.Place->X, prompt.Place->Y);
    LastKey = 0;
    if (WaitForInput(prompt.Release) == WaitEnd::Click) {
      if (prompt.Place) *prompt.Place = {MouseX, MouseY};
      LastKey = ActionKeyOfButton(ToolbarButtonAt(MouseX, MouseY));
    } else {
      LastKey = UpCase(ReadPlainKey());
    }
    if (LastKey != 0 && prompt.Actions.find(static_cast<char>(LastKey)) != std::string_view::npos)
      return LastKey;
  }
}
