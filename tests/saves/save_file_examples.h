// Slot files for the saving tests: Hans's game and damaged copies of it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"

namespace saves_test {

// The lines of a one-hero game saved right after its start, with Hans of race 2.
inline std::vector<std::string> HansLines() {
  // clang-format off
  return {
      "2", "9", "0", "0",   "2", "13", "0", "0",   "3", "28", "0", "0",
      "4", "15", "0", "0",  "4", "31", "0", "0",   "5", "14", "0", "0",
      "5", "28", "0", "0",  "5", "47", "0", "0",   "6", "36", "0", "0",
      "1", "1", "0", "0", "0", "1",
      "Hans", "2", "40", "40", "1", "0", "0", "0", "90", "7", "0", "0", "0", "3",
      "1", "1", "0", "4", "361", "116", "2", "0", "0", "0", "0", "0", "1",
  };
  // clang-format on
}

// The file line (from 1) of line i (1..27) of the first hero.
inline constexpr int HeroLine(int i) { return 42 + i; }

// Every line ended by CR LF.
inline std::string FileOf(const std::vector<std::string>& lines) {
  // No lines give an empty file, with no line end in it.
  std::string bytes;
  // The line is added by its length, not up to a NUL, so a name with a NUL, an Esc or a carriage
  // return inside reaches the file unchanged.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

inline std::string HansWith(int line, const std::string& value) {
  std::vector<std::string> lines = HansLines();
  lines[line - 1] = value;
  return FileOf(lines);
}

// Hans standing at (x, y) on a map of a region.
inline std::string HeroAt(const std::string& x, const std::string& y, const std::string& picture,
                          const std::string& region) {
  // The four values are set together because they are judged together: a position counts only on
  // its own map, and a sub-map needs its region. Map 7 with region 1 fits, while map 7 with Hans's
  // region 0 is one of the damaged files.
  std::vector<std::string> lines = HansLines();
  lines[HeroLine(19) - 1] = x;
  lines[HeroLine(20) - 1] = y;
  lines[HeroLine(21) - 1] = picture;
  lines[HeroLine(22) - 1] = region;
  return FileOf(lines);
}

// Hans with several lines changed: (line, value) pairs.
inline std::string HansWithLines(const std::vector<std::pair<int, std::string>>& changes) {
  // For damage that takes more than one line. A maximum of 0 life points needs the life points at
  // 0 too, or they would already be refused for being above the maximum.
  std::vector<std::string> lines = HansLines();
  // The pairs are applied in order, so the later one wins if a line is named twice.
  for (const auto& [line, value] : changes) lines[line - 1] = value;
  return FileOf(lines);
}

// Hans and his twin brother Hein, with the lines of both heroes changed alike.
inline std::string HansAndHeinWith(int heroLine, const std::string& value) {
  std::vector<std::string> lines = HansLines();
  lines[36] = "2";
  // The change comes before the copy is taken, so Hein gets it as well.
  lines[HeroLine(heroLine) - 1] = value;
  // A copy of its own is needed: a vector must not be given a range of itself to insert, as
  // growing it can invalidate the iterators.
  std::vector<std::string> hein(lines.begin() + HeroLine(1) - 1, lines.end());
  // The first line of a hero is his name, so the twins differ in nothing else.
  hein[0] = "Hein";
  lines.insert(lines.end(), hein.begin(), hein.end());
  return FileOf(lines);
}

// Keeps the first lineCount lines of the 69. A count of 21 ends inside the toll table, 42 just
// before the hero, and 68 leaves out his last line.
inline std::string HansCutAfter(int lineCount) {
  std::vector<std::string> lines = HansLines();
  // The lines that stay are whole and end in CR LF, so the file breaks off between two lines and
  // not inside one. A count above 69 would add empty lines instead of cutting.
  lines.resize(lineCount);
  return FileOf(lines);
}

// Hans's game as the new-game questions leave it.
inline void StartHansGame() {
  // Starts from a reset game, so that values left by an earlier test cannot reach the file that is
  // compared.
  ResetGameState();
  PlayerCount = 1;
  Players[1].Name = "Hans";
  // Given directly here, while the replay gets it from the seed. Both ways must lead to the file
  // of HansLines().
  Players[1].Race = 2;
  // Comes last, when the name and the race of the hero are in place.
  InitHero(1);
}

// One case of a file to refuse. The list serves the parser's test and the load command's test
// alike, so a new entry is tried in both.
struct DamagedFile {
  // Names the damage in the message of a failed test, since the bytes alone would not tell which
  // rule was missed.
  const char* What;
  // The whole file as a string with its length, so that it can be empty or hold a NUL.
  std::string Bytes;
};

// Files that must be refused whole.
inline std::vector<DamagedFile> DamagedFiles() {
  // Many values lie one step past a limit: level 14, weapon 11, a byte of 256. The spell charges
  // 22 are 01 01 10 in pairs of bits, so 1 + 1 + 2 = 4 charges, one too many; 65 sets bit 6, above
  // the three pairs. Toll bits 512 is bit 9, while nine fields use bits 0 to 8. Hans's field lies
  // at (361, 116), so x 365 and y 112 are 4 pixels off. The name with a NUL is given its length of
  // 5, or it would end after "Ha".
  return {
      {"empty", ""},
      {"cut inside the toll table", HansCutAfter(21)},
      {"cut before the heroes", HansCutAfter(42)},
      {"last line missing", HansCutAfter(68)},
      {"two heroes announced, one there", HansWith(37, "2")},
      {"no heroes", HansWith(37, "0")},
      {"five heroes", HansWith(37, "5")},
      {"current hero 0", HansWith(38, "0")},
      {"current hero beyond the heroes", HansWith(38, "2")},
      {"a word for a number", HansWith(3, "null")},
      {"an empty line for a number", HansWith(39, "")},
      {"digits followed by letters", HansWith(HeroLine(5), "1a")},
      {"a blank before the number", HansWith(HeroLine(2), " 2")},
      {"a plus sign", HansWith(HeroLine(3), "+40")},
      {"a minus sign alone", HansWith(HeroLine(3), "-")},
      {"a decimal point", HansWith(HeroLine(3), "40.0")},
      {"a byte above 255", HansWith(HeroLine(14), "256")},
      {"a byte above 255 before a word", HansWith(HeroLine(14), "256 Punkte")},
      {"gold above 65535 before a word", HansWith(HeroLine(12), "65536 Taler")},
      {"a word before the number", HansWith(HeroLine(12), "Taler 42")},
      {"a negative byte", HansWith(HeroLine(9), "-1")},
      {"life points above 32767", HansWith(HeroLine(3), "32768")},
      {"life points below -32768", HansWith(HeroLine(3), "-32769")},
      {"experience above 65535", HansWith(HeroLine(11), "65536")},
      {"negative gold", HansWith(HeroLine(12), "-1")},
      {"a number of 30 digits", HansWith(HeroLine(24), std::string(30, '9'))},
      {"race 0", HansWith(HeroLine(2), "0")},
      {"race 5", HansWith(HeroLine(2), "5")},
      {"level 0", HansWith(HeroLine(5), "0")},
      {"level 14", HansWith(HeroLine(5), "14")},
      {"a weapon beyond the catalogue", HansWith(HeroLine(6), "11")},
      {"an armour beyond the catalogue", HansWith(HeroLine(7), "6")},
      {"a shield beyond the catalogue", HansWith(HeroLine(8), "4")},
      {"four spell charges in all", HansWith(HeroLine(13), "22")},
      {"four race spells known", HansWith(HeroLine(16), "4")},
      {"a die of no sides", HansWith(HeroLine(18), "0")},
      {"a die whose roll with a horse cannot be counted", HansWith(HeroLine(18), "254")},
      {"rest count 3", HansWith(HeroLine(26), "3")},
      {"picture 0", HansWith(HeroLine(21), "0")},
      {"picture 12, a screen without fields", HansWith(HeroLine(21), "12")},
      {"a region on a main map", HansWith(HeroLine(22), "1")},
      {"a sub-map without its region", HansWith(HeroLine(21), "7")},
      {"x 4 pixels beside the field", HansWith(HeroLine(19), "365")},
      {"y 4 pixels beside the field", HansWith(HeroLine(20), "112")},
      {"x 8 pixels beside the field", HansWith(HeroLine(19), "369")},
      {"y 8 pixels beside the field", HansWith(HeroLine(20), "108")},
      {"on the edge field of map 2, off the screen", HeroAt("658", "182", "2", "0")},
      {"on the field before the edge, but 4 pixels towards it", HeroAt("635", "182", "2", "0")},
      {"on the exit field of the first sub-map", HeroAt("376", "280", "7", "1")},
      {"on the entrance field of the fourth sub-map", HeroAt("469", "248", "2", "0")},
      {"the position of a field of another map", HansWith(HeroLine(19), "147")},
      {"toll field 1 on another map", HansWith(1, "3")},
      {"toll field 9 on another field", HansWith(34, "35")},
      {"a guard above level 4", HansWith(3, "5")},
      {"a toll field held by a hero not in the game", HansWith(36, "2")},
      {"HasCast 2", HansWith(39, "2")},
      {"GameOver 2", HansWith(40, "2")},
      {"HasWalked 2", HansWith(41, "2")},
      {"HasHorse 2", HansWith(HeroLine(17), "2")},
      {"PicturesOff above 255", HansWith(42, "256")},
      {"the hero's last line above 255", HansWith(HeroLine(27), "256")},
      // Games that no play leads to.
      {"toll field 1 held by Hans without his toll bit", HansWith(4, "1")},
      {"one toll bit held by two heroes", HansAndHeinWith(25, "4")},
      {"a toll bit beyond the nine fields", HansWith(HeroLine(25), "512")},
      {"a negative toll bit word", HansWith(HeroLine(25), "-32768")},
      {"life points 0", HansWith(HeroLine(3), "0")},
      {"negative life points", HansWith(HeroLine(3), "-5")},
      {"life points above the maximum", HansWith(HeroLine(3), "41")},
      {"a maximum of 0 life points", HansWithLines({{HeroLine(3), "0"}, {HeroLine(4), "0"}})},
      {"a hit chance of 101", HansWith(HeroLine(9), "101")},
      {"a hit chance of 255", HansWith(HeroLine(9), "255")},
      {"a Zwerg with a spell ready that he does not know", HansWith(HeroLine(15), "3")},
      {"a Zwerg who knows two race spells",
       HansWithLines({{HeroLine(15), "3"}, {HeroLine(16), "2"}})},
      {"a Krieger who can cast", HansWithLines({{HeroLine(2), "1"}, {HeroLine(16), "0"}})},
      {"a spell charge in bit 6", HansWith(HeroLine(13), "65")},
      {"formula bit 15", HansWith(HeroLine(24), "32768")},
      {"every formula bit and bit 15", HansWith(HeroLine(24), "65535")},
      {"an overdrawn bank account", HansWith(HeroLine(23), "-1")},
      {"PicturesOff 2", HansWith(42, "2")},
      {"PicturesOff 255", HansWith(42, "255")},
      {"portrait picture 17, which the game does not have", HansWith(HeroLine(27), "17")},
      {"portrait picture 255", HansWith(HeroLine(27), "255")},
      {"a NUL in the name", HansWith(HeroLine(1), std::string("Ha\0ns", 5))},
      {"an Esc in the name", HansWith(HeroLine(1), "Ha\x1bns")},
      {"a carriage return inside the name", HansWith(HeroLine(1), "Ha\rns")},
      {"x 3 pixels beside the start field, where no walk leaves him",
       HansWith(HeroLine(19), "364")},
      {"y 3 pixels beside the start field, where no walk leaves him",
       HansWith(HeroLine(20), "113")},
  };
}

}  // namespace saves_test
