// The screenshot key's picture, as the window shows it: runenpfad-NNN.png in the saves folder.
#include "frontends/sdl/screenshot_file.h"

#include <cstdio>
#include <exception>
#include <string>

#include "frontends/sdl/picture_scaler.h"
#include "frontends/shared/output_file.h"
#include "frontends/shared/screenshot.h"
#include "platform/pointer_overlay.h"

namespace window {

// Tries the numbers upward, so with 001 and 003 taken it gives 002. The name is not reserved: the
// file exists only once the caller writes it.
std::optional<std::filesystem::path> FreeScreenshotName(const std::filesystem::path& folder) {
  for (int n = 1; n <= 999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "runenpfad-%03d.png", n);
    std::error_code error;
    // exists() also returns false when the check itself fails; testing error keeps such a name
    // from passing as free.
    if (!std::filesystem::exists(folder / name, error) && !error) return folder / name;
  }
  return std::nullopt;
}

std::string WindowPicturePng(bool aspectCorrection) {
  static pc::Page frame;  // too large for the stack
  pc::ComposeVisibleFrame(frame);
  const int height = aspectCorrection ? pc::ScreenWidth * 3 / 4 : pc::ScreenHeight;
  PictureScaler scaler;
  // The picture starts at 0,0 and fills the whole target, so the PNG has no border and its size
  // does not depend on the window's.
  scaler.Resize(pc::ScreenWidth, height, {0, 0, pc::ScreenWidth, height});
  scaler.DrawAll(frame);
  return frontend::RgbPng(scaler.Width(), scaler.Height(), scaler.Pixels());
}

void SaveScreenshot(const std::filesystem::path& folder, bool aspectCorrection) {
  const auto name = FreeScreenshotName(folder);
  if (!name) {
    std::fprintf(stderr, "runenpfad: no free screenshot name left in %s\n", folder.c_str());
    return;
  }
  // Covers making the PNG as well as writing it, so a std::exception from either ends here.
  try {
    frontend::WriteOutput(name->string(), WindowPicturePng(aspectCorrection));
    std::printf("Bildschirmfoto gespeichert: %s\n", name->c_str());
    std::fflush(stdout);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "runenpfad: %s\n", failure.what());
  }
}

}  // namespace window
