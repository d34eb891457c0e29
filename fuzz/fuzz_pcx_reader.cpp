// Fuzz target: bytes as a picture file, shown the way the game shows a scene.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "screen/pictures.h"
#include "screen/power_on.h"

namespace {
// A folder of its own for the one picture file, in memory where the machine has such a folder.
std::string PictureFolder() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string folder = std::string(base) + "/runenpfad-fuzz-pcx-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PowerOn();
  ProgramDir = PictureFolder();
  std::atexit([] { std::filesystem::remove_all(ProgramDir); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(ProgramDir + "/bild1.pcx", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ShownPicture = 0;
  PutPictureOnScreen(1);
  return 0;
}
