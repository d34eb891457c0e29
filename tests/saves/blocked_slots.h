// Ways a save can be kept from slot A, for the tests that a blocked save keeps the old game.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "saves_test_support.h"

namespace saves_test {

struct Blockade {
  const char* What;
  // Blocks slot A in the folder; false when this machine cannot produce the blockade.
  std::function<bool(const std::filesystem::path& folder)> SetUp;
  // The folder's entries afterwards.
  std::vector<std::string> Entries;
};

// Root writes into a folder without write permission, so the folder itself is asked.
inline bool MakeReadOnly(const std::filesystem::path& folder) {
  chmod(folder.c_str(), 0555);
  const std::filesystem::path probe = folder / "probe";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return true;
  close(fd);
  unlink(probe.c_str());
  return false;
}

inline bool FolderOnTheSlot(const std::filesystem::path& folder) {
  std::filesystem::remove(folder / "A.sav");
  std::filesystem::create_directory(folder / "A.sav");
  WriteFile(folder / "A.sav" / "inside", "kept");
  return true;
}

inline const Blockade Blockades[] = {
    {"read-only folder", MakeReadOnly, {"A.sav"}},
    {"folder on the slot", FolderOnTheSlot, {"A.sav"}},
};

// A process may write no byte to any file, as on a full disk. The replay's trace would fail with
// it, so only the tests that call the slot files themselves can use this one.
inline bool DiskFull(const std::filesystem::path&) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline const Blockade FullDisk = {"full disk", DiskFull, {"A.sav"}};

// Gives the folder back its permissions, so that it can be looked into and removed, and the
// process its file size.
inline void Unblock(const std::filesystem::path& folder) {
  chmod(folder.c_str(), 0755);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_DFL);
}

// So that test listings name the blockade instead of dumping its bytes.
inline void PrintTo(const Blockade& blockade, std::ostream* out) { *out << blockade.What; }

// A test name made of the letters and digits of a description.
inline std::string NameOf(const char* what) {
  std::string name;
  for (const char* c = what; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

inline std::string BlockadeName(const Blockade& blockade) { return NameOf(blockade.What); }

inline std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace saves_test
