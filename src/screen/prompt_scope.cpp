// The prompt notes, nested as the prompts are.
#include "screen/prompt_scope.h"

#include "platform/host.h"

namespace {
PromptScope* Innermost = nullptr;
}  // namespace

PromptScope::PromptScope(const pc::PromptNote& note) : note_(note), outer_(Innermost) {
  Innermost = this;
  pc::CurrentHost().NotePrompt(note_);
}

PromptScope::~PromptScope() {
  Innermost = outer_;
  pc::CurrentHost().NotePrompt(outer_ != nullptr ? outer_->note_ : pc::PromptNote{});
}
