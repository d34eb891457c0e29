// What the host asks of the page (the functions of page_bridge.js), and what the page asks of the
// game.
#pragma once

#include <cstdint>

extern "C" {
// Finds the canvas and readies it for 640x350 frames; 0 when the page has none.
int web_start_canvas();
// Shows a frame of 640x350 pixels, four bytes each: red, green, blue, opacity.
void web_present(const uint32_t* pixels);
// Takes the oldest event of the page: its kind as the result (0: none), its numbers into values.
int web_next_event(double values[4]);
int web_events_waiting();
// Yields to the browser until an event of the page arrives or the time is up. atPrompt tells the
// page that the game waits for the player with nothing held back.
void web_wait_for_event(int milliseconds, int atPrompt);
// Whether every picture has arrived.
int web_pictures_ready();
void web_show_host_pointer(int shown);
// Whether Space or Tab is held down.
int web_hurried();
// The bar of the prompt's keys under the canvas, entry by entry (UTF-8): sends is the keystroke of
// its button as character + 256 * scan code, -1 for a hint without a button.
void web_key_bar_clear();
void web_key_bar_add(const char* key, const char* label, int sends, int opensHelp);
void web_key_bar_done();
void web_game_ended(int exitCode);

// For the page's key handler: where it writes a key event's key and code, each as UTF-8 ending in
// a zero byte in 32 bytes of its own, and the keystroke the event gives as character + 256 * scan
// code, or -1 when the key is the browser's.
char* web_key_text();
int web_keystroke(int modifiers);
}

namespace web {

// The kinds of the page's events, as web_next_event gives them.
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
