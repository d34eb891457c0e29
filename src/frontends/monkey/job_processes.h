// Work shared out over processes of their own, each in fresh scratch folders: the monkey's
// sessions and the computer's self-play.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace monkey {

// A fresh game folder, made the current one while the object lives, and an empty picture folder:
// without the maps' pictures the rules go the same way over a black screen, much faster.
class ScratchFolders {
 public:
  ScratchFolders();
  ~ScratchFolders();
  ScratchFolders(const ScratchFolders&) = delete;
  ScratchFolders& operator=(const ScratchFolders&) = delete;

  const std::string& Pictures() const { return pictures_; }

 private:
  std::string before_;
  std::string game_;
  std::string pictures_;
};

// Runs work(0) .. work(jobs - 1), each in a process of its own when there are several, and gives
// back what each returned. Throws when a job failed; `name` goes before a job's error message.
std::vector<std::string> RunInProcesses(int jobs, const std::function<std::string(int job)>& work,
                                        const char* name);

}  // namespace monkey
