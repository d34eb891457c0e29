// Choosing from a shop's price list.
#include "screen/price_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/cp437.h"
#include "screen/characters.h"
#include "screen/menu_choice.h"

namespace {
constexpr int RowStep = 10;
constexpr int MaxLines = 10;
}  // namespace

// Row of line k counted from FirstRow, so BackRow gets the closing line by asking for index Count.
int LineRow(const PriceList& list, int k) { return list.FirstRow + RowStep * k; }

int BackRow(const PriceList& list) { return LineRow(list, list.Count); }

std::string PriceLine(int position, const std::string& name, std::string_view gap, uint16_t price) {
  std::string amount = std::to_string(price);
  // Pads only below four characters, since 4 - size would wrap around for a longer one: 45 becomes
  // "  45", while 12000 stays whole and pushes the "T" one place right.
  if (amount.size() < 4) amount.insert(0, 4 - amount.size(), ' ');
  return std::to_string(position) + ") " + name + std::string(gap) + amount + " T";
}

uint8_t ChoosePriceLine(const PriceList& list) {
  // The cap keeps every choice a single digit, '0' to '9', and the bands inside their array.
  const int count = std::min(list.Count, MaxLines);
  std::array<MenuBand, MaxLines + 1> bands{};
  std::string keys;
  const int back = BackRow(list);
  bands[0] = {back - 1, back + 8, Esc};
  for (int k = 0; k < count; ++k) {
    const int row = LineRow(list, k);
    const auto digit = static_cast<uint8_t>('0' + k);
    // With FirstRow 50 and three lines, the bands are 50..58, 59..68 and 69..78, and Esc has
    // 79..88, so no row between them is dead.
    bands[k + 1] = {k == 0 ? row : row - 1, row + 8, digit};
    keys += static_cast<char>(digit);
  }
  keys += static_cast<char>(Esc);
  static const std::string backLabel = pc::Cp437("Zurück");
  const pc::PromptKey labels[] = {{Esc, false, backLabel}};
  return ChooseMenuLine(
      {.Bands = std::span(bands).first(count + 1), .Keys = keys, .Labels = labels});
}
