// A fresh folder for the files of a test, removed with everything in it when the object goes.
#pragma once

#include <string>

class TempFolder {
 public:
  // Makes NAME-XXXXXX under TEST_TMPDIR, or under the system's folder for temporary files.
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
