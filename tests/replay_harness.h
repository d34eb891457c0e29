// Runs the replay executable on a script and reads back its exit code, trace and state dump.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ReplayRun {
  int ExitCode = -1;
  std::vector<std::string> Trace;  // the lines as written, each starting with the virtual time
  // NAME -> VALUE of the state dump; strings without their quotes and escapes.
  std::map<std::string, std::string> State;
  std::string Errors;  // what the replay wrote to standard error
};

// A fresh folder that is the game's current directory for the runs in it; removed with all its
// files when the object goes.
class ReplayFolder {
 public:
  ReplayFolder();
  ~ReplayFolder();
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

  // Where the game reads and writes its saved games.
  const std::string& Path() const { return gamePath_; }
  // Plays the script (UTF-8) with --dir, --trace and --state, plus any further arguments.
  ReplayRun Run(const std::string& script, const std::vector<std::string>& arguments = {}) const;

 private:
  std::string path_;
  std::string gamePath_;
};

// Plays the script in a folder of its own.
ReplayRun RunReplay(const std::string& script);

struct TraceText {
  long long Time = 0;
  int X = 0, Y = 0, Colour = 0;
  std::string Text;  // UTF-8, without quotes and escapes
};

// Every "text" line of the trace, in order.
std::vector<TraceText> TextLines(const ReplayRun& run);
// The first text drawn with exactly this string.
std::optional<TraceText> FindText(const ReplayRun& run, const std::string& text);
