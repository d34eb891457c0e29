// A fresh folder for the files of a test, removed with everything in it when the object goes.
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& name) {
  const char* testTmp = std::getenv("TEST_TMPDIR");
  const fs::path base =
      testTmp != nullptr && *testTmp != '\0' ? fs::path(testTmp) : fs::temp_directory_path();
  std::string pattern = (base / (name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A folder left behind is no reason to end the test run.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
