// Where the replay writes its results: a file, or standard output for "-".
#include "frontends/shared/output_file.h"

#include <iostream>
#include <stdexcept>

namespace frontend {

namespace {
bool IsStandardOutput(const std::string& path) { return path == "-"; }
}  // namespace

OutputStream::OutputStream(const std::string& path) : path_(path) {
  if (IsStandardOutput(path_)) return;
  file_.open(path_, std::ios::binary | std::ios::trunc);
  if (!file_) throw std::runtime_error("cannot write " + path_);
}

std::ostream& OutputStream::Stream() { return IsStandardOutput(path_) ? std::cout : file_; }

void OutputStream::Finish() {
  if (IsStandardOutput(path_)) {
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("cannot write to standard output");
    return;
  }
  file_.close();
  if (!file_) throw std::runtime_error("cannot write " + path_);
}

void WriteOutput(const std::string& path, std::string_view bytes) {
  OutputStream out(path);
  out.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.Finish();
}

}  // namespace frontend
