// Where the replay writes its results: a file, or standard output for "-".
#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace frontend {

// An output written as the run goes.
class OutputStream {
 public:
  // Throws std::runtime_error when the file cannot be made.
  explicit OutputStream(const std::string& path);
  std::ostream& Stream();
  // Throws std::runtime_error when anything could not be written.
  void Finish();

 private:
  std::string path_;
  std::ofstream file_;
};

// Throws std::runtime_error when the file cannot be written.
void WriteOutput(const std::string& path, std::string_view bytes);

// The same for a path that a script names, relative to the current folder and without "..": no
// link is followed on the way, and the file is a new one renamed over the name, so that a link
// standing there is replaced, never written through. Throws std::runtime_error when it cannot.
void WriteOutputInside(const std::string& path, std::string_view bytes);

}  // namespace frontend
