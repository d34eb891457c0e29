// The bar of keys: what each kind of prompt offers, and how the window lays the buttons out and
// finds the one under a click.
#include "frontends/shared/key_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/sdl/key_bar_view.h"
#include "platform/cp437.h"

namespace {

using frontend::KeyBarEntries;
using frontend::KeyBarEntry;

// The entries as a player reads them, "[key label]" for a button and "(key label)" for a hint,
// with the keystroke a button sends.
std::string Describe(const std::vector<KeyBarEntry>& entries) {
  std::string text;
  for (const KeyBarEntry& entry : entries) {
    const bool both = !entry.Key.empty() && !entry.Label.empty();
    const std::string words = pc::Utf8(entry.Key) + (both ? " " : "") + pc::Utf8(entry.Label);
    const bool button = entry.Sends || entry.OpensHelp;
    text += (button ? "[" : "(") + words + (button ? "]" : ")");
    if (entry.Sends) {
      text += entry.Sends->Character ? std::to_string(entry.Sends->Character)
                                     : "0," + std::to_string(entry.Sends->ScanCode);
    }
    text += " ";
  }
  return text;
}

TEST(KeyBarTest, EachKindOfPromptOffersItsKeysWithTheirLabelsAndTheHelpLast) {
  const pc::PromptKey toll[] = {
      {'K', false, "Kampf"}, {'H', false, "zahlen"}, {'F', false, "Flucht"}};
  const pc::PromptKey yesNo[] = {{'J', false, "Ja"}, {'N', false, "Nein"}};
  const pc::PromptKey command[] = {{19, false, "Speichern"}, {'W', false, "Weiter"}};
  const pc::PromptKey walk[] = {{72, true, "hoch"}, {80, true, "runter"}};
  const std::string back = pc::Cp437("Zurück");
  const pc::PromptKey slots[] = {{'A'}, {'D'}, {27, false, back}};
  struct Case {
    const char* Prompt;
    pc::PromptNote Note;
    const char* Expected;
  };
  const Case cases[] = {
      {"toll field",
       {pc::PromptKind::Action, toll},
       "[K Kampf]75 [H zahlen]72 [F Flucht]70 [F1 Hilfe] "},
      {"question", {pc::PromptKind::YesNo, yesNo, false}, "[J Ja]74 [N Nein]78 [F1 Hilfe] "},
      {"command",
       {pc::PromptKind::Command, command},
       "[Strg+S Speichern]19 [W Weiter]87 [F1 Hilfe] "},
      {"walk",
       {pc::PromptKind::Direction, walk},
       "[Pfeil hoch]0,72 [Pfeil runter]0,80 [F1 Hilfe] "},
      {"slot", {pc::PromptKind::Menu, slots, false}, "[A]65 [D]68 [Esc Zurück]27 [F1 Hilfe] "},
      {"wait", {pc::PromptKind::Wait}, "[Taste weiter]32 [F1 Hilfe] "},
      {"pause",
       {pc::PromptKind::TimedWait},
       "[Taste weiter]32 (Leertaste halten: schneller) [F1 Hilfe] "},
      {"name",
       {pc::PromptKind::Text, {}, false},
       "(Namen tippen) [Enter fertig]13 [Rück löschen]8 [F1 Hilfe] "},
      {"busy", {pc::PromptKind::None}, "(Leertaste halten: schneller) [F1 Hilfe] "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Prompt);
    EXPECT_EQ(Describe(KeyBarEntries(c.Note)), c.Expected);
  }
}

TEST(KeyBarTest, ButtonsGoIntoTwoRowsAndAClickFindsTheOneUnderIt) {
  const pc::PromptKey command[] = {{19, false, "Speichern"}, {12, false, "Laden"},
                                   {'R', false, "Rast"},     {'A', false, "Anzeige"},
                                   {'Z', false, "Zauber"},   {'G', false, "Gehen"},
                                   {'W', false, "Weiter"}};
  window::KeyBarView bar;
  bar.SetEntries(KeyBarEntries({pc::PromptKind::Command, command}));
  // A bar as wide as the smallest window: the eight buttons take both rows.
  const int scale = 1;
  bar.Place({0, 320, 467, window::KeyBarHeight(scale)}, scale);
  // "Strg+S Speichern" is 16 glyphs and 4 pixels either side, from x = 4, on the first row.
  const auto first = bar.EntryAt(4, 322);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Sends->Character, 19);
  EXPECT_FALSE(bar.EntryAt(3, 322).has_value());        // left of it
  EXPECT_FALSE(bar.EntryAt(4 + 136, 322).has_value());  // in the gap after it
  EXPECT_EQ(bar.EntryAt(4 + 135, 333)->Sends->Character, 19);
  // The last button, the help, went to the second row.
  bool helpFound = false;
  for (int x = 0; x < 467; x += 2) {
    const auto entry = bar.EntryAt(x, 320 + window::KeyBarHeight(scale) - 6);
    if (entry && entry->OpensHelp) helpFound = true;
  }
  EXPECT_TRUE(helpFound);
  // Drawn into a frame, the bar changes only its own box.
  std::vector<uint32_t> frame(467 * 360, 0x123456);
  const window::Rect drawn = bar.Draw(frame.data(), 467, 360);
  EXPECT_EQ(drawn.Y, 320);
  EXPECT_EQ(drawn.Height, window::KeyBarHeight(scale));
  EXPECT_EQ(frame[319 * 467 + 10], 0x123456u);
  EXPECT_NE(frame[322 * 467 + 10], 0x123456u);
  EXPECT_FALSE(bar.Changed());
}

}  // namespace
