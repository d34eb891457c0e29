// The pictures on the toolbar buttons, drawn pixel by pixel.
#include "icons.h"

#include <array>
#include <string_view>

namespace {

// A parchment being written on with a quill: keeping the game.
constexpr std::string_view Save[] = {
    "...........000..", "..........0FF0..", "..000000.0FF0...", ".0EEEEE00FF0....",
    ".0E000E0FF0E0...", ".0EEEE0FF0EE0...", ".0E00E0F0EEE0...", ".0EEE000EEEE0...",
    ".0E000000EEE0...", ".0EEEEEEEEEE0...", "..0000000000....", "................",
};

// An open book: a kept game read back.
constexpr std::string_view Load[] = {
    "................", ".000000..000000.", "0FFFFFF00FFFFFF0", "0F0000F00F0000F0",
    "0FFFFFF00FFFFFF0", "0F000FF00F000FF0", "0FFFFFF00FFFFFF0", "0F0000F00F0000F0",
    "0FFFFFF00FFFFFF0", "0666666006666660", ".00000000000000.", "................",
};

// A camp fire: resting.
constexpr std::string_view Rest[] = {
    "......0.........", ".....0C0..0.....", ".....0C0.0C0....", "....0CEC00C0....",
    "...0CEEEC0EC0...", "...0CEFFEC0C0...", "...0CEFFEEC0....", "....0CEEEC0.....",
    ".00000000000000.", "0666606666066660", ".00000000000000.", "................",
};

// A great helm with its eye slit, breathing holes and a red plume: the hero's own sheet.
constexpr std::string_view Sheet[] = {
    "......0CC0......", "...0000000000...", "...0FFF778880...", "...0FFF778880...",
    "...0000770000...", "...0FFF778880...", "...0FF0707880...", "...0FFF778880...",
    "...0FF7788880...", "....00000000....", "................", "................",
};

// Crossed swords: fight.
constexpr std::string_view Fight[] = {
    "00............00", "0F0..........0F0", ".0F0........0F0.", "..0F0......0F0..",
    "...0F0....0F0...", "....0F0..0F0....", ".....0F00F0.....", "...0660FF0660...",
    "..06600..00660..", ".0600......0060.", "0EE0........0EE0", "000..........000",
};

// A wand with a star: magic.
constexpr std::string_view Magic[] = {
    "..........0.....", ".........0E0....", "......000EEE000.", ".......0EEEEE0..",
    "........0EEE0...", ".......0E0.0E0..", "......0D00..00..", ".....0D0........",
    "....0D0.........", "...0D0..........", "..050...........", "..00............",
};

// A purse and gold coins: paying.
constexpr std::string_view Pay[] = {
    "....0..0........", ".....00.........", "....0660........", "...066660.000...",
    "..06666660EEE0..", ".0666666660000..", ".06666666600EE0.", ".0666666660EEE0.",
    ".066666666000E0.", "..0666666000EE0.", "...00000000000..", "................",
};

// A running boot: fleeing.
constexpr std::string_view Flee[] = {
    "......00000.....", "......06660.....", "......06660.....", "00....06660.....",
    "......06660.....", "..00..066600....", "......0666660...", "000...06666660..",
    "......066666660.", "..00..000000000.", "................", "................",
};

// Two footprints: walking.
constexpr std::string_view Walk[] = {
    "...........000..", "..........06660.", "..000.....06660.", ".06660....06660.",
    ".06660.....0660.", ".06660....0.00..", "..0660...06660..", ".0.00....06660..",
    "06660.....000...", "06660...........", ".000............", "................",
};

// An hourglass: the turn passes on.
constexpr std::string_view NextTurn[] = {
    "...0000000000...", "...0666666660...", "....0EEEEEE0....", ".....0EEEE0.....",
    "......0EE0......", ".......00.......", "......0..0......", ".....0.EE.0.....",
    "....0EEEEEE0....", "...0666666660...", "...0000000000...", "................",
};

const std::array<Sprite, 11> Icons = {Sprite{}, Save, Load, Rest, Sheet,   Fight,
                                      Magic,    Pay,  Flee, Walk, NextTurn};

}  // namespace

Sprite ButtonIcon(int button) { return Icons[button]; }
