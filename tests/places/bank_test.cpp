// The bank on map 5: paying in with a typed amount, taking out, the balance and the map of the
// land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_scripts.h"
#include "support/case_name.h"

namespace {

using namespace place_test;

// Hans walks up from field 2 of map 5 onto the bank.
std::string AtBank(const std::string& setUp, const std::string& keys) {
  return Visit(5, 2, "U", setUp, keys);
}

// Puts a balance in place without a payment, which also allows values that no payment makes, such
// as -50.
std::string Balance(int taler) { return SetHero("BankBalance", std::to_string(taler)); }

// Keys typed into the amount one after the other, without pauses, as a player types.
std::string Typed(std::initializer_list<std::string> keys) {
  std::string script;
  for (const std::string& key : keys) script += "key " + key + "\n";
  return script + "idle 1\n";
}

TEST(Bank, ShowsItsMenuWithThePointerOverIt) {
  const ReplayRun run = RunReplay(AtBank(Gold(77), ""));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(FindText(run, "Hans ist in der Bank."));
  ExpectDialogLines(run, 5,
                    {"Gold: 77 T", "", "1) Konto eröffnen", "2) Konto schließen", "3) Konto prüfen",
                     "4) Karte (5 Taler)", "[ESC] Ende"});
  ExpectPointer(run, {215, 360, 125, 173, 350, 160});
  EXPECT_EQ(Number(run, "DiceRoll"), 0);
}

// Digit cells start at x 18 and are 8 apart. Backspace paints a block over the third cell, where
// "4" then goes, so 1, 2, 3, Backspace, 4 reads as 124 and leaves 500 - 124 = 376 T.
TEST(Bank, TypedDigitsWithABackspacePayInWhatIsLeft) {
  const ReplayRun run =
      RunReplay(AtBank(Gold(500), Key("1") + Typed({"1", "2", "3", "Backspace", "4", "Enter"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Wieviel einzahlen ?"));
  EXPECT_TRUE(DrawnAt(run, 18, 95, "1", 0));
  EXPECT_TRUE(DrawnAt(run, 26, 95, "2", 0));
  EXPECT_TRUE(DrawnAt(run, 34, 95, "3", 0));
  EXPECT_TRUE(DrawnAt(run, 34, 95, "█", 7));
  EXPECT_TRUE(DrawnAt(run, 34, 95, "4", 0));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "124 T eingezahlt."));
  EXPECT_EQ(Number(run, Hero("Gold")), 376);
  EXPECT_EQ(Number(run, Hero("BankBalance")), 124);
}

// Enter and Backspace on an empty entry do nothing, nor do keys other than digits.
TEST(Bank, TheEntryTakesOnlyDigitsAndEndsOnlyWhenItHoldsOne) {
  // Had the first Enter ended the entry, the 7 T would not be paid in.
  const ReplayRun run = RunReplay(
      AtBank(Gold(10), Key("1") + Typed({"Enter", "Backspace", "x", "Left", "7", "Enter"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // No block here means that Backspace on an empty entry erased nothing, not even the cell of the
  // first digit.
  EXPECT_FALSE(DrawnAt(run, 18, 95, "█"));
  EXPECT_FALSE(DrawnAt(run, 18, 95, "x"));
  EXPECT_TRUE(DrawnAt(run, 18, 95, "7"));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "7 T eingezahlt."));
  EXPECT_EQ(Number(run, Hero("BankBalance")), 7);
}

struct PaymentCase {
  const char* Name;
  int Gold, Balance;
  std::vector<std::string> Keys;  // typed after "Wieviel einzahlen ?"
  int GoldAfter, BalanceAfter;
  std::string Confirmed;  // at (10, 85), empty for a refusal
};

class Payment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(Payment, GoesIntoTheAccountWhenTheGoldAndTheAccountAllow) {
  const PaymentCase& pay = GetParam();
  std::string keys = Key("1");
  // No Enter is added: the cases bring their own, since a fifth digit ends the entry by itself.
  for (const std::string& key : pay.Keys) keys += "key " + key + "\n";
  const ReplayRun run = RunReplay(AtBank(Gold(pay.Gold) + Balance(pay.Balance), keys + "idle 1\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Number(run, Hero("Gold")), pay.GoldAfter);
  EXPECT_EQ(Number(run, Hero("BankBalance")), pay.BalanceAfter);
  // A refusal is checked across all the text drawn, not just at (10, 85), so a confirmation in
  // another place would be caught too.
  if (pay.Confirmed.empty()) {
    for (const TraceText& line : TextLines(run))
      EXPECT_EQ(line.Text.find("eingezahlt"), std::string::npos);
  } else {
    EXPECT_TRUE(DrawnAt(run, 10, 85, pay.Confirmed));
  }
  // Both lines are erased after the entry; the menu then waits for a key or a click.
  EXPECT_EQ(TimesDrawn(run, "1) Konto eröffnen"), 1);
}

// Two limits decide. The amount may be as much as the gold (250 of 250, but not 251), and the
// account may reach 32767: 32700 + 67 fits, 32700 + 68 does not, though 100 T would cover it. Zero
// counts as an amount and is confirmed, and leading zeros drop out, so "007" pays 7.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Payment,
    ::testing::Values(
        PaymentCase{"FiveDigitsEndTheEntry",
                    20000,
                    0,
                    {"1", "2", "3", "4", "5"},
                    7655,
                    12345,
                    "12345 T eingezahlt."},
        PaymentCase{"FiveNinesWithLessGold", 65535, 0, {"9", "9", "9", "9", "9"}, 65535, 0, ""},
        PaymentCase{"AllTheGold", 250, 3, {"2", "5", "0", "Enter"}, 0, 253, "250 T eingezahlt."},
        PaymentCase{"OneAboveTheGold", 250, 0, {"2", "5", "1", "Enter"}, 250, 0, ""},
        PaymentCase{"LeadingZeros", 9, 0, {"0", "0", "7", "Enter"}, 2, 7, "7 T eingezahlt."},
        PaymentCase{"Nothing", 9, 0, {"0", "Enter"}, 9, 0, "0 T eingezahlt."},
        PaymentCase{"UpTo32767", 100, 32700, {"6", "7", "Enter"}, 33, 32767, "67 T eingezahlt."},
        PaymentCase{"BeyondWhatTheAccountHolds", 100, 32700, {"6", "8", "Enter"}, 100, 32700, ""}),
    CaseName());

TEST(Bank, TwoPaymentsAddUpAndTakingOutEmptiesTheAccount) {
  // The closing Space ends the wait after the confirmation; without it the next "1" would be spent
  // on that wait.
  const std::string payHundred = Key("1") + Typed({"1", "0", "0", "Enter"}) + Key("Space");
  const ReplayRun run = RunReplay(
      AtBank(Gold(300), payHundred + payHundred + Keys({"3", "Space", "2", "Space", "Esc"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Kontostand: 200 T"));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Hans hebt "));
  EXPECT_TRUE(DrawnAt(run, 10, 95, "200 T ab."));
  // 300 less two payments of 100, plus the 200 taken out.
  EXPECT_EQ(Number(run, Hero("Gold")), 300);
  EXPECT_EQ(Number(run, Hero("BankBalance")), 0);
  ExpectInFront(run, 257);
}

struct WithdrawalCase {
  const char* Name;
  int Gold, Balance;
  std::string Taken;  // at (10, 95)
  int GoldAfter, BalanceAfter;
};

class Withdrawal : public ::testing::TestWithParam<WithdrawalCase> {};

// Gold tops out at 65535, and what does not fit stays in the account.
TEST_P(Withdrawal, TakesOutWhatTheGoldCanHold) {
  const WithdrawalCase& take = GetParam();
  const ReplayRun run =
      RunReplay(AtBank(Gold(take.Gold) + Balance(take.Balance), Keys({"2", "Space", "3"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Hans hebt "));
  EXPECT_TRUE(DrawnAt(run, 10, 95, take.Taken));
  EXPECT_EQ(Number(run, Hero("Gold")), take.GoldAfter);
  EXPECT_EQ(Number(run, Hero("BankBalance")), take.BalanceAfter);
  // "3" asks for the balance from the menu, so the amount on the screen is checked along with the
  // stored one.
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Kontostand: " + std::to_string(take.BalanceAfter) + " T"));
}

// 65000 T leaves room for 535, so 465 of the 1000 stay behind. With no room, or with a balance of
// 0 or below, 0 T is taken and the message still comes.
INSTANTIATE_TEST_SUITE_P(
    Balances, Withdrawal,
    ::testing::Values(WithdrawalCase{"Empty", 40, 0, "0 T ab.", 40, 0},
                      WithdrawalCase{"Whole", 40, 32767, "32767 T ab.", 32807, 0},
                      WithdrawalCase{"MoreThanTheGoldHolds", 65000, 1000, "535 T ab.", 65535, 465},
                      WithdrawalCase{"GoldFull", 65535, 20, "0 T ab.", 65535, 20},
                      // Only a replay's set makes an overdrawn account.
                      WithdrawalCase{"Overdrawn", 40, -50, "0 T ab.", 40, -50}),
    CaseName());

// The map costs 5 T; afterwards the menu is back without a wait, so "3" is the next choice.
TEST(Bank, TheMapOfTheLandWithExactlyFiveTaler) {
  const ReplayRun run = RunReplay(AtBank(Gold(5), Keys({"4", "Space", "3"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  std::vector<int> shown;
  for (const TracePicture& picture : PictureLines(run)) shown.push_back(picture.Number);
  // Guards the index below: the size is unsigned, and subtracting 2 from less would wrap round.
  // Just the last two pictures are compared, 12 for the map and 5 for the return to the bank,
  // whatever was shown before them.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], 12);
  EXPECT_EQ(shown.back(), 5);
  EXPECT_EQ(Number(run, Hero("Gold")), 0);
  EXPECT_TRUE(DrawnAt(run, 10, 5, "Gold: 0 T"));
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Kontostand: 0 T"));
  // The hero's own Picture must be back at 5 as well, not left at the 12 of the map.
  EXPECT_EQ(Number(run, Hero("Picture")), 5);

  // The pointer, which the map kept to the toolbar, is back over the menu.
  const ReplayRun atMenu = RunReplay(AtBank(Gold(5), Keys({"4", "Space"})));
  ASSERT_EQ(atMenu.ExitCode, 0) << atMenu.Errors;
  ExpectPointer(atMenu, {215, 360, 125, 173, 350, 160});
}

// One Taler under the price. The refusal must come before the map is drawn, so picture 12 may not
// occur anywhere in the run.
TEST(Bank, TheMapWithFourTalerIsTooDear) {
  const ReplayRun run = RunReplay(AtBank(Gold(4), Keys({"4"})));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 15, 85, "Zu teuer."));
  for (const TracePicture& picture : PictureLines(run)) EXPECT_NE(picture.Number, 12);
  EXPECT_EQ(Number(run, Hero("Gold")), 4);
}

// 153 is row 53, the last of "3". 160 is row 60, on the line "4) Karte (5 Taler)", yet during the
// wait it must not choose that line. 164 is row 64, the first of Esc, and leaves the bank.
TEST(Bank, MenuLinesAreChosenByClick) {
  // Rows 44..53 are "3", 64..73 Esc; the click after the balance ends its wait.
  const ReplayRun run =
      RunReplay(AtBank(Balance(12), Click(300, 153) + Click(300, 160) + Click(300, 164)));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(DrawnAt(run, 10, 85, "Kontostand: 12 T"));
  EXPECT_EQ(TextLines(run).back().Text, "Hans ist an der Reihe.");
  ExpectInFront(run, 257);
}

}  // namespace
