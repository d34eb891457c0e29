// Fuzz target: bytes as a picture file. The game's fast decoding must draw the same page, and find
// the same end of the data, as the careful one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_failure.h"
#include "platform/display.h"
#include "screen/pcx_decoding.h"

namespace {

std::string PicturePath;

// A file of its own, in memory where the machine has such a folder.
std::string MakePicturePath() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  return std::string(base) + "/runenpfad-fuzz-" + std::to_string(getpid()) + ".pcx";
}

// Something on every pixel, so that a plane or a line that one way leaves alone shows.
pc::Page Stripes() {
  pc::Page page;
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>((i * 7 + i / 640) & 15);
  return page;
}

PcxLoad LoadOnStripes(PcxDecoding decoding) {
  static const pc::Page stripes = Stripes();
  pc::Display().Pages[0] = stripes;
  return LoadPcxPicture(PicturePath, decoding);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pc::InitDisplay();
  PicturePath = MakePicturePath();
  std::atexit([] { std::filesystem::remove(PicturePath); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(PicturePath, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const PcxLoad careful = LoadOnStripes(PcxDecoding::Careful);
  static pc::Page carefulPage;
  carefulPage = pc::Display().Pages[0];
  const PcxLoad fast = LoadOnStripes(PcxDecoding::Fast);
  if (fast.Result != careful.Result) FuzzFailure("the two ways give different results");
  if (fast.LinesFromData != careful.LinesFromData) FuzzFailure("the data ends on different lines");
  if (pc::Display().Pages[0] != carefulPage) FuzzFailure("the two ways draw different pages");
  return 0;
}
