// The computer's errands, chosen afresh at every prompt from the hero's record.
#include "computer/hero_goals.h"

#include <algorithm>

#include "board/crossing.h"
#include "board/inscriptions.h"
#include "computer/fight_odds.h"
#include "computer/purchases.h"
#include "core/monsters.h"

namespace computer {

namespace {

constexpr Node Guild = NodeOf(2, 28);
constexpr Node WeaponSmith = NodeOf(3, 1);
constexpr Node ArmourDealer = NodeOf(4, 20);
constexpr Node MageVillageNode = NodeOf(2, 1);
constexpr Node Stable = NodeOf(5, 16);
constexpr Node Bank = NodeOf(5, 1);
constexpr Node Healers[] = {NodeOf(3, 36), NodeOf(6, 1)};
constexpr int Island = 5;
// Gold worth keeping from the other heroes' duels, and what a hero carries beside his account.
constexpr int RichInDuels = 200;
constexpr int KeptCarried = 60;
constexpr int TollsOnTheWay = 20;

bool Unread(const PlayerRecord& hero, int bit) { return (hero.FormulaBits & (1u << bit)) == 0; }

std::vector<Node> UnreadInscriptions(const PlayerRecord& hero, int region) {
  std::vector<Node> nodes;
  const SubMapRecord& subMap = SubMaps[region];
  for (int field = 1; field <= FieldsPerMap; ++field) {
    const auto bit = FormulaBitOf(region, field);
    if (bit && Unread(hero, *bit)) nodes.push_back(NodeOf(subMap.SubMap, field));
  }
  return nodes;
}

std::vector<Node> RegionGrounds(int region);

// The fight fields whose groups the hero takes on, the best paying first: the sub-maps whose
// inscriptions he has read, then the main maps' three groups.
std::vector<Node> TrainingGrounds(const PlayerRecord& hero) {
  std::vector<Node> nodes;
  for (int region = NextRegion(hero) - 1; region >= 1; --region) {
    if (WelcomesGroup(FirstRegionGroup + MonsterGroupSize * (region - 1), hero))
      return RegionGrounds(region);
  }
  for (const int first : {11, 6, 1}) {
    if (!WelcomesGroup(first, hero)) continue;
    for (int map = 1; map <= MainMapCount; ++map) {
      for (int field = 1; field <= FieldCount(map); ++field) {
        if (FightGroupAt(NodeOf(map, field)) == first) nodes.push_back(NodeOf(map, field));
      }
    }
    if (!nodes.empty()) return nodes;
  }
  return nodes;
}

std::vector<Node> RegionGrounds(int region) {
  std::vector<Node> nodes;
  const int map = SubMaps[region].SubMap;
  for (int field = 1; field <= FieldCount(map); ++field) {
    if ((Boards[map][field].Flags & Encounter) != 0) nodes.push_back(NodeOf(map, field));
  }
  return nodes;
}

int HealingCost(const PlayerRecord& hero) { return (hero.MaxLifePoints - hero.LifePoints) / 3; }

bool Low(const PlayerRecord& hero, int percent) {
  return hero.LifePoints * 100 < hero.MaxLifePoints * percent;
}

// The shop errand worth the way, if any.
std::vector<Node> Shopping(const PlayerRecord& hero) {
  std::vector<Node> nodes;
  if (WantedWeapon(hero) != 0) nodes.push_back(WeaponSmith);
  if (WantedArmour(hero) != 0 || WantedShield(hero) != 0) nodes.push_back(ArmourDealer);
  if (nodes.empty() && WantsHorse(hero)) nodes.push_back(Stable);
  if (nodes.empty() && WantedCharge(hero) != 0) nodes.push_back(MageVillageNode);
  return nodes;
}

PlayerRecord Withdrawn(const PlayerRecord& hero) {
  PlayerRecord withdrawn = hero;
  withdrawn.Gold =
      static_cast<uint16_t>(std::min<int>(65535, hero.Gold + std::max<int>(0, hero.BankBalance)));
  withdrawn.BankBalance = 0;
  return withdrawn;
}

bool IslandAhead(const PlayerRecord& hero) {
  return NextRegion(hero) == Island && ReadyForRegion(Withdrawn(hero), Island);
}

}  // namespace

bool WithdrawalHelps(const GameView& game) {
  const PlayerRecord& hero = game.Hero();
  if (hero.BankBalance <= 0) return false;
  const PlayerRecord withdrawn = Withdrawn(hero);
  return game.PlayerCount == 1 || !Shopping(withdrawn).empty() || CanRise(withdrawn) ||
         (IslandAhead(hero) && hero.Gold < FerryFare);
}

int Deposit(const GameView& game) {
  const PlayerRecord& hero = game.Hero();
  const int spare = hero.Gold - KeptCarried;
  if (game.PlayerCount == 1 || spare < RichInDuels || WithdrawalHelps(game)) return 0;
  if (!Shopping(hero).empty() || CanRise(hero) || IslandAhead(hero)) return 0;
  return spare;
}

int NextRegion(const PlayerRecord& hero) {
  for (int region = 1; region <= Island; ++region) {
    if (!UnreadInscriptions(hero, region).empty()) return region;
  }
  return 0;
}

bool ReadyForRegion(const PlayerRecord& hero, int region) {
  if (Low(hero, 85) || !GearReadyForRegion(hero, region)) return false;
  // Toll fields lie on most ways there, and sub-map 4 lets its heroes out only past one.
  if (hero.Gold < (region == 4 ? 60 : 40)) return false;
  const bool across = hero.Picture == 1 || hero.Region == Island;
  const int ferries = across ? 1 : 2;
  if (region == Island && hero.Gold + std::max<int>(0, hero.BankBalance) < ferries * FerryFare)
    return false;
  return true;
}

int FightGroupAt(Node node) {
  const uint16_t flags = Boards[MapOf(node)][FieldOf(node)].Flags;
  if ((flags & MonstersA) != 0) return 1;
  if ((flags & MonstersB) != 0) return 6;
  if ((flags & MonstersC) != 0) return 11;
  const int region = RegionOfMap(MapOf(node));
  if ((flags & Encounter) != 0 && region != 0)
    return FirstRegionGroup + MonsterGroupSize * (region - 1);
  return 0;
}

Passage PassageOf(const GameView& game) {
  const PlayerRecord& hero = game.Hero();
  Passage passage;
  passage.FerryOpen = hero.Gold >= FerryFare;
  for (int k = 1; k <= TollFieldCount; ++k) {
    const TollFieldRecord& toll = (*game.Tolls)[k];
    const auto bit = static_cast<uint16_t>(1u << (k - 1));
    if (toll.Owner == game.Current) {
      passage.OwnTolls |= bit;
      continue;
    }
    const int price = toll.Owner == 0 ? 5 : 15;
    const bool beats =
        CanFightOut(Monsters[FirstGuard + toll.GuardLevel], hero, hero.LifePoints, 0);
    if (hero.Gold < price && !beats) passage.ClosedTolls |= bit;
  }
  return passage;
}

Goal ChooseGoal(const GameView& game, Errand before) {
  const PlayerRecord& hero = game.Hero();
  // Taler to spare for the way, unless the errand is under way already.
  PlayerRecord spare = hero;
  auto slack = [&](Errand errand) {
    spare.Gold =
        static_cast<uint16_t>(std::max(0, hero.Gold - (before == errand ? 0 : TollsOnTheWay)));
    return spare;
  };
  const int region = hero.Region;
  const int next = NextRegion(hero);
  const Node here = NodeAt(hero.Picture, hero.X, hero.Y);
  const auto reachable = [&](const std::vector<Node>& nodes) {
    return here == 0 || DistancesTo(nodes, PassageOf(game))[here] != Unreachable;
  };
  // Fights for Taler, or a rest, where the errand must wait.
  const auto trainOrRest = [&] {
    std::vector<Node> grounds = TrainingGrounds(hero);
    if (!grounds.empty() && !Low(hero, 75)) return Goal{Errand::Train, grounds, true};
    return Goal{Errand::Rest, {NodeOf(StartMap, StartField)}, false};
  };
  if (next == 0) {
    // Kept from the guild by toll fields he cannot pay, he earns the Taler first.
    if (region != 0 || reachable({Guild})) return {Errand::Victory, {Guild}, false};
    return trainOrRest();
  }
  if (region != 0) {
    std::vector<Node> unread = UnreadInscriptions(hero, region);
    if (!unread.empty() && !Low(hero, 40)) return {Errand::Inscriptions, unread, false};
    // The region's monsters pay better than those of the main maps: while the hero can take them
    // on and the next region is out of reach, he fights here.
    const int group = FirstRegionGroup + MonsterGroupSize * (region - 1);
    if (unread.empty() && next != region && !ReadyForRegion(hero, next) &&
        WelcomesGroup(group, hero))
      return {Errand::Train, RegionGrounds(region), true};
    const SubMapRecord& subMap = SubMaps[region];
    return {Errand::LeaveSubMap, {NodeOf(subMap.MainMap, subMap.BackField)}, false};
  }
  // Errands the hero can reach, in their order; one beyond a toll or the ferry he cannot pay
  // waits.
  const std::vector<Node> healers(std::begin(Healers), std::end(Healers));
  if (Low(hero, 60) && hero.Gold >= HealingCost(hero) + Reserve(hero) && reachable(healers))
    return {Errand::Heal, healers, false};
  if (CanRise(slack(Errand::Rise)) && reachable({Guild})) return {Errand::Rise, {Guild}, false};
  if (std::vector<Node> shops = Shopping(slack(Errand::Shop)); !shops.empty() && reachable(shops))
    return {Errand::Shop, shops, false};
  if ((WithdrawalHelps(game) || Deposit(game) > 0) && reachable({Bank}))
    return {Errand::Bank, {Bank}, false};
  if (ReadyForRegion(hero, next)) {
    Goal inscriptions{Errand::Inscriptions, UnreadInscriptions(hero, next), false};
    if (reachable(inscriptions.Nodes)) return inscriptions;
  }
  // Only worn: a rest or two, and he is on his way.
  PlayerRecord rested = hero;
  rested.LifePoints = hero.MaxLifePoints;
  if (ReadyForRegion(rested, next)) return {Errand::Rest, {NodeOf(StartMap, StartField)}, false};
  return trainOrRest();
}

}  // namespace computer
