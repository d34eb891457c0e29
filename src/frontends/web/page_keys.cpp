// The key table for the page's key handler, which must know at once whether a key is the game's.
#include <emscripten.h>

#include <cstring>
#include <string_view>

#include "frontends/web/dom_keys.h"
#include "frontends/web/page_bridge.h"

namespace {
constexpr size_t KeyTextSize = 32;
char keyText[2 * KeyTextSize];
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_key_text() { return keyText; }

EMSCRIPTEN_KEEPALIVE int web_keystroke(int modifiers) {
  const std::string_view key(keyText, strnlen(keyText, KeyTextSize));
  const std::string_view code(keyText + KeyTextSize, strnlen(keyText + KeyTextSize, KeyTextSize));
  const auto stroke = web::KeystrokeFor({key, code, modifiers});
  return stroke ? stroke->Character + 256 * stroke->ScanCode : -1;
}
}
