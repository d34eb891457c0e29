// Slot files on disk, replaced by write-temporary, flush and rename.
#include "core/slot_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace {
// A slot file this program writes is under 3 KB; a bigger one is not read in full.
constexpr std::streamsize MaxSlotFileSize = 64 * 1024;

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
  std::ifstream file(folder / SlotFileName(slot), std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(MaxSlotFileSize, '\0');
  file.read(bytes.data(), MaxSlotFileSize);
  if (file.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

bool WriteSlotFile(const std::filesystem::path& folder, char slot, std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryPath(folder, slot);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
