// Where the replay writes its results: a file, or standard output for "-".
#include "frontends/shared/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace frontend {

namespace {
bool IsStandardOutput(const std::string& path) { return path == "-"; }

// A folder opened for the *at calls, closed with the object.
class FolderHandle {
 public:
  // Takes over the descriptor; a negative one, from a failed open, is allowed and never closed.
  explicit FolderHandle(int fd) : fd_(fd) {}
  ~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  // Steps into a folder inside this one; false when it is no folder or a link.
  bool Enter(const std::string& name) {
    // O_NOFOLLOW guards only the last part of a path, so the caller must pass one name at a time.
    const int next = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(fd_);
    // After a failure this is -1, and the handle can't be used for further steps.
    fd_ = next;
    return fd_ >= 0;
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// A write may take fewer bytes than it was given, so the rest is offered again until nothing is
// left.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes a new file beside `name` in the folder and renames it over the name.
bool ReplaceInFolder(int folder, const std::string& name, std::string_view bytes) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For "out.txt" in process 4711 the first try is ".out.txt.4711-0". It lies in the target's
    // folder because a rename can't cross file systems.
    const std::string temporary =
        "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::openat(folder, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // O_EXCL refuses a name already there, even a link; only then is the next number worth trying.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return false;
    bool done = WriteAll(fd, bytes);
    // The close stands first in the condition so that it runs even after a failed write; it can
    // itself report a write error.
    done = ::close(fd) == 0 && done;
    if (done && ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) return true;
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
  }
  return false;
}
}  // namespace

OutputStream::OutputStream(const std::string& path) : path_(path) {
  if (IsStandardOutput(path_)) return;
  file_.open(path_, std::ios::binary | std::ios::trunc);
  if (!file_) throw std::runtime_error("cannot write " + path_);
}

std::ostream& OutputStream::Stream() { return IsStandardOutput(path_) ? std::cout : file_; }

void OutputStream::Finish() {
  if (IsStandardOutput(path_)) {
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("cannot write to standard output");
    return;
  }
  // Closing flushes the buffer, so a full disk may show only here.
  file_.close();
  if (!file_) throw std::runtime_error("cannot write " + path_);
}

void WriteOutputInside(const std::string& path, std::string_view bytes) {
  if (IsStandardOutput(path)) return WriteOutput(path, bytes);
  FolderHandle folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<std::string> names;
  // Splits at the slashes and drops empty names and ".": "a//./b.txt" leaves "a" and "b.txt".
  for (std::string_view rest = path; !rest.empty();) {
    const size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view name = rest.substr(0, slash);
    if (name == "..") throw std::runtime_error("cannot write " + path + ": it climbs out");
    if (!name.empty() && name != ".") names.emplace_back(name);
    rest.remove_prefix(std::min(slash + 1, rest.size()));
  }
  // The split loses a leading or trailing slash, so both are looked for in the path itself.
  if (path.starts_with('/') || names.empty() || path.ends_with('/') || folder.Fd() < 0) {
    throw std::runtime_error("cannot write " + path);
  }
  // All names but the last are folders, which must already exist; none is made.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (!folder.Enter(names[i])) {
      throw std::runtime_error("cannot write " + path + ": " + names[i] +
                               " is no folder of its own");
    }
  }
  if (!ReplaceInFolder(folder.Fd(), names.back(), bytes)) {
    throw std::runtime_error("cannot write " + path);
  }
}

void WriteOutput(const std::string& path, std::string_view bytes) {
  OutputStream out(path);
  out.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Without this call the destructor would close the file and a failed write would go unnoticed.
  out.Finish();
}

}  // namespace frontend
