// The picture generator: runenpfad-artwork DIR NUMBER... writes DIR/bildNUMBER.pcx for each.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "artwork.h"
#include "pcx_writer.h"
#include "screen/picture_numbers.h"

// Handles the numbers one by one in argument order and stops at the first failure, so pictures
// written before it stay on disk. Exit code 2 means too few arguments or an undrawable number, 1 a
// failed drawing or write.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: runenpfad-artwork DIR NUMBER...\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int number = std::atoi(argv[i]);
    if (!CanDraw(number)) {
      std::fprintf(stderr, "runenpfad-artwork: no picture %s\n", argv[i]);
      return 2;
    }
    const std::string path = dir + "/" + PictureFileName(number);
    // Declared outside the try block because the encoding below still needs it.
    Canvas picture;
    try {
      picture = DrawPicture(number);
    } catch (const std::exception& fault) {
      std::fprintf(stderr, "runenpfad-artwork: picture %d: %s\n", number, fault.what());
      return 1;
    }
    if (!WriteFile(path, EncodePcx(picture))) {
      std::fprintf(stderr, "runenpfad-artwork: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
