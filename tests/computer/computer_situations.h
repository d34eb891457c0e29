// Situations for the computer player's decisions: heroes made up as the game would make them,
// placed on fields of the board, and the game around them.
#pragma once

#include <string>

#include "computer/game_view.h"
#include "core/board_data.h"
#include "core/game_state.h"

namespace situations {

// A hero of `race` (1..4) as InitHero makes him, standing on field `field` of `map`.
inline PlayerRecord Hero(int race, int map, int field) {
  PlayerRecord hero;
  hero.Name = "Test";
  hero.Race = static_cast<uint8_t>(race);
  hero.LifePoints = hero.MaxLifePoints = 40;
  hero.Level = 1;
  constexpr uint8_t speeds[] = {0, 6, 4, 4, 6};
  constexpr uint8_t hits[] = {0, 90, 90, 80, 80};
  constexpr uint8_t spells[] = {0, 0, 1, 3, 7};
  hero.Speed = speeds[race];
  hero.HitChance = hits[race];
  hero.SpellsReady = spells[race];
  hero.Picture = static_cast<uint8_t>(map);
  hero.Region = static_cast<uint8_t>(RegionOfMap(map));
  hero.X = Boards[map][field].X;
  hero.Y = Boards[map][field].Y;
  return hero;
}

// One game of up to four heroes, hero 1 on turn, toll fields as at the start.
struct Game {
  computer::Heroes Players{};
  computer::TollTable Tolls = TollFieldStart;
  int Count = 1;

  computer::GameView View(int current = 1) const {
    return {.Players = &Players, .Tolls = &Tolls, .PlayerCount = Count, .Current = current};
  }
};

}  // namespace situations
