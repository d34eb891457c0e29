// The help a player calls up with F1, drawn as a page of the screen's size in the EGA colours.
#include "frontends/shared/help_page.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/ega_colours.h"
#include "platform/font.h"

namespace frontend {

namespace {

using namespace pc::ega_colours;

// The lines of the help stand this many pixels apart: a little air between the 8x8 glyphs.
constexpr int RowHeight = 9;

void Fill(pc::Page& page, int left, int top, int right, int bottom, uint8_t colour) {
  for (int y = std::max(top, 0); y <= std::min(bottom, pc::ScreenHeight - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, pc::ScreenWidth - 1); ++x) {
      page[static_cast<size_t>(y) * pc::ScreenWidth + x] = colour;
    }
  }
}

// A stone of the paths as the maps show it, in small: its colour and its notches.
void DrawStone(pc::Page& page, int x, int y, uint8_t colour, int notches) {
  Fill(page, x + 1, y, x + 10, y + 7, colour);
  Fill(page, x, y + 1, x + 11, y + 6, colour);
  for (int i = 0; i < notches; ++i) Fill(page, x + 2 + 3 * i, y + 5, x + 3 + 3 * i, y + 7, Black);
}

struct Line {
  const char* Text;  // UTF-8
  uint8_t Colour;
};

// Headings in yellow, the rest in white; the text keeps to 78 columns.
constexpr Line Lines[] = {
    {"Runenpfad - Hilfe                                  (eine Taste schließt sie)", Yellow},
    {"", White},
    {"Befehle (Taste oder Knopf der Werkzeugleiste, von links gezählt)", Yellow},
    {"  Strg+S (1) speichern   Strg+L (2) laden   R (3) rasten   A (4) Heldenblatt", White},
    {"  Z (6) zaubern          G (9) gehen        W (10) der Zug ist zu Ende", White},
    {"  Die Leiste unter dem Bild zeigt, was die Frage gerade annimmt; ein Klick auf", White},
    {"  einen ihrer Knöpfe ist wie die Taste. Ein Klick ins Bild zählt nur dort, wo", White},
    {"  der Zeiger des Spiels unter Ihrem steht.", White},
    {"  Fragen: J ja, N nein; eine Ziffer wählt eine Zeile, Esc geht zurück.", White},
    {"", White},
    {"Gehen", Yellow},
    {"  G würfelt die Schritte. Jeder Schritt geht mit einer Pfeiltaste oder einem", White},
    {"  Pfeil des Pfeilkreuzes rechts der Knöpfe, bis alle gegangen sind. Orte,", White},
    {"  Zollfelder, die Fähre und Inschriften halten den Weg an.", White},
    {"", White},
    {"Kampf", Yellow},
    {"  Auf einem Monsterstein wartet am Ende des Weges ein Kampf. Jede Runde wartet", White},
    {"  auf K (5) zuschlagen, Z (6) Kampfzauber oder F (8) fliehen.", White},
    {"Duell", Yellow},
    {"  Endet der Weg, wo ein anderer Held steht: K (5) beginnt das Duell, das von", White},
    {"  selbst läuft, bis einer nur noch 1 Lebenspunkt hat; F (8) flieht.", White},
    {"Zollfeld", Yellow},
    {"  K (5) kämpft gegen die Wache, H (7) zahlt den Zoll, F (8) geht zurück.", White},
    {"", White},
    {"Die Steine der Wege", Yellow},
    {"       Weg                                  Monster (eine Kerbe)", White},
    {"       gefährliche Monster (zwei Kerben)    sehr gefährlich (drei Kerben)", White},
    {"", White},
    {"Orte", Yellow},
    {"  Waffenschmied, Rüstungshändler, Magierdorf (Zaubersprüche), Pferdestall,", White},
    {"  Heiler, Bank und die Abenteurergilde: dort steigt ein Held eine Stufe auf.", White},
    {"  Die Inschriften der fünf Nebenkarten ergeben die Formel; wer mit allen", White},
    {"  fünfzehn Teilen die Gilde betritt, gewinnt.", White},
};

// The last lines: what the window, or the browser's page, adds to the game's keys.
constexpr Line HurryLine{
    "  Leertaste oder Tab gehalten: die Pausen des Spiels laufen viermal so schnell", White};
constexpr Line SeatLine{"  F2: der Computer spielt den Helden am Zug, noch einmal F2: ein Mensch",
                        White};
constexpr Line WindowLines[] = {
    {"Das Fenster", Yellow},
    {"  F11 oder Alt+Enter Vollbild   F12 quadratische Pixel   Druck Bildschirmfoto", White},
    HurryLine,
    SeatLine,
};
constexpr Line PageLines[] = {
    {"Die Seite", Yellow},
    {"  Vollbild und quadratische Pixel: die Knöpfe unter dem Bild", White},
    HurryLine,
    SeatLine,
};

// The rows of the two lines about the stones.
constexpr int StoneRows[] = {25, 26};

}  // namespace

void DrawPageText(pc::Page& page, int x, int y, std::string_view cp437, uint8_t colour) {
  for (const char c : cp437) {
    const pc::Glyph& glyph = pc::GlyphOf(static_cast<uint8_t>(c));
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const int px = x + column, py = y + row;
        if (!(glyph[row] & (0x80 >> column)) || px < 0 || py < 0 || px >= pc::ScreenWidth ||
            py >= pc::ScreenHeight) {
          continue;
        }
        page[static_cast<size_t>(py) * pc::ScreenWidth + px] = colour;
      }
    }
    x += 8;
  }
}

void DrawHelpPage(pc::Page& page, HelpHost host) {
  page.fill(Blue);
  Fill(page, 0, 0, pc::ScreenWidth - 1, 1, LightBlue);
  Fill(page, 0, pc::ScreenHeight - 2, pc::ScreenWidth - 1, pc::ScreenHeight - 1, LightBlue);
  constexpr int left = 8, top = 6;
  int row = 0;
  const auto drawLines = [&](const auto& lines) {
    for (const Line& line : lines) {
      DrawPageText(page, left, top + row * RowHeight, pc::Cp437(line.Text), line.Colour);
      ++row;
    }
  };
  drawLines(Lines);
  drawLines(host == HelpHost::Window ? WindowLines : PageLines);
  const int stonesTop = top + StoneRows[0] * RowHeight, nextTop = top + StoneRows[1] * RowHeight;
  DrawStone(page, left + 24, stonesTop, DarkGrey, 0);
  // Each in the blanks before its name: from column 3, and from column 41.
  DrawStone(page, left + 41 * pc::GlyphSize, stonesTop, Green, 1);
  DrawStone(page, left + 24, nextTop, Red, 2);
  DrawStone(page, left + 41 * pc::GlyphSize, nextTop, Magenta, 3);
}

}  // namespace frontend
