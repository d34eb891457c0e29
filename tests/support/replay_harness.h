// Runs the replay executable on a script and reads back its exit code, trace and state dump.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

struct ReplayRun {
  int ExitCode = -1;
  std::vector<std::string> Trace;  // the lines as written, each starting with the virtual time
  // NAME -> VALUE of the state dump; strings without their quotes and escapes.
  std::map<std::string, std::string> State;
  std::string Errors;  // what the replay wrote to standard error
};

// A fresh folder for runs of the replay, removed with all its files when the object goes. Each run
// gets its subfolder "game" with --dir, so the game keeps its saved games and writes its shots
// there; the script, trace and state dump lie beside it.
class ReplayFolder {
 public:
  ReplayFolder();

  // Where the game reads and writes its saved games.
  const std::string& Path() const { return gamePath_; }
  // Plays the script (UTF-8) with --dir, --trace and --state, plus any further arguments.
  ReplayRun Run(const std::string& script, const std::vector<std::string>& arguments = {}) const;

 private:
  TempFolder folder_;
  std::string gamePath_;
};

// Plays the script in a folder of its own.
ReplayRun RunReplay(const std::string& script);

struct TraceText {
  long long Time = 0;
  int X = 0, Y = 0, Colour = 0;
  std::string Text;  // UTF-8, without quotes and escapes
};

// A string as the trace and the state dump write it ("..." with \" and \\) -> the plain text;
// anything else stays as it is.
std::string Unquoted(const std::string& value);

// A number of the state dump: Number(run, "Players[1].X") for hero 1's X.
int Number(const ReplayRun& run, const std::string& name);

// Every "text" line of the trace, in order.
std::vector<TraceText> TextLines(const ReplayRun& run);
// The first text drawn with exactly this string.
std::optional<TraceText> FindText(const ReplayRun& run, const std::string& text);
// How often a text with exactly this string was drawn.
int TimesDrawn(const ReplayRun& run, const std::string& text);
// Drawn at dialog position (x, y), that is at the screen point (DialogLeft + x, DialogTop + y),
// and in this colour when one is given.
bool DrawnAt(const ReplayRun& run, int x, int y, const std::string& text,
             std::optional<int> colour = std::nullopt);

struct TracePicture {
  int Number = 0;
  bool Found = false;  // false for "picture N missing"
};

// Every picture the game loaded, in order.
std::vector<TracePicture> PictureLines(const ReplayRun& run);

struct Pointer {
  int MinX, MaxX, MinY, MaxY;  // the box it is kept in
  int X, Y;
};

// Where the pointer was kept and stood when the run ended, and that it was shown (a test
// expectation of its own for each).
void ExpectPointer(const ReplayRun& run, const Pointer& pointer);

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

struct ProgramRun {
  int ExitCode = -1;
  std::string Out, Errors;  // standard output and standard error
};

// Runs a program (its full path first) to its end with no input.
ProgramRun RunProgram(const std::vector<std::string>& arguments);

// The folder that holds the built executables and, beside them, the built pictures.
std::string BuildFolder();
