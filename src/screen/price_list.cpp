// Choosing from a shop's price list.
#include "screen/price_list.h"

#include <array>
#include <string>

#include "screen/characters.h"
#include "screen/menu_choice.h"

namespace {
constexpr int RowStep = 10;
constexpr int MaxLines = 10;
}  // namespace

int BackRow(const PriceList& list) { return list.FirstRow + RowStep * list.Count; }

std::string PriceLine(int position, const std::string& name, std::string_view gap, uint16_t price) {
  std::string amount = std::to_string(price);
  if (amount.size() < 4) amount.insert(0, 4 - amount.size(), ' ');
  return std::to_string(position) + ") " + name + std::string(gap) + amount + " T";
}

uint8_t ChoosePriceLine(const PriceList& list) {
  std::array<MenuBand, MaxLines + 1> bands{};
  std::string keys(1, static_cast<char>(Esc));
  const int back = BackRow(list);
  bands[0] = {back - 1, back + 8, Esc};
  for (int k = 0; k < list.Count && k < MaxLines; ++k) {
    const int row = list.FirstRow + RowStep * k;
    const auto digit = static_cast<uint8_t>('0' + k);
    bands[k + 1] = {k == 0 ? row : row - 1, row + 8, digit};
    keys += static_cast<char>(digit);
  }
  const int count = list.Count < MaxLines ? list.Count : MaxLines;
  return ChooseMenuLine({.Bands = std::span(bands).first(count + 1), .Keys = keys});
}
