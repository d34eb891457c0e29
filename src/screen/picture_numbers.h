// The game's pictures by number: bildN.pcx in the program's folder, the maps 1 to 11 and these.
#pragma once

#include <cstdint>
#include <string>

// The dungeon hall, where every monster without a scene of its own is fought.
inline constexpr uint8_t DungeonPicture = 0;
// The whole land drawn small, as the bank sells it; no token stands on it.
inline constexpr uint8_t OverviewMapPicture = 12;
inline constexpr uint8_t StartPicture = 13;
// The title, shown first; a folder that holds it holds the game's pictures.
inline constexpr uint8_t TitlePicture = 14;
inline constexpr uint8_t VictoryPicture = 15;
// Shown when the players leave the game.
inline constexpr uint8_t ClosingPicture = 16;
// The clearing where the weakest monsters are fought.
inline constexpr uint8_t GoblinClearingPicture = 21;

inline std::string PictureFileName(int number) { return "bild" + std::to_string(number) + ".pcx"; }
