// The armour dealer on map 4: its menu, the armour and shield lists, buying and selling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_scripts.h"
#include "support/case_name.h"

namespace {

using namespace place_test;

// Hans walks up from field 19 of map 4 onto the armour dealer.
std::string AtArmourDealer(const std::string& setUp, const std::string& keys) {
  return Visit(4, 19, "U", setUp, keys);
}

// 0 stands for nothing carried. These numbers are not the digits of the dealer's lists: armour 1
// is the Lederrüstung and 5 the Mag. Umhang, shield 3 the Mag. Schild.
std::string Carrying(int weapon, int armour, int shield) {
  return SetHero("Weapon", std::to_string(weapon)) + SetHero("Armour", std::to_string(armour)) +
         SetHero("Shield", std::to_string(shield));
}

TEST(ArmourDealer, ShowsItsMenuWithThePointerAtItsFoot) {
  const ReplayRun run = RunReplay(AtArmourDealer("", ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans ist bei einem Rüstungshändler."));
  ExpectDialogLines(run, 5,
                    {"Hans kann", "", "1) Rüstung kaufen", "2) Rüstung verkaufen",
                     "3) Schild kaufen", "4) Schild verkaufen", "[ESC] Ende"});
  ExpectPointer(run, {215, 345, 125, 173, 330, 170});
}

// Lines holds the item lines alone; the test appends "[ESC] Zurück", which ends each list.
struct ListCase {
  const char* Name;
  int Race;
  std::string Menu;  // "1" armour, "3" shields
  std::vector<std::string> Lines;
};

class ArmourList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ArmourList, ShowsTheRacesItemsAndPutsThePointerAtTheFoot) {
  const ListCase& list = GetParam();
  // 42 T is less than the cheapest item, at 50 T, so the list must appear without regard to what
  // the hero can pay.
  const ReplayRun run = RunReplay(AtArmourDealer(Race(list.Race) + Gold(42), Keys({list.Menu})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 42 T"));
  std::vector<std::string> lines = list.Lines;
  lines.push_back("[ESC] Zurück");
  ExpectDialogLines(run, 25, lines);
  // Lines start at y 25 and are 10 apart, which puts "[ESC] Zurück" at 15 + 10 * count. For the
  // Magier's shields, two lines, that is 35, and the pointer may go down to 140, row 40 of the
  // dialog.
  const int back = 15 + 10 * static_cast<int>(lines.size());
  ExpectPointer(run, {210, 350, 125, back + 105, 340, back + 95});
}

// Digits count from 0 within a race's own list: "1" is the Kettenhemd for race 1 but the Mag.
// Umhang for race 4.
INSTANTIATE_TEST_SUITE_P(
    RacesAndItems, ArmourList,
    ::testing::Values(
        ListCase{"KriegerArmour",
                 1,
                 "1",
                 {"0) Lederrüstung    60 T", "1) Kettenhemd     150 T", "2) Ritterrüstung  300 T",
                  "3) Mag. Rüstung   600 T"}},
        ListCase{"MagierArmour", 4, "1", {"0) Lederrüstung    60 T", "1) Mag. Umhang    500 T"}},
        ListCase{"KriegerShields",
                 1,
                 "3",
                 {"0) Holzschild    50 T", "1) Eisenschild  150 T", "2) Mag. Schild  500 T"}},
        ListCase{"ZwergShields", 2, "3", {"0) Holzschild    50 T", "1) Mag. Schild  500 T"}},
        ListCase{"MagierShield", 4, "3", {"0) Holzschild    50 T"}}),
    CaseName());

// Y is a screen row, 100 more than the dialog row, so 133 hits row 33.
struct ClickCase {
  const char* Name;
  int Y;
  int Shield;  // carried afterwards
  int Menus;   // how often the menu was shown
};

class MagierShieldClick : public ::testing::TestWithParam<ClickCase> {};

// The Magier's one shield line has rows 25..33, "[ESC] Zurück" at 35 the rows 34..43, of which
// the pointer reaches 34..40.
TEST_P(MagierShieldClick, GivesTheShieldOrEsc) {
  const ClickCase& click = GetParam();
  // 100 T covers the Holzschild at 50 T, so a shield that is not given is the click's doing and
  // not the price's.
  const ReplayRun run =
      RunReplay(AtArmourDealer(Race(4) + Gold(100), Key("3") + Click(300, click.Y)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Shield")), click.Shield);
  // After a purchase the answer waits, so the menu has been drawn once; Esc from the list draws it
  // again.
  EXPECT_EQ(TimesDrawn(run, "3) Schild kaufen"), click.Menus);
}

INSTANTIATE_TEST_SUITE_P(Rows, MagierShieldClick,
                         ::testing::Values(ClickCase{"FirstRowOfTheLine", 125, 1, 1},
                                           ClickCase{"LastRowOfTheLine", 133, 1, 1},
                                           ClickCase{"RowAboveZurueck", 134, 0, 2},
                                           ClickCase{"LastRowOfTheBox", 140, 0, 2}),
                         CaseName());

// Digit picks from the list of the hero's race, whereas ArmourAfter and ShieldAfter hold the
// item's own number: for race 2, digit "1" leads to shield 3.
struct PurchaseCase {
  const char* Name;
  int Race, Gold;
  int Weapon, Armour, Shield;  // carried before
  std::string Menu, Digit;
  std::string Answer;  // at (10, 135)
  int ArmourAfter, ShieldAfter, GoldAfter;
};

class ArmourPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(ArmourPurchase, ChecksInOrderAndWaits) {
  const PurchaseCase& buy = GetParam();
  // The answer waits for a key; "1" then only ends that wait, and Esc leaves the dealer.
  const ReplayRun run = RunReplay(
      AtArmourDealer(Race(buy.Race) + Gold(buy.Gold) + Carrying(buy.Weapon, buy.Armour, buy.Shield),
                     Keys({buy.Menu, buy.Digit, "1", "Esc"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 135, buy.Answer));
  EXPECT_EQ(Number(run, Hero("Armour")), buy.ArmourAfter);
  EXPECT_EQ(Number(run, Hero("Shield")), buy.ShieldAfter);
  EXPECT_EQ(Number(run, Hero("Gold")), buy.GoldAfter);
  // The weapon can forbid a shield, but it is neither taken nor exchanged.
  EXPECT_EQ(Number(run, Hero("Weapon")), buy.Weapon);
  // Out in front of the dealer, on field 19.
  ExpectInFront(run, 236);
}

// The refusals have one cause apiece. 1000 T rules out the price where the weapon or an item
// already carried stands in the way, and 499 against 500 T or 59 against 60 T leaves one Taler
// missing. Exactly the price is enough and leaves 0 T.
INSTANTIATE_TEST_SUITE_P(
    Checks, ArmourPurchase,
    ::testing::Values(
        PurchaseCase{"KampfaxtRefusesAnyShield", 2, 1000, 6, 0, 0, "3", "0",
                     "Nicht mit Kampfaxt    ", 0, 0, 1000},
        PurchaseCase{"ZwergOneTalerShortOfMagSchild", 2, 499, 0, 0, 0, "3", "1", "Zu teuer.", 0, 0,
                     499},
        PurchaseCase{"ZwergWithExactlyThePriceOfMagSchild", 2, 500, 0, 0, 0, "3", "1",
                     "Mag. Schild", 0, 3, 0},
        PurchaseCase{"OneHandedWeaponAndShield", 1, 150, 5, 0, 0, "3", "1", "Eisenschild", 0, 2, 0},
        PurchaseCase{"CarryingAShield", 1, 1000, 0, 0, 1, "3", "2", "Alten Schild verkaufen !", 0,
                     1, 1000},
        PurchaseCase{"ExactlyThePriceOfAnArmour", 4, 500, 0, 0, 0, "1", "1", "Mag. Umhang  ", 5, 0,
                     0},
        PurchaseCase{"OneTalerShortOfAnArmour", 1, 59, 0, 0, 0, "1", "0", "Zu teuer.", 0, 0, 59},
        // Armour goes with any weapon, two-handed ones too.
        PurchaseCase{"ArmourBesideATwoHandedWeapon", 1, 300, 7, 0, 0, "1", "2", "Ritterrüstung", 3,
                     0, 0},
        PurchaseCase{"WearingArmour", 1, 1000, 0, 1, 0, "1", "1", "Alte Rüstung verkaufen !", 1, 0,
                     1000}),
    CaseName());

// Esc from a list never waits: the next key is a menu choice.
TEST(ArmourDealer, EscFromAListGoesBackToTheMenuAtOnce) {
  for (const std::string menu : {"1", "3"}) {
    SCOPED_TRACE(menu);
    // Armour is carried so that "2" finds a Lederrüstung to offer. If Esc waited, "2" would be
    // used up by the wait, and the offer of 15 T, a quarter of 60, would not appear.
    const ReplayRun run =
        RunReplay(AtArmourDealer(Carrying(0, 1, 1) + Gold(9), Keys({menu, "Esc", "2"})));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(DrawnAt(run, 10, 25, "Lederrüstung   15 T"));
    EXPECT_EQ(Number(run, Hero("Shield")), 1);
  }
}

// Offer includes the price the dealer pays, and GoldAfter counts from the 10 T that the test
// gives.
struct SaleCase {
  const char* Name;
  int Armour, Shield;
  std::string Menu;
  std::string Offer;   // at (10, 25)
  std::string Answer;  // at (10, 135)
  int ArmourAfter, ShieldAfter, GoldAfter;
};

class ArmourSale : public ::testing::TestWithParam<SaleCase> {};

TEST_P(ArmourSale, PaysAQuarterOfThePriceForWhatIsCarried) {
  const SaleCase& sale = GetParam();
  const ReplayRun run = RunReplay(
      AtArmourDealer(Carrying(0, sale.Armour, sale.Shield) + Gold(10), Keys({sale.Menu, "j"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 10 T"));
  EXPECT_TRUE(DrawnAt(run, 10, 25, sale.Offer));
  EXPECT_TRUE(DrawnAt(run, 10, 45, "  Ja        Nein"));
  EXPECT_TRUE(DrawnAt(run, 10, 135, sale.Answer));
  EXPECT_EQ(Number(run, Hero("Armour")), sale.ArmourAfter);
  EXPECT_EQ(Number(run, Hero("Shield")), sale.ShieldAfter);
  EXPECT_EQ(Number(run, Hero("Gold")), sale.GoldAfter);
}

// Fractions of a Taler are dropped: 150 / 4 pays 37 and 50 / 4 pays 12, while 500 / 4 is 125. With
// the 10 T at hand that gives 47, 22 and 135. An item of the other kind stays with the hero.
INSTANTIATE_TEST_SUITE_P(Items, ArmourSale,
                         ::testing::Values(SaleCase{"MagUmhang", 5, 1, "2", "Mag. Umhang    125 T",
                                                    "Rüstung verkauft.", 0, 1, 135},
                                           SaleCase{"Eisenschild", 1, 2, "4", "Eisenschild  37 T",
                                                    "Schild verkauft", 1, 0, 47},
                                           SaleCase{"Holzschild", 0, 1, "4", "Holzschild   12 T",
                                                    "Schild verkauft", 0, 0, 22}),
                         CaseName());

struct NothingCase {
  const char* Name;
  std::string Menu;
  std::string First, Second;
};

class NothingToSell : public ::testing::TestWithParam<NothingCase> {};

// The menu is drawn on entry and again after the wait. Were there no wait, "2" would choose a sale
// and bring the menu up a third time.
TEST_P(NothingToSell, SaysSoAndWaits) {
  const NothingCase& sale = GetParam();
  // Weapon 6 is carried to show that a weapon counts neither as armour nor as a shield.
  const ReplayRun run =
      RunReplay(AtArmourDealer(Carrying(6, 0, 0) + Gold(5), Keys({sale.Menu, "2", "Esc"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 5 T"));
  EXPECT_TRUE(DrawnAt(run, 10, 25, sale.First));
  EXPECT_TRUE(DrawnAt(run, 10, 35, sale.Second));
  EXPECT_FALSE(FindText(run, "  Ja        Nein"));
  // "2" ended the wait; Esc left the dealer.
  EXPECT_EQ(TimesDrawn(run, "[ESC] Ende"), 2);
  EXPECT_EQ(Number(run, Hero("Gold")), 5);
}

INSTANTIATE_TEST_SUITE_P(Items, NothingToSell,
                         ::testing::Values(NothingCase{"Armour", "2", "Hans hat keine", "Rüstung."},
                                           NothingCase{"Shield", "4", "Hans hat keinen",
                                                       "Schild."}),
                         CaseName());

// "4" tells the two apart: taken as a menu choice at once, it opens the shield sale, which finds
// nothing carried; a wait after "n" would have swallowed it.
TEST(ArmourDealer, NeinToTheSaleChangesNothingAndDoesNotWait) {
  const ReplayRun run =
      RunReplay(AtArmourDealer(Carrying(0, 2, 0) + Gold(3), Keys({"2", "n", "4"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Armour")), 2);
  EXPECT_EQ(Number(run, Hero("Gold")), 3);
  EXPECT_TRUE(DrawnAt(run, 10, 25, "Hans hat keinen"));
}

// The clicks hit edge rows: 133 is row 33, the last of "1", 154 is row 54, the first of "4", and
// 164 is row 64, the first of Esc. "Space" ends the wait after the sale, so that the third click
// reaches the menu.
TEST(ArmourDealer, MenuLinesAreChosenByClick) {
  // Rows 25..33 are "1", 54..63 "4", 64..73 Esc, as far as the pointer goes.
  const ReplayRun run = RunReplay(AtArmourDealer(
      Carrying(0, 0, 1) + Gold(0),
      Click(300, 133) + Keys({"Esc"}) + Click(300, 154) + Keys({"j", "Space"}) + Click(300, 164)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 25, "0) Lederrüstung    60 T"));
  // A quarter of the Holzschild's 50 T, rounded down.
  EXPECT_EQ(Number(run, Hero("Gold")), 12);
  EXPECT_EQ(Number(run, Hero("Y")), 236);
  // The last text drawn belongs to the hero's turn, so the click on Esc has left the dealer.
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
}

}  // namespace
