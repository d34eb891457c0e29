// The prompt notes, nested as the prompts are.
#include "screen/prompt_scope.h"

#include "platform/host.h"

namespace {
PromptScope* innermost = nullptr;
}  // namespace

PromptScope::PromptScope(const pc::PromptNote& note) : Note(note), Outer(innermost) {
  innermost = this;
  pc::CurrentHost().NotePrompt(Note);
}

PromptScope::~PromptScope() {
  innermost = Outer;
  pc::CurrentHost().NotePrompt(Outer != nullptr ? Outer->Note : pc::PromptNote{});
}
