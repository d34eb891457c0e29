// Runs the replay executable on a script and reads back its exit code, trace and state dump.
#include "support/replay_harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "screen/dialogs.h"

// Each run starts a child process with its output sent to files, waits for it to end and reads
// those files back into a plain result. ReplayFolder::Run does so for the replay executable and
// also splits the trace into lines and the state dump into a map. The functions that look up
// texts, pictures and numbers work on that finished result alone and parse the trace anew on each
// call. The environment declared here is passed on to each child unchanged.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits for the child and returns its exit code, or -1 when it did not exit by itself, as after a
// signal. posix_spawn searches no PATH, so the first argument must be a path to the program.
int Spawn(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // The pointers lead into the caller's strings, which must stay unchanged until the child has
  // started; the list must end with a null pointer.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string Unquoted(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string text;
  // The bounds leave out both outer quotes. A backslash gives way to the character after it, so
  // "a\"b" becomes a"b; one right before the closing quote has nothing to escape and is kept.
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    text += value[i];
  }
  return text;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments) {
  // The folder goes when this function returns, so both files are read into the result before
  // that.
  const TempFolder folder("runenpfad-program");
  const fs::path out = fs::path(folder.Path()) / "out.txt",
                 err = fs::path(folder.Path()) / "err.txt";
  ProgramRun run;
  run.ExitCode = Spawn(arguments, out, err);
  run.Out = ReadFile(out);
  run.Errors = ReadFile(err);
  return run;
}

ReplayFolder::ReplayFolder()
    : folder_("runenpfad-replay"), gamePath_((fs::path(folder_.Path()) / "game").string()) {
  fs::create_directory(gamePath_);
}

ReplayRun ReplayFolder::Run(const std::string& script,
                            const std::vector<std::string>& arguments) const {
  const fs::path base = folder_.Path();
  // The unnamed stream closes at the end of this statement, so the script is fully written before
  // the replay starts.
  std::ofstream(base / "script.txt", std::ios::binary) << script;
  std::vector<std::string> command{RUNENPFAD_REPLAY_EXE,
                                   "--dir",
                                   gamePath_,
                                   "--trace",
                                   (base / "trace.txt").string(),
                                   "--state",
                                   (base / "state.txt").string()};
  // Further arguments go before the script's path, which stays last.
  command.insert(command.end(), arguments.begin(), arguments.end());
  command.push_back((base / "script.txt").string());
  // One folder can serve several runs. Without this, a run that writes no trace or state would be
  // read with those of the run before; the saved games are left for the next run.
  fs::remove(base / "trace.txt");
  fs::remove(base / "state.txt");

  ReplayRun run;
  run.ExitCode = Spawn(command, base / "stdout.txt", base / "stderr.txt");
  run.Errors = ReadFile(base / "stderr.txt");
  run.Trace = Lines(ReadFile(base / "trace.txt"));
  for (const std::string& line : Lines(ReadFile(base / "state.txt"))) {
    // The first " = " divides the line, so a value may contain another one.
    const size_t equals = line.find(" = ");
    if (equals != std::string::npos) {
      run.State[line.substr(0, equals)] = Unquoted(line.substr(equals + 3));
    }
  }
  return run;
}

ReplayRun RunReplay(const std::string& script) { return ReplayFolder().Run(script); }

std::vector<TraceText> TextLines(const ReplayRun& run) {
  std::vector<TraceText> texts;
  for (const std::string& line : run.Trace) {
    std::istringstream in(line);
    TraceText text;
    std::string event;
    // A line counts only if its second word is exactly "text" after a numeric time.
    if (!(in >> text.Time >> event) || event != "text") continue;
    in >> text.X >> text.Y >> text.Colour;
    // The text is cut from the whole line, since reading it by words would stop at its first
    // blank.
    const size_t quote = line.find('"');
    if (quote != std::string::npos) text.Text = Unquoted(line.substr(quote));
    texts.push_back(text);
  }
  return texts;
}

std::optional<TraceText> FindText(const ReplayRun& run, const std::string& text) {
  for (const TraceText& line : TextLines(run)) {
    if (line.Text == text) return line;
  }
  return std::nullopt;
}

// Throws when the dump has no such name or its value does not start with a number, which ends the
// calling test.
int Number(const ReplayRun& run, const std::string& name) { return std::stoi(run.State.at(name)); }

int TimesDrawn(const ReplayRun& run, const std::string& text) {
  int times = 0;
  for (const TraceText& line : TextLines(run)) times += line.Text == text ? 1 : 0;
  return times;
}

bool DrawnAt(const ReplayRun& run, int x, int y, const std::string& text,
             std::optional<int> colour) {
  for (const TraceText& line : TextLines(run)) {
    if (line.X == DialogLeft + x && line.Y == DialogTop + y && line.Text == text &&
        (!colour || line.Colour == *colour)) {
      return true;
    }
  }
  return false;
}

std::vector<TracePicture> PictureLines(const ReplayRun& run) {
  std::vector<TracePicture> pictures;
  for (const std::string& line : run.Trace) {
    std::istringstream in(line);
    long long time = 0;
    std::string event;
    TracePicture picture;
    // The number is read before the event is checked: "12 key W" fails at the number, while "12
    // delay 5" is read and then dropped by its event.
    if (!(in >> time >> event >> picture.Number) || event != "picture") continue;
    std::string missing;
    // Any further word after the number marks the picture as missing.
    picture.Found = !(in >> missing);
    pictures.push_back(picture);
  }
  return pictures;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string BuildFolder() { return fs::path(RUNENPFAD_REPLAY_EXE).parent_path().string(); }

void ExpectPointer(const ReplayRun& run, const Pointer& pointer) {
  EXPECT_EQ(Number(run, "Mouse.MinX"), pointer.MinX);
  EXPECT_EQ(Number(run, "Mouse.MaxX"), pointer.MaxX);
  EXPECT_EQ(Number(run, "Mouse.MinY"), pointer.MinY);
  EXPECT_EQ(Number(run, "Mouse.MaxY"), pointer.MaxY);
  EXPECT_EQ(Number(run, "Mouse.X"), pointer.X);
  EXPECT_EQ(Number(run, "Mouse.Y"), pointer.Y);
  EXPECT_EQ(Number(run, "Mouse.Shown"), 1);
}
