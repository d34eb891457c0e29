// The layering of src/, read from the #include lines: which folder may include which, SDL only in
// the window, emscripten only in the browser, and no include circle between the files of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The folders of src/ from the bottom up. A folder may include itself and the folders of lower
// levels; two folders on one level know nothing of each other.
struct Folder {
  // Slash-separated path from src/ without a closing slash; FolderOf adds the slash before it
  // compares.
  const char* Path;
  // Just the order of levels counts, so a new level may need the numbers above it raised but no
  // other change.
  int Level;
};
// The one list of layers. FolderOf returns pointers into it and MayInclude compares those
// addresses, so a Folder copied out of it would no longer count as the same folder. Entries may
// stand in any order, since a path can match one of them at most.
constexpr Folder Folders[] = {
    {"platform", 0},
    {"screen", 1},
    {"core", 2},
    {"combat", 3},
    {"board", 4},
    {"places", 5},
    {"saves", 5},
    {"turn", 6},
    {"frontends/shared", 7},
    {"computer", 7},
    {"frontends/replay", 8},
    {"frontends/sdl", 8},
    {"frontends/web", 8},
    {"frontends/monkey", 9},
    {"frontends/selfplay", 10},
    {"app", 11},
};

// The folder of a path under src/, or null when it lies in none.
const Folder* FolderOf(const std::string& path) {
  for (const Folder& folder : Folders) {
    const std::string prefix = std::string(folder.Path) + "/";
    // The added slash keeps "core" from matching a folder whose name merely starts that way. The
    // second condition wants the file directly in the folder: "frontends/sdl/window_host.h" has no
    // slash after the prefix and matches, while "board/sub/x.h" has one and belongs to no layer.
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
      return &folder;
    }
  }
  return nullptr;
}

// Sameness is tested by address, so both references must come from Folders. For example, places
// (5) may include board (4), but places and saves, both 5, refuse each other.
bool MayInclude(const Folder& from, const Folder& to) {
  return &from == &to || to.Level < from.Level;
}

struct Include {
  std::string File;  // the including file, from src/
  // Counted from 1.
  int Line;
  // The name as written between the delimiters, not yet looked up on disk.
  std::string Target;
  bool Angled;  // <...> rather than "..."
};

std::string_view SkipBlanks(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  // An all-blank text needs its own answer, because substr throws when it is given npos as the
  // start. The result is a view into the caller's text and lives no longer than that.
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// Reads `#include "target"` or `#include <target>`, blanks allowed around the `#`; false for any
// other line.
bool ReadInclude(std::string_view line, std::string& target, bool& angled) {
  line = SkipBlanks(line);
  if (!line.starts_with('#')) return false;
  line = SkipBlanks(line.substr(1));
  if (!line.starts_with("include")) return false;
  // 7 is the length of "include". Whatever follows it must open with a quote or an angle bracket,
  // so a name that only begins with "include", or an include through a macro, is turned down by
  // the next check.
  line = SkipBlanks(line.substr(7));
  if (line.empty() || (line[0] != '"' && line[0] != '<')) return false;
  angled = line[0] == '<';
  // The search starts behind the opening delimiter, as a quote would otherwise find itself. For
  // "a.h" in quotes the closing one is at 4, and substr(1, 3) gives a.h. Text after it is ignored.
  const size_t end = line.find(angled ? '>' : '"', 1);
  if (end == std::string_view::npos) return false;
  target = std::string(line.substr(1, end - 1));
  return true;
}

// Reads the lines as plain text without a preprocessor, so an include inside an inactive #if or a
// block comment counts as well.
std::vector<Include> IncludesUnder(const fs::path& root) {
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    // generic_string writes forward slashes on every platform; the prefixes in FolderOf and
    // LayeringFaults depend on them.
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::string target;
      bool angled = false;
      if (ReadInclude(line, target, angled)) includes.push_back({file, number, target, angled});
    }
  }
  // Directory iteration has no fixed order. Sorting by file and then line makes the lists of
  // faults the same on each run.
  std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
    return a.File != b.File ? a.File < b.File : a.Line < b.Line;
  });
  return includes;
}

std::string Where(const Include& include) {
  return include.File + ":" + std::to_string(include.Line) + " includes " + include.Target;
}

// Every include the layering does not allow, one line each.
std::vector<std::string> LayeringFaults(const fs::path& root) {
  std::vector<std::string> faults;
  for (const Include& include : IncludesUnder(root)) {
    const bool inWindow = include.File.starts_with("frontends/sdl/");
    const bool inBrowser = include.File.starts_with("frontends/web/");
    // Angled names are checked for SDL and emscripten alone and then skipped, so the standard
    // headers need no layer. The prefix test covers both SDL.h and SDL2/SDL_keycode.h.
    if (include.Angled) {
      if (include.Target.starts_with("SDL") && !inWindow) {
        faults.push_back(Where(include) + ": only frontends/sdl/ sees SDL");
      }
      if (include.Target.starts_with("emscripten") && !inBrowser) {
        faults.push_back(Where(include) + ": only frontends/web/ sees emscripten");
      }
      continue;
    }
    // Existence comes first, so a header named relative to its own folder, such as "walk.h" in
    // places/bank.cpp, is reported as no file of src/ and not as lying in no layer. The null test
    // must stay ahead of MayInclude, which gets both pointers dereferenced. A quoted include
    // yields one fault at most.
    if (!fs::exists(root / include.Target)) {
      faults.push_back(Where(include) + ": no file of src/ (headers are named from src/)");
    } else if (FolderOf(include.File) == nullptr || FolderOf(include.Target) == nullptr) {
      faults.push_back(Where(include) + ": the file lies in no layer");
    } else if (!MayInclude(*FolderOf(include.File), *FolderOf(include.Target))) {
      faults.push_back(Where(include) + ": not allowed by the layering");
    }
  }
  return faults;
}

// A header and its source file count as one unit.
std::string UnitOf(const std::string& path) { return path.substr(0, path.rfind('.')); }
// The folder of a file, as its path from src/.
std::string FolderPathOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The include circles between units (files, or whole folders), each written as "a -> b -> a".
std::vector<std::string> IncludeCircles(const fs::path& root,
                                        std::string (*unitOf)(const std::string&) = UnitOf) {
  // The search below looks units up with edges[unit], which adds an empty entry for a unit that
  // includes nothing. That may happen while the map is being walked, and works because inserting
  // into a std::map leaves iterators and references valid.
  std::map<std::string, std::set<std::string>> edges;
  for (const Include& include : IncludesUnder(root)) {
    if (include.Angled) continue;
    const std::string from = unitOf(include.File), to = unitOf(include.Target);
    // Without this test, board/walk.cpp including board/walk.h would be a circle of one unit, and
    // so would two files of one folder when folders are compared.
    if (from != to) edges[from].insert(to);
  }
  // A depth-first search; a unit met again on the current path closes a circle.
  std::vector<std::string> circles;
  // A unit not yet seen reads as 0, the value operator[] creates.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  // A lambda has no name for itself inside its body, so it is handed in as self. The return type
  // is spelled out because the recursive call needs it before it could be deduced.
  auto visit = [&](auto&& self, const std::string& unit) -> void {
    state[unit] = 1;
    path.push_back(unit);
    for (const std::string& next : edges[unit]) {
      // State 1 means next is on the path, so the find below succeeds. With board, core, combat on
      // the path and next being board, the text becomes "board -> core -> combat -> " plus the
      // closing "board". Finished units are skipped, so not every possible circle is listed, but
      // if there is one, at least one is found.
      if (state[next] == 1) {
        std::string circle;
        for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) {
          circle += *at + " -> ";
        }
        circles.push_back(circle + next);
      } else if (state[next] == 0) {
        self(self, next);
      }
    }
    // The unit leaves the path before it counts as done; a later route into it is then no circle.
    path.pop_back();
    state[unit] = 2;
  };
  // Starting from each unvisited unit reaches separate groups too. The map's sorted order settles
  // which unit a circle is written from.
  for (const auto& [unit, targets] : edges) {
    if (state[unit] == 0) visit(visit, unit);
  }
  return circles;
}

// No lines give an empty text, which lets the tests compare with "" and show the offending lines
// on failure.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeLayering, EveryIncludeOfSrcKeepsToTheLayers) {
  const std::vector<std::string> faults = LayeringFaults(RUNENPFAD_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(IncludeLayering, NoIncludeCircleBetweenTheFilesOfSrc) {
  const std::vector<std::string> circles = IncludeCircles(RUNENPFAD_SOURCE_DIR);
  EXPECT_TRUE(circles.empty()) << Lines(circles);
}

// An include between folders that passes LayeringFaults goes to a strictly lower level, so a
// circle here also means a fault there; this test shows the whole chain.
TEST(IncludeLayering, NoIncludeCircleBetweenTheFoldersOfSrc) {
  const std::vector<std::string> circles = IncludeCircles(RUNENPFAD_SOURCE_DIR, FolderPathOf);
  EXPECT_TRUE(circles.empty()) << Lines(circles);
}

// The checks themselves, on a small tree of their own.
class LayeringOfATree : public ::testing::Test {
 protected:
  void Write(const std::string& file, const std::string& text) {
    const fs::path path = fs::path(folder.Path()) / file;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a check reads it. Writing a file again replaces its content.
    std::ofstream(path) << text;
  }
  void SetUp() override {
    for (const char* header :
         {"platform/display.h", "screen/dialogs.h", "core/game_state.h", "combat/duel.h",
          "board/walk_pad.h", "places/bank.h", "saves/slot_files.h", "turn/walk.h",
          "frontends/shared/quoted.h", "frontends/replay/script.h", "frontends/sdl/window_host.h",
          "frontends/web/web_host.h"}) {
      // LayeringFaults looks for each quoted target on disk, so the headers must exist; they
      // include nothing themselves.
      Write(header, "#pragma once\n");
    }
  }
  TempFolder folder{"layering"};
};

TEST_F(LayeringOfATree, AllowsWhatEachLayerMayInclude) {
  Write("platform/display.cpp", "#include \"platform/display.h\"\n#include <vector>\n");
  Write("screen/dialogs.cpp", "#include \"screen/dialogs.h\"\n#include \"platform/display.h\"\n");
  Write("core/game_state.cpp", "#include \"screen/dialogs.h\"\n");
  Write("combat/duel.cpp", "#include \"core/game_state.h\"\n");
  Write("places/bank.cpp", "#include \"board/walk_pad.h\"\n#include \"combat/duel.h\"\n");
  Write("turn/walk.cpp", "#include \"places/bank.h\"\n#include \"saves/slot_files.h\"\n");
  Write(
      "frontends/sdl/window_host.cpp",
      "#include <SDL.h>\n#include \"core/game_state.h\"\n#include \"frontends/shared/quoted.h\"\n");
  Write("app/window_main.cpp", "#include \"frontends/sdl/window_host.h\"\n");
  Write("frontends/web/web_host.cpp",
        "#include <emscripten.h>\n#include \"turn/walk.h\"\n#include "
        "\"frontends/shared/quoted.h\"\n");
  Write("app/web_main.cpp", "#include \"frontends/web/web_host.h\"\n");
  // Comparing the joined text rather than the count prints any unexpected fault in full.
  EXPECT_EQ(Lines(LayeringFaults(folder.Path())), "");
}

TEST_F(LayeringOfATree, NamesEachForbiddenInclude) {
  struct Case {
    const char* File;
    const char* Text;
    const char* Fault;
  };
  const Case cases[] = {
      {"platform/host.cpp", "#include \"screen/dialogs.h\"",
       "platform/host.cpp:1 includes screen/dialogs.h: not allowed by the layering"},
      {"screen/tokens.cpp", "\n  #  include \"core/game_state.h\"",
       "screen/tokens.cpp:2 includes core/game_state.h: not allowed by the layering"},
      {"combat/duel.cpp", "#include \"frontends/replay/script.h\"",
       "combat/duel.cpp:1 includes frontends/replay/script.h: not allowed by the layering"},
      {"core/game_state.cpp", "#include \"turn/walk.h\"",
       "core/game_state.cpp:1 includes turn/walk.h: not allowed by the layering"},
      {"board/toll_fields.cpp", "#include \"places/bank.h\"",
       "board/toll_fields.cpp:1 includes places/bank.h: not allowed by the layering"},
      {"places/guild.cpp", "#include \"saves/slot_files.h\"",
       "places/guild.cpp:1 includes saves/slot_files.h: not allowed by the layering"},
      {"turn/rest.cpp", "#include \"frontends/sdl/window_host.h\"",
       "turn/rest.cpp:1 includes frontends/sdl/window_host.h: not allowed by the layering"},
      {"frontends/replay/run.cpp", "#include \"frontends/sdl/window_host.h\"",
       "frontends/replay/run.cpp:1 includes frontends/sdl/window_host.h: not allowed by the "
       "layering"},
      {"frontends/sdl/recorder.cpp", "#include \"frontends/replay/script.h\"",
       "frontends/sdl/recorder.cpp:1 includes frontends/replay/script.h: not allowed by the "
       "layering"},
      {"board/walk.cpp", "#include <SDL.h>",
       "board/walk.cpp:1 includes SDL.h: only frontends/sdl/ sees SDL"},
      {"frontends/replay/script.cpp", "#include <SDL2/SDL_keycode.h>",
       "frontends/replay/script.cpp:1 includes SDL2/SDL_keycode.h: only frontends/sdl/ sees SDL"},
      {"screen/delay.cpp", "#include <emscripten.h>",
       "screen/delay.cpp:1 includes emscripten.h: only frontends/web/ sees emscripten"},
      {"frontends/sdl/window_host.cpp", "#include <emscripten/html5.h>",
       "frontends/sdl/window_host.cpp:1 includes emscripten/html5.h: only frontends/web/ sees "
       "emscripten"},
      {"frontends/web/web_host.cpp", "#include \"frontends/sdl/window_host.h\"",
       "frontends/web/web_host.cpp:1 includes frontends/sdl/window_host.h: not allowed by the "
       "layering"},
      {"frontends/sdl/presenter.cpp", "#include \"frontends/web/web_host.h\"",
       "frontends/sdl/presenter.cpp:1 includes frontends/web/web_host.h: not allowed by the "
       "layering"},
      {"places/bank.cpp", "#include \"walk.h\"",
       "places/bank.cpp:1 includes walk.h: no file of src/ (headers are named from src/)"},
      {"tools/helper.cpp", "#include \"core/game_state.h\"",
       "tools/helper.cpp:1 includes core/game_state.h: the file lies in no layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    Write(c.File, c.Text);
    // The whole list is compared, so the case must cause exactly one fault. The file is removed
    // afterwards, or its fault would turn up in the next case.
    EXPECT_EQ(LayeringFaults(folder.Path()), std::vector<std::string>{c.Fault});
    fs::remove(fs::path(folder.Path()) / c.File);
  }
}

TEST_F(LayeringOfATree, FindsACircleThroughAHeaderAndItsSource) {
  Write("board/walk.cpp", "#include \"board/walk.h\"\n#include \"core/game_state.h\"\n");
  Write("core/game_state.cpp", "#include \"core/game_state.h\"\n");
  EXPECT_EQ(Lines(IncludeCircles(folder.Path())), "");
  // Replaces the earlier core/game_state.cpp. The circle closes only because each source counts
  // with its header; board/walk.h is not in the tree, and IncludeCircles goes by its name alone.
  Write("core/game_state.cpp", "#include \"core/game_state.h\"\n#include \"board/walk.h\"\n");
  EXPECT_EQ(Lines(IncludeCircles(folder.Path())), "board/walk -> core/game_state -> board/walk\n");
}

TEST_F(LayeringOfATree, FindsACircleBetweenFoldersThatNoTwoFilesClose) {
  Write("board/crossing.cpp", "#include \"core/game_state.h\"\n");
  Write("core/hero_view.cpp", "#include \"combat/duel.h\"\n");
  EXPECT_EQ(Lines(IncludeCircles(folder.Path(), FolderPathOf)), "");
  // This closes the folder circle, yet no file unit leads on to another: board/crossing ends at
  // core/game_state, core/hero_view at combat/duel and combat/flight at board/walk_pad. Hence the
  // file check stays empty while the folder check reports one.
  Write("combat/flight.cpp", "#include \"board/walk_pad.h\"\n");
  EXPECT_EQ(Lines(IncludeCircles(folder.Path())), "");
  EXPECT_EQ(Lines(IncludeCircles(folder.Path(), FolderPathOf)),
            "board -> core -> combat -> board\n");
}

}  // namespace
