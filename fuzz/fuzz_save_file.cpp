// Fuzz target: bytes as a slot file. A file that loads must save back and load to the same game.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_failure.h"
#include "saves/save_file_format.h"
#include "saves/stored_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<StoredGame> loaded =
      ParseSaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!loaded) return 0;
  RestoreGame(*loaded);
  const std::string saved = FormatSaveFile(CaptureGame());
  // A loaded game is the game as the file has it, with GameOver cleared; saving it again must
  // give the same file, and that file must load to the same game.
  const std::optional<StoredGame> again = ParseSaveFile(saved);
  if (!again) FuzzFailure("a saved game does not load");
  RestoreGame(*again);
  if (FormatSaveFile(CaptureGame()) != saved) FuzzFailure("a game saved twice gives two files");
  return 0;
}
