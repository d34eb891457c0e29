// The weaponsmith on map 3: its menu, the price lists of the races, buying and selling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_scripts.h"
#include "support/case_name.h"

namespace {

using namespace place_test;

// Hans walks up from field 2 of map 3 onto the weaponsmith.
std::string AtWeaponsmith(const std::string& setUp, const std::string& keys) {
  // The walk's own keys go before `keys`, so the first of `keys` meets the smith's menu. With
  // `keys` empty the replay ends while that menu is on the screen.
  return Visit(3, 2, "U", setUp, keys);
}

// One race and its whole price list in drawing order. Race also becomes part of the test's name,
// so it has to be unique and made of characters googletest takes there.
struct ListCase {
  const char* Race;
  int RaceNumber;
  std::vector<std::string> Lines;
};

class WeaponList : public ::testing::TestWithParam<ListCase> {};

TEST_P(WeaponList, ShowsTheRacesWeaponsWithTheirPricesAndZurueckBelow) {
  const ListCase& list = GetParam();
  const ReplayRun run = RunReplay(AtWeaponsmith(Race(list.RaceNumber) + Gold(321), Keys({"k"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 321 T"));
  // "[ESC] Zurück" comes right under the last weapon, so its row and the pointer's lower limit
  // follow from the length of the list. Magier: weapons at rows 15, 25 and 35, Zurück at 45,
  // pointer down to 105 + 5 + 10 * 4 = 150. Krieger: ten lines, down to 210.
  std::vector<std::string> lines = list.Lines;
  lines.push_back("[ESC] Zurück");
  ExpectDialogLines(run, 15, lines);
  // The pointer may go over the lines and "[ESC] Zurück"; it stays where the menu put it.
  ExpectPointer(run, {210, 350, 115, 105 + 5 + 10 * static_cast<int>(lines.size()), 340, 150});
}

// The digit is the place in the race's own list, not a number of the weapon: the Kampfaxt is 5 for
// the Krieger and 4 for the Zwerg.
INSTANTIATE_TEST_SUITE_P(
    Races, WeaponList,
    ::testing::Values(
        ListCase{"Krieger",
                 1,
                 {"0) Messer          40 T", "1) Kurzschwert     75 T", "2) Axt            100 T",
                  "3) Morgenstern    150 T", "4) Langschwert    200 T", "5) Kampfaxt       350 T",
                  "6) Hellebarde     500 T", "7) Magische Axt   750 T", "8) Mag. Schwert  1000 T"}},
        ListCase{"Zwerg",
                 2,
                 {"0) Messer          40 T", "1) Kurzschwert     75 T", "2) Axt            100 T",
                  "3) Morgenstern    150 T", "4) Kampfaxt       350 T", "5) Magische Axt   750 T"}},
        ListCase{
            "Magier",
            4,
            {"0) Messer          40 T", "1) Kurzschwert     75 T", "2) Mag. Stab     1250 T"}}),
    [](const auto& testCase) { return std::string(testCase.param.Race); });

// No key follows the walk, so the text and the pointer limits checked are those of the waiting
// menu.
TEST(Weaponsmith, ShowsItsMenuWithThePointerOverIt) {
  const ReplayRun run = RunReplay(AtWeaponsmith("", ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans ist bei einem Waffenschmied."));
  ExpectDialogLines(run, 5,
                    {"Hans kann eine", "", "Waffe [k]aufen", "Waffe [v]erkaufen", "[ESC] Ende"});
  ExpectPointer(run, {215, 350, 125, 152, 340, 150});
}

// Weapon is the number the hero carries, which differs from the digit: digit 0 gives 1, the
// Magier's digit 2 gives 8, and 0 means no weapon. Menus is 1 when the key bought something or was
// ignored, because the script ends there, and 2 when it led back to the menu.
struct ChoiceCase {
  const char* Name;
  int Race;
  std::string Keys;  // after the list is shown
  int Weapon;        // carried afterwards
  int Menus;         // how often the menu was shown
};

class WeaponChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Hans has gold enough for every weapon; Esc leaves the list for the menu.
TEST_P(WeaponChoice, TakesTheDigitsOfTheListAndEsc) {
  const ChoiceCase& choice = GetParam();
  const ReplayRun run =
      RunReplay(AtWeaponsmith(Race(choice.Race) + Gold(5000), Key("k") + choice.Keys));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Weapon")), choice.Weapon);
  EXPECT_EQ(TimesDrawn(run, "Waffe [k]aufen"), choice.Menus);
}

// The Krieger's last line (digit 8) has rows 94..103, "[ESC] Zurück" rows 104..113, of which
// the pointer reaches 104..110.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, WeaponChoice,
    ::testing::Values(ChoiceCase{"MagierKey3IsIgnored", 4, Keys({"3"}), 0, 1},
                      ChoiceCase{"MagierKey2", 4, Keys({"2"}), 8, 1},
                      ChoiceCase{"KriegerKey9IsIgnored", 1, Keys({"9", "8"}), 10, 1},
                      ChoiceCase{"ClickOnFirstRowOfLine0", 1, Click(300, 115), 1, 1},
                      ChoiceCase{"ClickOnLastRowOfLine0", 1, Click(300, 123), 1, 1},
                      ChoiceCase{"ClickOnFirstRowOfLine1", 1, Click(300, 124), 2, 1},
                      ChoiceCase{"ClickOnLastRowOfLine8", 1, Click(300, 203), 10, 1},
                      ChoiceCase{"ClickOnZurueckIsEscNotDigit9", 1, Click(300, 204), 0, 2},
                      ChoiceCase{"ClickOnLastRowOfZurueck", 1, Click(300, 210), 0, 2},
                      ChoiceCase{"EscKey", 1, Keys({"Esc"}), 0, 2},
                      ChoiceCase{"ArrowKeyChoosesNothing", 1, Keys({"Right"}), 0, 1}),
    CaseName());

// A PC keyboard reports the left arrow as a zero followed by 75, the code of "K". A menu that took
// the second value for a letter of its own would open the price list.
TEST(Weaponsmith, ArrowKeyLeftInTheMenuIsNotK) {
  const ReplayRun run = RunReplay(AtWeaponsmith(Gold(100), Keys({"Left"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_FALSE(FindText(run, "Gold: 100 T"));
  // 152 is the lower limit of the menu. A price list sets a multiple of ten, so this shows that
  // the menu is still there.
  EXPECT_EQ(run.State.at("Mouse.MaxY"), "152");
}

// Answer is the reason for a refusal or, after a purchase, the weapon's name filled up with blanks
// to twelve characters. A refusal leaves Weapon and Gold as they were.
struct PurchaseCase {
  const char* Name;
  int Race;
  int Gold;
  int Weapon, Shield;  // carried before
  std::string Digit;
  std::string Answer;  // at (10, 135)
  int WeaponAfter, GoldAfter;
};

class WeaponPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(WeaponPurchase, ChecksInOrderAndWaits) {
  const PurchaseCase& buy = GetParam();
  const std::string setUp = Race(buy.Race) + Gold(buy.Gold) +
                            SetHero("Weapon", std::to_string(buy.Weapon)) +
                            SetHero("Shield", std::to_string(buy.Shield));
  // The answer waits for a key; "k" then only ends that wait, and Esc leaves the smith.
  const ReplayRun run = RunReplay(AtWeaponsmith(setUp, Keys({"k", buy.Digit, "k", "Esc"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 135, buy.Answer));
  // A second "k" that reached the menu would open the list again and repeat this line. It is the
  // refusals that show this, since after a purchase a new list would name the smaller amount.
  EXPECT_EQ(TimesDrawn(run, "Gold: " + std::to_string(buy.Gold) + " T"), 1);
  EXPECT_EQ(Number(run, Hero("Weapon")), buy.WeaponAfter);
  EXPECT_EQ(Number(run, Hero("Gold")), buy.GoldAfter);
  EXPECT_EQ(Number(run, Hero("Shield")), buy.Shield);
  // Out in front of the smith, on field 2.
  ExpectInFront(run, 147);
}

// The price may use up the gold exactly: 75 - 75 = 0, while 74 is refused. The staff leaves 1300 -
// 1250 = 50. The Kampfaxt is refused beside a shield, but the Mag. Schwert is sold beside one.
INSTANTIATE_TEST_SUITE_P(
    Checks, WeaponPurchase,
    ::testing::Values(
        PurchaseCase{"ExactlyThePrice", 1, 75, 0, 0, "1", "Kurzschwert ", 2, 0},
        PurchaseCase{"OneTalerShort", 1, 74, 0, 0, "1", "Zu teuer.", 0, 74},
        PurchaseCase{"MagierBuysTheStaff", 4, 1300, 0, 0, "2", "Mag. Stab   ", 8, 50},
        PurchaseCase{"CarryingAWeapon", 1, 1000, 1, 0, "2", "Alte Waffe verkaufen !", 1, 1000},
        PurchaseCase{"TwoHandedBesideAShield", 2, 1000, 0, 1, "4", "Nicht mit Holzschild ", 0,
                     1000},
        // The shield is named before the price is looked at.
        PurchaseCase{"TwoHandedBesideAShieldAndTooDear", 1, 10, 0, 3, "5", "Nicht mit Mag. Schild",
                     0, 10},
        PurchaseCase{"OneHandedBesideAShield", 1, 1000, 0, 2, "8", "Mag. Schwert", 10, 0}),
    CaseName());

struct SaleCase {
  const char* Name;
  int Weapon;
  int Gold;
  std::string Answer;
  int GoldAfter;
};

class WeaponSale : public ::testing::TestWithParam<SaleCase> {};

// The quarter is rounded down: 75 / 4 gives 18 and 1250 / 4 gives 312. The sum stops at the
// largest 16-bit number: 65500 + 250 would be 65750 and becomes 65535.
TEST_P(WeaponSale, PaysAQuarterOfThePrice) {
  const SaleCase& sale = GetParam();
  // "v" asks the question and "j" says Ja. No key ends the wait after that, so the replay stops
  // with the answer still shown.
  const ReplayRun run = RunReplay(AtWeaponsmith(
      SetHero("Weapon", std::to_string(sale.Weapon)) + Gold(sale.Gold), Keys({"v", "j"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Waffe verkaufen:"));
  EXPECT_TRUE(DrawnAt(run, 10, 25, sale.Answer));
  EXPECT_TRUE(DrawnAt(run, 10, 45, "  Ja        Nein"));
  EXPECT_TRUE(DrawnAt(run, 10, 135, "Waffe verkauft."));
  EXPECT_EQ(Number(run, Hero("Weapon")), 0);
  EXPECT_EQ(Number(run, Hero("Gold")), sale.GoldAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponSale,
    ::testing::Values(SaleCase{"Kurzschwert", 2, 100, "Kurzschwert   18 T", 118},
                      SaleCase{"MagStab", 8, 0, "Mag. Stab     312 T", 312},
                      SaleCase{"GoldStopsAt65535", 10, 65500, "Mag. Schwert  250 T", 65535}),
    CaseName());

// "Space" ends the wait after the first sale, so the second "v" is a menu choice again. The
// heading is drawn both times, but the 18 T are paid once.
TEST(Weaponsmith, SellingTwiceFindsNoWeaponTheSecondTime) {
  const ReplayRun run =
      RunReplay(AtWeaponsmith(SetHero("Weapon", "2") + Gold(0), Keys({"v", "j", "Space", "v"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Gold")), 18);
  EXPECT_TRUE(DrawnAt(run, 10, 25, "Hans hat keine"));
  EXPECT_TRUE(DrawnAt(run, 10, 35, "Waffe."));
  EXPECT_EQ(TimesDrawn(run, "Waffe verkaufen:"), 2);
}

// After "Nein" the menu is back at once: the next key is a menu choice, not the end of a wait.
TEST(Weaponsmith, NeinToTheSaleChangesNothingAndDoesNotWait) {
  const ReplayRun run =
      RunReplay(AtWeaponsmith(SetHero("Weapon", "2") + Gold(7), Keys({"v", "n", "k"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Weapon")), 2);
  EXPECT_EQ(Number(run, Hero("Gold")), 7);
  EXPECT_FALSE(FindText(run, "Waffe verkauft."));
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 7 T"));
}

// 125 and 152 are the two ends of the pointer's range in the menu, and 143 lies in the "v" line,
// whose text begins at screen row 135.
TEST(Weaponsmith, MenuLinesAreChosenByClick) {
  // The "k" line, then a click on the "v" line; Esc by the click on its line.
  const ReplayRun run = RunReplay(AtWeaponsmith(
      SetHero("Weapon", "1") + Gold(3),
      Click(300, 125) + Keys({"Esc"}) + Click(300, 143) + Keys({"j", "Space"}) + Click(300, 152)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 3 T"));
  // Weapon 1 is the Messer at 40 T, so the sale adds 10 to the 3 T.
  EXPECT_EQ(Number(run, Hero("Gold")), 13);
  EXPECT_EQ(Number(run, Hero("Y")), 147);
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

}  // namespace
