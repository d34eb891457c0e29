// Helpers for the saving tests: files, fixtures, replay scripts and the story a run told.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_script.h"
#include "support/replay_harness.h"

namespace saves_test {

// With this seed the new game deals Hans race 2, as in the example file.
inline constexpr int HansSeed = 7;

// Two heroes in play, whose game differs from Hans's in the number of heroes, the names, gold and
// life points, a toll field and PicturesOff.
inline std::string EvaAndUdoPlay() {
  return game_script::NewGame(3, {"Eva", "Udo"}) +
         "set Players[1].Gold 500\nset Players[2].LifePoints 17\nset TollFields[2].Owner 2\n"
         "set TollFields[2].GuardLevel 3\nset PicturesOff 0\n";
}

// What a run told, in order: messages, pictures (without "missing"), pauses, the end.
inline std::vector<std::string> Story(const ReplayRun& run) {
  std::vector<std::string> story;
  for (const std::string& line : run.Trace) {
    std::istringstream in(line);
    long long time = 0;
    std::string event;
    in >> time >> event;
    if (event == "picture" || event == "delay" || event == "exit") {
      std::string number;
      in >> number;
      story.push_back(event + " " + number);
    } else if (event == "text" && line.find(" 10 340 15 \"") != std::string::npos) {
      const size_t quote = line.find('"');
      story.push_back(line.substr(quote + 1, line.size() - quote - 2));
    }
  }
  return story;
}

inline std::string Told(const std::vector<std::string>& story) {
  std::string told;
  for (const std::string& entry : story) told += "\n  " + entry;
  return told;
}

// Whether the story holds these entries one right after the other.
inline bool Tells(const std::vector<std::string>& story, const std::vector<std::string>& part) {
  return std::search(story.begin(), story.end(), part.begin(), part.end()) != story.end();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(RUNENPFAD_FIXTURES) / "saves" / name;
}

}  // namespace saves_test
