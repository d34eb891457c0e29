// Where the replay writes its results: a file, or standard output for "-".
#pragma once

#include <string>
#include <string_view>

namespace replay {

// Throws std::runtime_error when the file cannot be written.
void WriteOutput(const std::string& path, std::string_view bytes);

}  // namespace replay
