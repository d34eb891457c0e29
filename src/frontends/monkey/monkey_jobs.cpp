// The monkey's whole run: a process per job, each playing its share of the seeds in a folder of
// its own, the totals and the shortest failing script sent back through a pipe.
#include "frontends/monkey/monkey_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "frontends/monkey/monkey_session.h"
#include "frontends/monkey/shrink.h"

namespace monkey {

namespace {

// Failing sessions beyond these are counted but not shrunk, which takes many replays each.
constexpr int ShrunkPerJob = 3;
constexpr int ShrinkTries = 3000;

// In memory where the machine has such a folder: every save waits for its file to reach the disk.
std::string MakeFolder(const char* name) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

// A fresh game folder, made the current one while the object lives, and an empty picture folder:
// without the maps' pictures the rules go the same way over a black screen, much faster.
class ScratchFolders {
 public:
  ScratchFolders()
      : before_(std::filesystem::current_path()),
        game_(MakeFolder("runenpfad-monkey")),
        pictures_(MakeFolder("runenpfad-monkey-pictures")) {
    std::filesystem::current_path(game_);
  }
  ~ScratchFolders() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
    std::filesystem::remove_all(game_, ignored);
    std::filesystem::remove_all(pictures_, ignored);
  }
  ScratchFolders(const ScratchFolders&) = delete;
  ScratchFolders& operator=(const ScratchFolders&) = delete;

  const std::string& Pictures() const { return pictures_; }

 private:
  std::filesystem::path before_;
  std::string game_;
  std::string pictures_;
};

void KeepShorter(MonkeyTotals& totals, const std::string& rule,
                 const std::vector<std::string>& script) {
  if (totals.Shortest.empty() || script.size() < totals.Shortest.size()) {
    totals.Rule = rule;
    totals.Shortest = script;
  }
}

// Seeds seed + job, seed + job + jobs, ... until this job's share of the inputs is used.
MonkeyTotals RunJob(uint32_t seed, uint64_t inputs, int job, int jobs) {
  const ScratchFolders folders;
  const auto violation = [&folders](const std::vector<std::string>& lines) {
    return CheckScript(lines, folders.Pictures());
  };
  MonkeyTotals totals;
  int shrunk = 0;
  for (uint32_t next = seed + static_cast<uint32_t>(job); totals.Inputs < inputs;
       next += static_cast<uint32_t>(jobs)) {
    const SessionResult session =
        PlayRandomSession(next, inputs - totals.Inputs, folders.Pictures());
    totals.Inputs += session.Inputs;
    ++totals.Sessions;
    if (session.Violation.empty()) continue;
    ++totals.Violations;
    if (shrunk++ >= ShrunkPerJob) continue;
    KeepShorter(totals, session.Violation,
                Shrink(session.Script, session.Violation, violation, ShrinkTries));
  }
  return totals;
}

// The totals as lines: the three counts, the rule, the script's lines.
std::string Written(const MonkeyTotals& totals) {
  std::string text = std::to_string(totals.Inputs) + " " + std::to_string(totals.Sessions) + " " +
                     std::to_string(totals.Violations) + "\n" + totals.Rule + "\n";
  for (const std::string& line : totals.Shortest) text += line + "\n";
  return text;
}

MonkeyTotals Read(const std::string& text) {
  std::istringstream in(text);
  MonkeyTotals totals;
  in >> totals.Inputs >> totals.Sessions >> totals.Violations;
  in.ignore(1);
  std::getline(in, totals.Rule);
  for (std::string line; std::getline(in, line);) totals.Shortest.push_back(line);
  return totals;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

}  // namespace

std::string CheckScriptAlone(const std::vector<std::string>& lines) {
  const ScratchFolders folders;
  return CheckScript(lines, folders.Pictures());
}

MonkeyTotals RunMonkey(uint32_t seed, uint64_t inputs, int jobs) {
  if (jobs <= 1) return RunJob(seed, inputs, 0, 1);
  struct Child {
    pid_t Pid;
    int Pipe;
  };
  std::vector<Child> children;
  std::fflush(nullptr);
  for (int job = 0; job < jobs; ++job) {
    const uint64_t share = inputs / jobs + (static_cast<uint64_t>(job) < inputs % jobs ? 1 : 0);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a job");
    if (pid == 0) {
      close(ends[0]);
      int code = 0;
      try {
        WriteAll(ends[1], Written(RunJob(seed, share, job, jobs)));
      } catch (const std::exception& error) {
        std::fprintf(stderr, "runenpfad-monkey: job %d: %s\n", job, error.what());
        code = 1;
      }
      close(ends[1]);
      _exit(code);
    }
    close(ends[1]);
    children.push_back({pid, ends[0]});
  }
  MonkeyTotals totals;
  bool failed = false;
  for (const Child& child : children) {
    const MonkeyTotals part = Read(ReadAll(child.Pipe));
    close(child.Pipe);
    int status = 0;
    waitpid(child.Pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    totals.Inputs += part.Inputs;
    totals.Sessions += part.Sessions;
    totals.Violations += part.Violations;
    if (!part.Shortest.empty()) KeepShorter(totals, part.Rule, part.Shortest);
  }
  if (failed) throw std::runtime_error("a job failed");
  return totals;
}

}  // namespace monkey
