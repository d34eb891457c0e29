// What the host asks of the page (the functions of page_bridge.js), and what the page asks of the
// game.
#pragma once

#include <cstdint>

extern "C" {
// Finds the canvas and readies it for 640x350 frames; 0 when the page has none.
int WebStartCanvas();
// Shows a frame of 640x350 pixels, four bytes each: red, green, blue, opacity.
void WebPresent(const uint32_t* pixels);
// Takes the oldest event of the page: its kind as the result (0: none), its numbers into values.
int WebNextEvent(double values[4]);
int WebEventsWaiting();
// Yields to the browser until an event of the page arrives or the time is up. atPrompt tells the
// page that the game waits for the player with nothing held back.
void WebWaitForEvent(int milliseconds, int atPrompt);
// Whether every picture has arrived.
int WebPicturesReady();
void WebShowHostPointer(int shown);
// Whether Space or Tab is held down.
int WebHurried();
// The bar of the prompt's keys under the canvas, entry by entry (UTF-8): sends is the keystroke of
// its button as character + 256 * scan code, -1 for a hint without a button.
void WebKeyBarClear();
void WebKeyBarAdd(const char* key, const char* label, int sends, int opensHelp);
void WebKeyBarDone();
void WebGameEnded(int exitCode);

// For the page's key handler: where it writes a key event's key and code, each as UTF-8 ending in
// a zero byte in 32 bytes of its own, and the keystroke the event gives as character + 256 * scan
// code, or -1 when the key is the browser's.
char* WebKeyText();
int WebKeystroke(int modifiers);
}

namespace web {

// The kinds of the page's events, as WebNextEvent gives them.
enum PageEvent {
  NoEvent = 0,
  KeyEvent = 1,       // character, scan code, 1 for a key held down that repeats
  PointerMoved = 2,   // x, y, width, height: CSS pixels on the canvas and its size
  LeftReleased = 3,   // the same
  PointerLeft = 4,    // the pointer left the canvas
  KeyBarPressed = 5,  // character, scan code: a button of the key bar
  HelpPressed = 6,    // the help button of the key bar
};

}  // namespace web
