// The key table for the page's key handler, which must know at once whether a key is the game's.
#include <emscripten.h>

#include <cstring>
#include <string_view>

#include "frontends/web/dom_keys.h"
#include "frontends/web/page_bridge.h"

namespace {
constexpr size_t KeyTextSize = 32;
char KeyText[2 * KeyTextSize];
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* WebKeyText() { return KeyText; }

EMSCRIPTEN_KEEPALIVE int WebKeystroke(int modifiers) {
  const std::string_view key(KeyText, strnlen(KeyText, KeyTextSize));
  const std::string_view code(KeyText + KeyTextSize, strnlen(KeyText + KeyTextSize, KeyTextSize));
  const auto stroke = web::KeystrokeFor({key, code, modifiers});
  return stroke ? stroke->Character + 256 * stroke->ScanCode : -1;
}
}
