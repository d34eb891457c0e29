// The computer's fights: which it fights out and which it flees, round by round, and which heroes
// it challenges in a duel.
#include <gtest/gtest.h>

#include <string>

#include "computer/computer_player.h"
#include "computer/fight_odds.h"
#include "computer_situations.h"
#include "core/monsters.h"
#include "core/spell_charges.h"
#include "support/case_name.h"

namespace {

using situations::Hero;

// Puts single decisions to the computer player and compares each answer with a table row. The
// first suite asks CanFightOut about a bare hero record; the other three fill a whole game
// situation, offer a list of keys and look at the character ChooseKey returns. What sways the
// answer is the gear and life points in the records, the rounds noted in Memory and, at a toll
// field, the position the hero came from. Each test builds its own hero or game and its own
// Memory, so no row can influence another.
struct FightCase {
  const char* Name;
  int Weapon, Armour, Shield;
  int LifePoints;
  int Monster;
  bool FightsOut;
};

class FightOrFlee : public ::testing::TestWithParam<FightCase> {};

// The rows pair up to pin the life points at which the answer turns. Bare hands take on monster 3
// with 40 life points but not with 14, and gear 4/2/2 takes on monster 22 with 40 but not with 18.
TEST_P(FightOrFlee, FightsOutOnlyWithLifePointsToSpare) {
  const FightCase& c = GetParam();
  PlayerRecord hero = Hero(1, StartMap, StartField);
  // The table holds plain ints while the record is narrower. The casts cut off silently, so a
  // row's gear must stay within 0 to 255.
  hero.Weapon = static_cast<uint8_t>(c.Weapon);
  hero.Armour = static_cast<uint8_t>(c.Armour);
  hero.Shield = static_cast<uint8_t>(c.Shield);
  hero.LifePoints = static_cast<int16_t>(c.LifePoints);
  EXPECT_EQ(computer::CanFightOut(Monsters[c.Monster], hero, hero.LifePoints, 0), c.FightsOut);
}

// Monsters: 3 Kobold (4 LP), 15 Greif (15 LP, attack 70), 22 Troll (28 LP, 70), 38 Drache (80 LP,
// 85), 41 Waechter I (120 LP, 65).
INSTANTIATE_TEST_SUITE_P(
    Situations, FightOrFlee,
    ::testing::Values(FightCase{"BareHandsAgainstAKobold", 0, 0, 0, 40, 3, true},
                      FightCase{"BareHandsAgainstAKoboldNearlyDead", 0, 0, 0, 14, 3, false},
                      FightCase{"KnifeAgainstAGriffin", 1, 0, 0, 40, 15, false},
                      FightCase{"ArmedAgainstAGriffin", 4, 2, 2, 40, 15, true},
                      FightCase{"ArmedAgainstATrollWorn", 4, 2, 2, 18, 22, false},
                      FightCase{"ArmedAgainstATroll", 4, 2, 2, 40, 22, true},
                      FightCase{"ShortSwordAgainstADragon", 2, 1, 1, 40, 38, false},
                      FightCase{"MagicSwordAgainstADragon", 10, 4, 3, 40, 38, true},
                      FightCase{"ShortSwordAgainstTheGuard", 2, 1, 1, 40, 41, false},
                      FightCase{"MagicSwordAgainstTheGuard", 10, 4, 3, 40, 41, true}),
    CaseName());

// A fight round as the computer plays it: the hero stands on a field of map 2 whose group is B
// (monsters 6 to 10, up to 10 life points, attack 65).
struct RoundCase {
  const char* Name;
  int LifePoints;
  int Weapon;
  uint8_t SpellsReady;
  // Copied to both round counters of the Memory. The test sets no life points for the monster, so
  // between otherwise equal rows this number alone tells a fresh monster from a nearly dead one.
  int RoundsStruck;
  char Key;
};

class FightRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(FightRound, StrikesFleesOrCasts) {
  const RoundCase& c = GetParam();
  situations::Game game;
  game.Players[1] = Hero(4, StartMap, 20);
  game.Players[1].LifePoints = static_cast<int16_t>(c.LifePoints);
  game.Players[1].Weapon = static_cast<uint8_t>(c.Weapon);
  game.Players[1].SpellsReady = c.SpellsReady;
  computer::Memory memory;
  // The same three keys are offered in each row, even where no spell is ready, so ChooseKey has to
  // pass over 'Z' by itself when SpellsReady is 0.
  const pc::PromptKey keys[] = {{'K'}, {'Z'}, {'F'}};
  const computer::Prompt prompt = computer::PromptOfNote({pc::PromptKind::Action, keys});
  // The rounds before, in which it struck.
  memory.Turn.StruckRounds = c.RoundsStruck;
  // Equal counters mean that the hero struck in every round so far.
  memory.Turn.FightRounds = c.RoundsStruck;
  const auto key = computer::ChooseKey(game.View(), prompt, memory);
  // ChooseKey may return no key. The assertion ends the test before the empty result would be
  // dereferenced below.
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Character, static_cast<uint8_t>(c.Key));
}

// With 25 life points the hero flees at 0 rounds struck and strikes on at 2. With 12 and the
// lightning ready it flees at 0 rounds and casts at 1, when the spell is enough to end the fight.
INSTANTIATE_TEST_SUITE_P(
    Rounds, FightRound,
    ::testing::Values(RoundCase{"FreshHeroStrikes", 40, 1, 0, 0, 'K'},
                      RoundCase{"WornHeroFlees", 12, 1, 0, 0, 'F'},
                      RoundCase{"HalfWornHeroFleesAFreshMonster", 25, 1, 0, 0, 'F'},
                      RoundCase{"HalfWornHeroFinishesAMonsterNearlyDead", 25, 1, 0, 2, 'K'},
                      RoundCase{"WornMageCastsALightningThatEndsIt", 12, 1, LightningReady, 1, 'Z'},
                      RoundCase{"WornMageKeepsALightningTooWeak", 12, 1, LightningReady, 0, 'F'}),
    CaseName());

struct DuelCase {
  const char* Name;
  int Weapon, Armour, Shield, LifePoints;
  int OtherWeapon, OtherArmour, OtherShield, OtherLifePoints;
  char Key;
};

class DuelOrFlee : public ::testing::TestWithParam<DuelCase> {};

// Equal gear 2/1/1 with 40 life points on both sides means flight, yet the same gear against 8
// life points means a challenge. Two unarmed heroes in armour 4 and shield 3 cannot wound each
// other, which also has to end in flight.
TEST_P(DuelOrFlee, ChallengesOnlyAClearlyWeakerHero) {
  const DuelCase& c = GetParam();
  situations::Game game;
  game.Count = 2;
  // The prompt names no opponent. Who is met can only come from the game state, so both heroes are
  // put on field 20 of the same map.
  game.Players[1] = Hero(1, StartMap, 20);
  game.Players[2] = Hero(2, StartMap, 20);
  PlayerRecord& hero = game.Players[1];
  PlayerRecord& other = game.Players[2];
  hero.Weapon = static_cast<uint8_t>(c.Weapon);
  hero.Armour = static_cast<uint8_t>(c.Armour);
  hero.Shield = static_cast<uint8_t>(c.Shield);
  hero.LifePoints = static_cast<int16_t>(c.LifePoints);
  other.Weapon = static_cast<uint8_t>(c.OtherWeapon);
  other.Armour = static_cast<uint8_t>(c.OtherArmour);
  other.Shield = static_cast<uint8_t>(c.OtherShield);
  other.LifePoints = static_cast<int16_t>(c.OtherLifePoints);
  // The same purse in each row, so that the gold cannot explain a different answer.
  other.Gold = 100;
  computer::Memory memory;
  const pc::PromptKey keys[] = {{'K'}, {'F'}};
  const auto key = computer::ChooseKey(
      game.View(), computer::PromptOfNote({pc::PromptKind::Action, keys}), memory);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Character, static_cast<uint8_t>(c.Key));
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, DuelOrFlee,
    ::testing::Values(DuelCase{"ArmedAgainstBareHands", 5, 3, 2, 40, 0, 0, 0, 40, 'K'},
                      DuelCase{"EqualHeroesFlee", 2, 1, 1, 40, 2, 1, 1, 40, 'F'},
                      DuelCase{"BareHandsAgainstArmedFlee", 0, 0, 0, 40, 5, 3, 2, 40, 'F'},
                      DuelCase{"EqualGearAgainstAWoundedHero", 2, 1, 1, 40, 2, 1, 1, 8, 'K'},
                      DuelCase{"NobodyCanWoundFlee", 0, 4, 3, 40, 0, 4, 3, 40, 'F'}),
    CaseName());

// Toll field 2 (field 13 of map 2) stands between the main map and field 14, the dead end in
// front of sub-map 4. The hero, armed but no match for the guard, has read sub-maps 1 to 3.
struct TollCase {
  const char* Name;
  int CameFrom;  // field of map 2
  int Gold;
  // 'H' pays the toll, 'F' goes back and 'K' fights the guard.
  char Key;
};

class TollField : public ::testing::TestWithParam<TollCase> {};

TEST_P(TollField, PaysGoesBackOrFightsWhenShutIn) {
  const TollCase& c = GetParam();
  situations::Game game;
  // The reference is bound to the record inside the game, so the settings below reach the view
  // that is taken afterwards.
  PlayerRecord& hero = game.Players[1] = Hero(1, StartMap, 13);
  hero.Weapon = 2;
  hero.Armour = 1;
  hero.Shield = 1;
  hero.Gold = static_cast<uint16_t>(c.Gold);
  // Nine low bits, three for each of sub-maps 1 to 3. Sub-map 4 is still unread, which gives the
  // hero a reason to pass towards field 14.
  hero.FormulaBits = 0x01FF;
  computer::GameView view = game.View();
  // Where the hero came from is not in its record. It is written into the view as board
  // coordinates, and 'F' is judged by it.
  view.PreviousX = Boards[StartMap][c.CameFrom].X;
  view.PreviousY = Boards[StartMap][c.CameFrom].Y;
  computer::Memory memory;
  const pc::PromptKey keys[] = {{'K'}, {'H'}, {'F'}};
  const auto key =
      computer::ChooseKey(view, computer::PromptOfNote({pc::PromptKind::Action, keys}), memory);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Character, static_cast<uint8_t>(c.Key));
}

// Coming from 12, the hero pays with 100 Taler and turns back with none, because the main map lies
// behind it. Coming from 14, it goes back into the dead end only with 100 Taler; with none it
// could never pay its way out, so it fights.
INSTANTIATE_TEST_SUITE_P(
    Tolls, TollField,
    ::testing::Values(TollCase{"PaysOnItsWayToTheSubMap", 12, 100, 'H'},
                      TollCase{"GoesBackWhereItsWayLies", 14, 100, 'F'},
                      TollCase{"GoesBackWithoutGoldWhileAWayIsLeft", 12, 0, 'F'},
                      TollCase{"FightsTheGuardWhenShutInWithoutGold", 14, 0, 'K'}),
    CaseName());

}  // namespace
