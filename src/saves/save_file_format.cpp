// Writing and reading the lines of a slot file; one list of the lines serves both directions.
#include "saves/save_file_format.h"

#include <concepts>
#include <limits>
#include <string>
#include <utility>

#include "saves/game_limits.h"

namespace {
// The lines before the heroes, in file order. Game is StoredGame, const when writing.
template <typename Game, typename Line>
void GameLines(Game& game, Line& line) {
  for (int k = 1; k <= TollFieldCount; ++k) {
    line(game.TollFields[k].Map);
    line(game.TollFields[k].Field);
    line(game.TollFields[k].GuardLevel);
    line(game.TollFields[k].Owner);
  }
  line(game.PlayerCount);
  line(game.CurrentPlayer);
  line(game.HasCast);
  line(game.GameOver);
  line(game.HasWalked);
  line(game.PicturesOff);
}

// A hero's lines but the last, which is written from PicturesOff and read into PortraitPicture.
template <typename Hero, typename Line>
void HeroLines(Hero& hero, Line& line) {
  line(hero.Name);
  line(hero.Race);
  line(hero.LifePoints);
  line(hero.MaxLifePoints);
  line(hero.Level);
  line(hero.Weapon);
  line(hero.Armour);
  line(hero.Shield);
  line(hero.HitChance);
  line(hero.Spare2);
  line(hero.Experience);
  line(hero.Gold);
  line(hero.SpellCharges);
  line(hero.Spare1);
  line(hero.SpellsReady);
  line(hero.SpellsKnown);
  line(hero.HasHorse);
  line(hero.Speed);
  line(hero.X);
  line(hero.Y);
  line(hero.Picture);
  line(hero.Region);
  line(hero.BankBalance);
  line(hero.FormulaBits);
  line(hero.TollBits);
  line(hero.RestCount);
}

class LineWriter {
 public:
  void operator()(const std::string& name) { Add(name); }
  void operator()(bool flag) { Add(flag ? "1" : "0"); }
  template <std::integral Number>
  void operator()(Number value) {
    Add(std::to_string(static_cast<long>(value)));
  }
  std::string Bytes() && { return std::move(bytes_); }

 private:
  void Add(std::string_view text) {
    bytes_ += text;
    bytes_ += "\r\n";
  }
  std::string bytes_;
};

class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}
  bool Failed() const { return failed_; }

  void operator()(std::string& name) {
    const std::optional<std::string_view> line = NextLine();
    if (line) name = std::string(line->substr(0, MaxNameLength));
  }
  void operator()(bool& flag) {
    const std::optional<long> value = NextNumber(0, 1);
    if (value) flag = *value == 1;
  }
  template <std::integral Number>
  void operator()(Number& field) {
    const std::optional<long> value =
        NextNumber(std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max());
    if (value) field = static_cast<Number>(*value);
  }

 private:
  // Files edited elsewhere may end their lines with LF alone; the last line may lack its end.
  std::optional<std::string_view> NextLine() {
    if (failed_ || rest_.empty()) {
      failed_ = true;
      return std::nullopt;
    }
    const size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // A decimal number in [least, most] at the start of the line: an optional "-" and digits. A
  // blank ends it, and the rest of the line is skipped as the game's reader skips it.
  std::optional<long> NextNumber(long least, long most) {
    const std::optional<std::string_view> line = NextLine();
    if (!line) return std::nullopt;
    std::string_view digits = line->substr(0, line->find_first_of(" \t"));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    long value = 0;
    for (const char c : digits) {
      // Beyond every field's width already; stopping here keeps the sum from overflowing.
      if (c < '0' || c > '9' || value > most) return Fail();
      value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (digits.empty() || value < least || value > most) return Fail();
    return value;
  }

  std::nullopt_t Fail() {
    failed_ = true;
    return std::nullopt;
  }

  std::string_view rest_;
  bool failed_ = false;
};
}  // namespace

std::string FormatSaveFile(const StoredGame& game) {
  LineWriter writer;
  GameLines(game, writer);
  for (int p = 1; p <= game.PlayerCount; ++p) {
    HeroLines(game.Players[p], writer);
    writer(game.PicturesOff);
  }
  return std::move(writer).Bytes();
}

std::optional<StoredGame> ParseSaveFile(std::string_view bytes) {
  StoredGame game;
  LineReader reader(bytes);
  GameLines(game, reader);
  // The number of heroes decides how many lines follow.
  if (reader.Failed() || game.PlayerCount < 1 || game.PlayerCount > MaxPlayers) return std::nullopt;
  for (int p = 1; p <= game.PlayerCount; ++p) {
    HeroLines(game.Players[p], reader);
    reader(game.Players[p].PortraitPicture);
  }
  if (reader.Failed() || !IsPlayable(game)) return std::nullopt;
  return game;
}
