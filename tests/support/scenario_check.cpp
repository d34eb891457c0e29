// Holds a replay run against a scenario's expectations.
#include "support/scenario_check.h"

#include <array>
#include <sstream>
#include <string_view>

namespace scenario {

namespace {

// The first words of the trace's events.
constexpr std::array<std::string_view, 8> TraceEvents{"text",  "picture", "delay", "key",
                                                      "click", "end",     "exit",  "stalled"};

// Compares the whole first word, so a state name that merely begins like an event is not taken for
// one. Without a blank the whole line is the word, as with "end".
bool IsTraceEvent(std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  for (const std::string_view event : TraceEvents) {
    if (word == event) return true;
  }
  return false;
}

// A trace line without its time.
std::string_view EventOf(std::string_view line) {
  // "120 key W" gives "key W". A line without a blank gives an empty event, which matches no
  // expectation.
  const size_t blank = line.find(' ');
  return blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
}

// `text "S"` stands for S drawn anywhere in any colour; any other event must be the same.
bool Matches(std::string_view event, std::string_view expected) {
  // Both sides are compared with their quotes and escapes: for text "Hans" the part from position
  // 5 on is "Hans" in quotes, and the event is cut at its first quote to match.
  if (expected.starts_with("text \"")) {
    const size_t quote = event.find('"');
    return event.starts_with("text ") && quote != std::string_view::npos &&
           event.substr(quote) == expected.substr(5);
  }
  return event == expected;
}

std::string Where(int lineNumber) { return "line " + std::to_string(lineNumber) + ": "; }

}  // namespace

// Goes on after a problem, so one call reports them all. State lines may stand anywhere among the
// trace events, as they do not move the place in the trace.
std::vector<std::string> Check(const std::string& expectations, const ReplayRun& run) {
  std::vector<std::string> problems;
  // The trace line after the one the last trace expectation matched.
  size_t traceAt = 0;
  int checks = 0;
  int lineNumber = 0;
  std::istringstream in(expectations);
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    ++checks;
    if (IsTraceEvent(line)) {
      // Trace lines between two matches are passed over. A match moves the start behind it, so an
      // event expected twice must occur twice; a miss leaves the start alone, and later
      // expectations are still searched from there.
      size_t at = traceAt;
      while (at < run.Trace.size() && !Matches(EventOf(run.Trace[at]), line)) ++at;
      if (at == run.Trace.size()) {
        problems.push_back(Where(lineNumber) + "the trace has no " + line +
                           (traceAt == 0 ? std::string()
                                         : " after its line " + std::to_string(traceAt) + " (" +
                                               run.Trace[traceAt - 1] + ")"));
      } else {
        traceAt = at + 1;
      }
      continue;
    }
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) {
      problems.push_back(Where(lineNumber) + "neither a trace event nor NAME = VALUE: " + line);
      continue;
    }
    const std::string name = line.substr(0, equals);
    // The run's state holds its strings unquoted, so the expected value has to be unquoted too
    // before they are compared.
    const std::string value = Unquoted(line.substr(equals + 3));
    const auto found = run.State.find(name);
    if (found == run.State.end()) {
      problems.push_back(Where(lineNumber) + "the state dump has no " + name);
    } else if (found->second != value) {
      problems.push_back(Where(lineNumber) + name + " is " + found->second + ", not " + value);
    }
  }
  if (checks == 0) problems.emplace_back("the expectations hold no line to check");
  return problems;
}

}  // namespace scenario
