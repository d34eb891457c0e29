// The price lists of the shops: numbered lines chosen by digit or by click, and "[ESC] Zurück".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PriceList {
  int FirstRow = 0;  // dialog row of line 0
  int Count = 0;     // lines 0..Count-1, at most 10
};

// The dialog row of line k, each 10 below the one before.
int LineRow(const PriceList& list, int k);
// The dialog row of the "[ESC] Zurück" line, just below the last entry.
int BackRow(const PriceList& list);

// "k) " + name + gap + the price right-aligned in 4 places + " T".
std::string PriceLine(int position, const std::string& name, std::string_view gap, uint16_t price);

// Waits for a digit of the list or Esc, by key or click, and returns it (also in LastKey). Line
// 0 is chosen by its rows FirstRow..FirstRow+8, every later line by the ten rows from the one
// above it; rows from one above the "[ESC] Zurück" line to 8 below it mean Esc, whatever line
// they also cover. The pointer is left as it is.
uint8_t ChoosePriceLine(const PriceList& list);
