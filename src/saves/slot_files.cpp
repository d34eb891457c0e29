// Slot files on disk, replaced by write-temporary, flush and rename.
#include "saves/slot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace {
// A slot file this program writes is under 3 KB; a bigger one is not read in full.
constexpr size_t MaxSlotFileSize = 64 * 1024;

std::string SlotFileName(char slot) { return std::string(1, slot) + ".sav"; }

std::filesystem::path TemporaryPath(const std::filesystem::path& folder, char slot) {
  return folder / (SlotFileName(slot) + ".tmp");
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
  const std::filesystem::path temporary = TemporaryPath(folder, slot);
  // What lies on the temporary name goes first, and only a new regular file of our own is written:
  // a planted link would have its target overwritten, a FIFO would hang the save (a deviation,
  // see docs/deviations.md). A folder there stays and fails the save.
  ::unlink(temporary.c_str());
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
