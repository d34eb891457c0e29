// Slot files on disk, replaced by a temporary file of each save's own, flush and rename.
#include "saves/slot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {
// A slot file this program writes is under 3 KB; a bigger one is not read in full.
constexpr size_t MaxSlotFileSize = 64 * 1024;

std::string SlotFileName(char slot) { return std::string(1, slot) + ".sav"; }

// A new file of this save's own beside the slot, "A.sav.XXXXXX", never one that was there: two
// programs saving into one slot at once each write their own, and the last rename wins whole.
int MakeTemporaryFile(const std::filesystem::path& folder, char slot, std::string& path) {
  path = (folder / (SlotFileName(slot) + ".XXXXXX")).string();
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return fd;
  // mkostemp makes the file for its owner alone; a slot file is readable as any other file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0644 & ~mask);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// At most `limit` bytes; nothing when reading fails.
std::optional<std::string> ReadUpTo(int fd, size_t limit) {
  std::string bytes(limit, '\0');
  size_t filled = 0;
  while (filled < limit) {
    const ssize_t got = ::read(fd, bytes.data() + filled, limit - filled);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// The rename itself reaches the disk only with the folder; a failure here leaves the old or the
// new file in place, both whole, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::string FoundSlots(const std::filesystem::path& folder) {
  std::string slots;
  for (char slot = FirstSlot; slot <= LastSlot; ++slot) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / SlotFileName(slot), error)) slots += slot;
  }
  return slots;
}

std::optional<std::string> ReadSlotFile(const std::filesystem::path& folder, char slot) {
  // Opened without waiting and read only when it is a regular file: a FIFO or a device on the
  // slot's name would hang the game or feed it endless bytes (a deviation, see
  // docs/deviations.md).
  const int fd = ::open((folder / SlotFileName(slot)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes = ReadUpTo(fd, MaxSlotFileSize);
  ::close(fd);
  return bytes;
}

bool WriteSlotFile(const std::filesystem::path& folder, char slot, std::string_view bytes) {
  std::string temporary;
  const int fd = MakeTemporaryFile(folder, slot, temporary);
  if (fd < 0) return false;
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  if (done && std::rename(temporary.c_str(), (folder / SlotFileName(slot)).c_str()) == 0) {
    SyncFolder(folder);
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}
