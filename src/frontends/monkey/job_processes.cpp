// Processes with a pipe each for their result, and the scratch folders they play in.
#include "frontends/monkey/job_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace monkey {

namespace {

// In memory where the machine has such a folder: every save waits for its file to reach the disk.
std::string MakeFolder(const char* name) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
  // mkdtemp writes the name it chose over the six X's in place, so pattern is the real path from
  // here on.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // Ends at a read of 0, which comes only when no process holds the pipe's write end open any
  // more.
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

void WriteAll(int fd, const std::string& text) {
  // One write may take only part of the text, so each round goes on from what has been written.
  for (size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

}  // namespace

// Members are initialised in the order the class declares them; the old folder is noted before the
// body changes it.
ScratchFolders::ScratchFolders()
    : before_(std::filesystem::current_path().string()),
      game_(MakeFolder("runenpfad-monkey")),
      pictures_(MakeFolder("runenpfad-monkey-pictures")) {
  std::filesystem::current_path(game_);
}

ScratchFolders::~ScratchFolders() {
  std::error_code ignored;
  // Goes back first, so that the process does not stand in a folder being removed. The error_code
  // forms keep the destructor from throwing.
  std::filesystem::current_path(before_, ignored);
  std::filesystem::remove_all(game_, ignored);
  std::filesystem::remove_all(pictures_, ignored);
}

std::vector<std::string> RunInProcesses(int jobs, const std::function<std::string(int job)>& work,
                                        const char* name) {
  // A single job runs in the caller's own process, and what it throws reaches the caller
  // unchanged.
  if (jobs <= 1) return {work(0)};
  struct Child {
    pid_t Pid;
    int Pipe;
  };
  std::vector<Child> children;
  // fork copies unwritten stdio buffers, and such text could then come out twice.
  std::fflush(nullptr);
  for (int job = 0; job < jobs; ++job) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a job");
    if (pid == 0) {
      close(ends[0]);
      int code = 0;
      try {
        WriteAll(ends[1], work(job));
      } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: job %d: %s\n", name, job, error.what());
        code = 1;
      }
      close(ends[1]);
      // _exit leaves out the exit handlers and static destructors inherited from the parent.
      _exit(code);
    }
    // Without this the parent itself would hold the write end open, and ReadAll would wait for
    // ever.
    close(ends[1]);
    children.push_back({pid, ends[0]});
  }
  std::vector<std::string> results;
  bool failed = false;
  // Reads before waiting: a child whose result overfills the pipe cannot exit until someone reads
  // it. Results keep the order of the jobs.
  for (const Child& child : children) {
    results.push_back(ReadAll(child.Pipe));
    close(child.Pipe);
    int status = 0;
    waitpid(child.Pid, &status, 0);
    // A signal's kill counts as failure too; the throw waits until every child has been collected.
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) throw std::runtime_error("a job failed");
  return results;
}

}  // namespace monkey
