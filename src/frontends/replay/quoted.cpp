// Game strings as the trace and the state dump write them.
#include "frontends/replay/quoted.h"

#include "platform/cp437.h"

namespace replay {

std::string Quoted(std::string_view cp437) {
  std::string quoted = "\"";
  for (char c : pc::Utf8(cp437)) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace replay
