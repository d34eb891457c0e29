// A replay script: the seed and the commands, read and checked in full before anything runs.
#include "frontends/replay/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/game_state.h"
#include "frontends/shared/key_names.h"
#include "frontends/shared/quoted.h"
#include "frontends/shared/script_version.h"
#include "platform/cp437.h"
#include "saves/slot_files.h"

namespace replay {

namespace {

// More lines than any saved game has; a count beyond is a slip.
constexpr int64_t MaxSlotLines = 100000;

// What is wrong with one line; ParseScript adds the line number.
struct LineError {
  std::string Message;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// Used for keys and file names, where blanks at either end don't count. The text command bypasses
// it, since it types its blanks.
std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

struct WordAndRest {
  std::string_view Word;
  std::string_view Rest;  // after exactly one blank, so that texts keep their own blanks
};

// Drops a single blank after the word: "text  hi" with two blanks gives the word "text" and the
// rest " hi". A word with nothing after it gives an empty rest.
WordAndRest SplitWord(std::string_view s) {
  size_t end = 0;
  while (end < s.size() && !IsBlank(s[end])) ++end;
  return {s.substr(0, end), end < s.size() ? s.substr(end + 1) : std::string_view()};
}

// Trimming before each split makes a run of blanks count as one separator, so no empty words
// arise. The words are views into the caller's text and last no longer than it does.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (s = TrimLeft(s); !s.empty(); s = TrimLeft(SplitWord(s).Rest)) {
    words.push_back(SplitWord(s).Word);
  }
  return words;
}

// Too many words fail just as too few do, and the message shows the form expected, such as
// "expected X Y".
std::vector<std::string_view> Arguments(std::string_view rest, size_t count,
                                        std::string_view usage) {
  std::vector<std::string_view> words = Words(rest);
  if (words.size() != count) throw LineError{"expected " + std::string(usage)};
  return words;
}

int64_t ParseNumber(std::string_view word, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // A minus sign is read, a plus sign is not. Comparing stop with end refuses "12x", which
  // from_chars would read as 12, and a number too big for 64 bits ends here too, as "not a
  // number".
  if (word.empty() || error != std::errc() || stop != end) {
    throw LineError{"\"" + std::string(word) + "\" is not a number"};
  }
  // Both bounds belong to the range. Callers that cast the result to a narrower type rely on this
  // check to lose nothing.
  if (value < min || value > max) {
    throw LineError{std::string(word) + " is out of the range " + std::to_string(min) + ".." +
                    std::to_string(max)};
  }
  return value;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  while (!utf8.empty()) {
    const auto lead = static_cast<uint8_t>(utf8.front());
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three. A stray continuation byte
    // (0x80 to 0xBF) counts as one character, so the loop in any case moves on.
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut short at the end of the text takes what is left, as remove_prefix must not go
    // beyond the size.
    length = std::min(length, utf8.size());
    characters.push_back(utf8.substr(0, length));
    utf8.remove_prefix(length);
  }
  return characters;
}

uint8_t Cp437Character(std::string_view utf8Character) {
  const std::string cp437 = pc::Cp437(utf8Character);
  // A "?" coming back counts as a translation only when a "?" went in; otherwise the character is
  // refused rather than typed as a question mark.
  if (cp437.size() != 1 || (cp437 == "?" && utf8Character != "?")) {
    throw LineError{"\"" + std::string(utf8Character) + "\" has no code page 437 character"};
  }
  return static_cast<uint8_t>(cp437.front());
}

// Goes character by character so that an error quotes just the one at fault. The result has one
// byte per character, which lets callers count characters by its size.
std::string ToCp437(std::string_view utf8) {
  std::string cp437;
  for (std::string_view c : Characters(utf8)) cp437 += static_cast<char>(Cp437Character(c));
  return cp437;
}

// Tries the forms in turn: "code N" or "ext N", then a single character, then a key name. "code
// 13" fills the first half of the keystroke and "ext 72" the second, the other half staying 0.
TypedKey ParseKey(std::string_view written) {
  const std::vector<std::string_view> words = Words(written);
  if (words.size() == 2 && (words[0] == "code" || words[0] == "ext")) {
    const auto n = static_cast<uint8_t>(ParseNumber(words[1], 0, 255));
    const pc::Keystroke key = words[0] == "code" ? pc::Keystroke{n, 0} : pc::Keystroke{0, n};
    // Put together again from the two words, so the trace shows one blank between them however
    // many the script had.
    return {key, std::string(words[0]) + " " + std::string(words[1])};
  }
  if (written.empty()) throw LineError{"expected a key"};
  // Comes before the names, so one character by itself stands for that character, even when it
  // takes several bytes of UTF-8.
  if (Characters(written).size() == 1) return {{Cp437Character(written), 0}, std::string(written)};
  if (const auto key = frontend::NamedKey(written)) return {*key, std::string(written)};
  throw LineError{"unknown key \"" + std::string(written) + "\""};
}

// The text isn't trimmed: blanks after the one that ends the command word are typed as well. Each
// character becomes a keystroke of its own.
Command ParseText(std::string_view text) {
  if (text.empty()) throw LineError{"expected the text to type"};
  Command command{CommandKind::Type};
  for (std::string_view c : Characters(text)) {
    command.Keys.push_back({{Cp437Character(c), 0}, std::string(c)});
  }
  return command;
}

// Coordinates must fit 16 signed bits, -32768 to 32767, the same range that setting Mouse.X or
// Mouse.Y accepts.
Command ParsePoint(CommandKind kind, std::string_view rest) {
  const auto words = Arguments(rest, 2, "X Y");
  constexpr int64_t low = std::numeric_limits<int16_t>::min();
  constexpr int64_t high = std::numeric_limits<int16_t>::max();
  Command command{kind};
  command.X = static_cast<int>(ParseNumber(words[0], low, high));
  command.Y = static_cast<int>(ParseNumber(words[1], low, high));
  return command;
}

// Checks the name, whether it can be set, and the value's kind and range here, so a bad `set` is
// reported before the game starts.
Command ParseSet(std::string_view rest) {
  const auto [name, value] = SplitWord(TrimLeft(rest));
  if (name.empty()) throw LineError{"expected NAME VALUE"};
  Command command{CommandKind::Set};
  // Points into the table of StateVariables, which is built once and kept until the program ends,
  // so commands may hold the pointer.
  command.Variable = FindStateVariable(name);
  const StateVariable* variable = command.Variable;
  if (variable == nullptr) throw LineError{"unknown variable \"" + std::string(name) + "\""};
  if (!variable->Assign) throw LineError{variable->Name + " cannot be set"};
  if (variable->IsText) {
    // Converted before it is measured, so that the limit counts characters: "ä" is two bytes in
    // UTF-8 but one here. A name with nothing after it sets an empty text.
    std::string text = ToCp437(value);
    if (text.size() > variable->MaxLength) {
      throw LineError{variable->Name + " holds at most " + std::to_string(variable->MaxLength) +
                      " characters"};
    }
    command.Value = std::move(text);
  } else {
    // Unlike a text, a number may have extra blanks around it, but must be a single word within
    // the variable's own range.
    command.Value = ParseNumber(Arguments(value, 1, "NAME VALUE")[0], variable->Min, variable->Max);
  }
  return command;
}

// Trimming means a blank can't be given as a bare character here; `text` can type one.
Command ParseKeyCommand(std::string_view rest) {
  Command command{CommandKind::Type};
  command.Keys.push_back(ParseKey(Trim(rest)));
  return command;
}

Command ParseClick(std::string_view rest) { return ParsePoint(CommandKind::Click, rest); }

Command ParseMove(std::string_view rest) { return ParsePoint(CommandKind::Move, rest); }

Command ParseIdle(std::string_view rest) {
  Command command{CommandKind::Idle};
  command.Milliseconds =
      static_cast<uint32_t>(ParseNumber(Arguments(rest, 1, "MS")[0], 0, MaxIdleMilliseconds));
  return command;
}

// A script may come from anyone: its screenshots stay inside the game's folder.
Command ParseShot(std::string_view rest) {
  Command command{CommandKind::Shot};
  command.File = Trim(rest);
  if (command.File.empty()) throw LineError{"expected FILE"};
  if (command.File.front() == '/') throw LineError{"FILE must lie inside the game's folder"};
  for (std::string_view path = command.File; !path.empty();) {
    // Takes the path a part at a time: "a/../b" is refused at its second part, while "a..b" passes
    // as one whole name. The last part has no slash, so the size stands in for npos.
    const size_t slash = std::min(path.find('/'), path.size());
    if (path.substr(0, slash) == "..") throw LineError{"FILE must not climb out with \"..\""};
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return command;
}

Command ParseComputer(std::string_view rest) {
  Command command{CommandKind::Computer};
  // Heroes count from 1, as in the Players table.
  command.Hero = static_cast<int>(ParseNumber(Arguments(rest, 1, "P")[0], 1, MaxPlayers));
  return command;
}

struct CommandParser {
  std::string_view Word;
  Command (*Parse)(std::string_view rest);
};

// CheckScript and ScriptReader::At both look commands up here, so a new entry reaches both. The
// words version, seed and slot are absent because CheckScript handles them itself: they need more
// than the rest of their line.
constexpr std::array<CommandParser, 8> CommandParsers{{
    {"key", ParseKeyCommand},
    {"text", ParseText},
    {"click", ParseClick},
    {"move", ParseMove},
    {"idle", ParseIdle},
    {"set", ParseSet},
    {"shot", ParseShot},
    {"computer", ParseComputer},
}};

const CommandParser* FindCommandParser(std::string_view word) {
  for (const CommandParser& parser : CommandParsers) {
    if (parser.Word == word) return &parser;
  }
  return nullptr;
}

uint32_t ParseSeed(std::string_view rest, size_t lineNumber, size_t& seedLine) {
  // Lines count from 1, so 0 means that no seed line has been met.
  if (seedLine != 0) {
    throw LineError{"the seed was already given in line " + std::to_string(seedLine)};
  }
  // Noted before the number is parsed: a second seed line is reported as a repeat even when the
  // first was faulty.
  seedLine = lineNumber;
  return static_cast<uint32_t>(
      ParseNumber(Arguments(rest, 1, "N")[0], 0, std::numeric_limits<uint32_t>::max()));
}

// "version N", known only in the first line that says something. A version this replay does not
// know ends the check at once, for the lines after it follow rules it does not know either.
void CheckVersion(std::string_view rest, bool firstLine, size_t lineNumber) {
  if (!firstLine) throw LineError{"only the first line of a script gives its version"};
  const std::string_view version = Arguments(rest, 1, "N")[0];
  // Compared as text, so a leading zero already makes a version unknown.
  if (version != std::to_string(frontend::ScriptVersion)) {
    // A ScriptError passes the LineError handler in CheckScript and ends the check. No earlier
    // report is lost, since this can only be the first line that says something.
    throw ScriptError(frontend::Printable("line " + std::to_string(lineNumber) + ": version " +
                                          std::string(version) +
                                          " is unknown: this replay plays scripts of version " +
                                          std::to_string(frontend::ScriptVersion)) +
                      "\n");
  }
}

// One line that says something: a command or the seed; or one too long to read.
struct ScriptLine {
  // Word and Rest are views into the script's text, which must outlive them. Both are empty when
  // TooLong is set.
  size_t Number = 0;
  std::string_view Word, Rest;
  bool TooLong = false;
};

// Takes one line off the front of the text, without its end.
std::string_view TakeLine(std::string_view& text, size_t& lineNumber) {
  // The last line may lack its newline: then the end is the size of the text, and the text is left
  // empty.
  const size_t end = std::min(text.find('\n'), text.size());
  std::string_view content = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  ++lineNumber;
  if (content.ends_with('\r')) content.remove_suffix(1);
  return content;
}

std::string TooLongLine() { return "longer than " + std::to_string(MaxLineBytes) + " bytes"; }

// Takes lines off the front of the text up to one that says something; false at the end.
bool NextLine(std::string_view& text, size_t& lineNumber, ScriptLine& line) {
  while (!text.empty()) {
    std::string_view content = TakeLine(text, lineNumber);
    // Checked before the line is looked at, so an overlong comment or blank line is reported too.
    if (content.size() > MaxLineBytes) {
      line = {lineNumber, {}, {}, true};
      return true;
    }
    content = TrimLeft(content);
    if (content.empty() || content.front() == '#') continue;
    const auto [word, rest] = SplitWord(content);
    line = {lineNumber, word, rest};
    return true;
  }
  return false;
}

// The number of file lines that follow a "slot X N" line.
size_t SlotLineCount(std::string_view rest) {
  return static_cast<size_t>(ParseNumber(Arguments(rest, 2, "X N")[1], 0, MaxSlotLines));
}

// Takes up to count lines off the front of the text as they stand, blank and "#" lines too.
std::vector<std::string_view> TakeRawLines(std::string_view& text, size_t& lineNumber,
                                           size_t count) {
  // Gives fewer lines than asked for when the text runs out; ParseSlot compares the number and
  // reports it.
  std::vector<std::string_view> lines;
  while (lines.size() < count && !text.empty()) lines.push_back(TakeLine(text, lineNumber));
  return lines;
}

// A "slot X N" line and the N lines of the file after it.
SlotFile ParseSlot(std::string_view rest, std::string_view& text, size_t& lineNumber,
                   std::string_view givenSlots) {
  const std::string_view letter = Arguments(rest, 2, "X N")[0];
  const size_t count = SlotLineCount(rest);
  // Taken first, so that the file's lines are never read as commands.
  const std::vector<std::string_view> lines = TakeRawLines(text, lineNumber, count);
  if (letter.size() != 1 || letter[0] < FirstSlot || letter[0] > LastSlot) {
    throw LineError{"\"" + std::string(letter) + "\" is no slot: A to E"};
  }
  if (lines.size() < count) {
    throw LineError{"the script ends after " + std::to_string(lines.size()) + " of the " +
                    std::to_string(count) + " lines of slot " + std::string(letter)};
  }
  // CheckScript adds a letter only after its slot was read without fault, so a slot given again
  // after a faulty one is no repeat.
  if (givenSlots.find(letter[0]) != std::string_view::npos) {
    throw LineError{"slot " + std::string(letter) + " was already given"};
  }
  SlotFile slot{letter[0], {}};
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      // Thrown inside the try so that it too gets the line's number within the slot.
      if (lines[i].size() > MaxLineBytes) throw LineError{TooLongLine()};
      // TakeLine removed the line's end, whichever it was, so CR LF is put back on each line
      // alike.
      slot.Bytes += ToCp437(lines[i]) + "\r\n";
    } catch (const LineError& error) {
      throw LineError{"its line " + std::to_string(i + 1) + ": " + error.Message};
    }
  }
  return slot;
}

// Reads the whole script, reporting every faulty line; gives the seed, and the commands and
// slots to `commands` and `slots` unless they are null.
uint32_t CheckScript(std::string_view text, std::vector<Command>* commands,
                     std::vector<SlotFile>* slots) {
  if (text.size() > MaxScriptBytes) {
    // The line in which the script passes its limit.
    const auto lines = std::count(text.begin(), text.begin() + MaxScriptBytes, '\n');
    throw ScriptError("line " + std::to_string(lines + 1) + ": the script is longer than " +
                      std::to_string(MaxScriptBytes) + " bytes\n");
  }
  uint32_t seed = 1;
  size_t seedLine = 0;
  std::string errors;
  std::string givenSlots;
  size_t lineNumber = 0;
  // A report may quote anything of the line; a terminal shows it and obeys none of it.
  const auto report = [&errors](size_t number, const std::string& what) {
    // The newline is added after Printable has run, so it stays a real one and keeps the reports
    // apart.
    errors += frontend::Printable("line " + std::to_string(number) + ": " + what) + "\n";
  };
  bool saidSomething = false;
  for (ScriptLine line; NextLine(text, lineNumber, line);) {
    const bool firstLine = !saidSomething;
    // Set before the line is judged, so even an overlong or unknown first line uses up the one
    // place where a version may stand.
    saidSomething = true;
    if (line.TooLong) {
      report(line.Number, TooLongLine());
      continue;
    }
    if (line.Word == "version") {
      try {
        CheckVersion(line.Rest, firstLine, line.Number);
      } catch (const LineError& error) {
        report(line.Number, "version: " + error.Message);
      }
      continue;
    }
    const CommandParser* parser = FindCommandParser(line.Word);
    if (parser == nullptr && line.Word != "seed" && line.Word != "slot") {
      report(line.Number, "unknown command \"" + std::string(line.Word) + "\"");
      continue;
    }
    try {
      if (line.Word == "slot") {
        // Moves text and lineNumber past the slot's lines, so the loop goes on at the line after
        // them. line.Number still names the header.
        SlotFile slot = ParseSlot(line.Rest, text, lineNumber, givenSlots);
        givenSlots += slot.Letter;
        if (slots != nullptr) slots->push_back(std::move(slot));
      } else if (parser == nullptr) {
        seed = ParseSeed(line.Rest, line.Number, seedLine);
      } else if (commands != nullptr) {
        commands->push_back(parser->Parse(line.Rest));
        commands->back().Line = line.Number;
      } else {
        // Parsed for its errors alone; ScriptReader parses the line again when its command is due.
        parser->Parse(line.Rest);
      }
    } catch (const LineError& error) {
      report(line.Number, std::string(line.Word) + ": " + error.Message);
    }
  }
  // Thrown after the last line, so that one error lists the faults of the whole script.
  if (!errors.empty()) throw ScriptError(errors);
  return seed;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  script.Seed = CheckScript(text, &script.Commands, &script.Slots);
  return script;
}

// The size is looked at on each call, so commands added to the script meanwhile are found. Adding
// may move the vector's elements, which is why a pointer holds only until the next call.
const Command* ScriptCommands::At(size_t index) {
  return index < script_.Commands.size() ? &script_.Commands[index] : nullptr;
}

// The view is made from text_, not from the parameter just moved from, so text_ must stay declared
// before unread_ in the class.
ScriptReader::ScriptReader(std::string text) : text_(std::move(text)), unread_(text_) {
  seed_ = CheckScript(text_, nullptr, &slots_);
}

// index_ counts the commands read: after At(0) it is 1, so a second At(0) gives the held command
// again and At(1) reads on. There is no way back to an earlier command.
const Command* ScriptReader::At(size_t index) {
  while (index_ <= index && !atEnd_) {
    // Taken as the end until a command turns up. Once it stays true, later calls give null without
    // reading.
    atEnd_ = true;
    for (ScriptLine line; NextLine(unread_, lineNumber_, line);) {
      if (line.Word == "slot") {
        // The slot's lines must be skipped here as well, or they would be read as commands. The
        // constructor has already checked the count.
        TakeRawLines(unread_, lineNumber_, SlotLineCount(line.Rest));
      } else if (const CommandParser* parser = FindCommandParser(line.Word)) {
        // Overwrites the command an earlier call pointed to. Seed and version lines have no parser
        // and are passed over.
        command_ = parser->Parse(line.Rest);
        command_.Line = line.Number;
        atEnd_ = false;
        break;
      }
    }
    ++index_;
  }
  return atEnd_ ? nullptr : &command_;
}

}  // namespace replay
