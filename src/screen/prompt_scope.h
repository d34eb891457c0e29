// Tells the host which prompt waits, for as long as it waits.
#pragma once

#include "platform/prompt_note.h"

// Notes its prompt to the host when made; when it goes, the prompt around it (if any) is noted
// again, or that no prompt waits. The note's keys must outlive the scope.
class PromptScope {
 public:
  explicit PromptScope(const pc::PromptNote& note);
  ~PromptScope();
  PromptScope(const PromptScope&) = delete;
  PromptScope& operator=(const PromptScope&) = delete;

 private:
  pc::PromptNote note_;
  PromptScope* outer_;
};
