// The key table for the page's key handler, which must know at once whether a key is the game's.
#include <emscripten.h>

#include <cstring>
#include <string_view>

#include "frontends/web/dom_keys.h"

namespace {
// The page writes the event's key and code here, each as UTF-8 ending in a zero byte.
constexpr size_t KeyTextSize = 32;
char keyText[2 * KeyTextSize];
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_key_text() { return keyText; }

// The keystroke as character + 256 * scan code, or -1 when the key is the browser's.
EMSCRIPTEN_KEEPALIVE int web_keystroke(int modifiers) {
  const std::string_view key(keyText, strnlen(keyText, KeyTextSize));
  const std::string_view code(keyText + KeyTextSize, strnlen(keyText + KeyTextSize, KeyTextSize));
  const auto stroke = web::KeystrokeFor({key, code, modifiers});
  return stroke ? stroke->Character + 256 * stroke->ScanCode : -1;
}
}
