// Every text the game can show has a glyph in our font: checked on the string literals of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/font.h"

namespace {

// The string literals of one source file, escapes left out.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  // At most one of these flags is set at a time, and it decides how the next character is read. A
  // quote inside a line comment or a character literal therefore does not open a string.
  bool inLiteral = false, inCharLiteral = false, inLineComment = false;
  std::string current;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (inLineComment) {
      inLineComment = c != '\n';
    } else if (inLiteral) {
      if (c == '\\') {
        // The character after the backslash is skipped as well, so an escaped quote does not end
        // the literal: "a\"b" is collected as ab.
        ++i;
      } else if (c == '"') {
        literals.push_back(current);
        current.clear();
        inLiteral = false;
      } else {
        current += c;
      }
    } else if (inCharLiteral) {
      if (c == '\\')
        ++i;
      else if (c == '\'')
        inCharLiteral = false;
    } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      // The test for two slashes is reached only outside literals, so slashes within a string do
      // not start a comment.
      inLineComment = true;
    } else if (c == '"') {
      inLiteral = true;
    } else if (c == '\'') {
      inCharLiteral = true;
    }
  }
  return literals;
}

TEST(GlyphCoverage, EveryCharacterOfTheGamesTextsHasAGlyph) {
  namespace fs = std::filesystem;
  int literalsChecked = 0;
  for (const char* folder : {"core", "screen", "board", "combat", "places"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(RUNENPFAD_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      for (const std::string& literal : StringLiterals(text.str())) {
        if (literal.rfind("#include", 0) == 0) continue;
        // The text is checked in the game's code page, not in the encoding of the source.
        // `unsigned char` keeps codes above 127 positive for the glyph lookup and for the number
        // in the message.
        for (unsigned char c : pc::Cp437(literal)) {
          EXPECT_TRUE(pc::HasGlyph(c)) << "character " << int(c) << " of \"" << literal << "\" in "
                                       << entry.path().filename();
        }
        ++literalsChecked;
      }
    }
  }
  // Without this check the test would also pass if no source file or no literal had been found at
  // all.
  EXPECT_GT(literalsChecked, 0);
}

}  // namespace
