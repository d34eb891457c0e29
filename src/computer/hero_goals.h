// Where the computer's hero is heading: the formula's inscriptions, the guild, a shop, a healer or
// a ground to fight on, and which fights it welcomes on the way.
#pragma once

#include <vector>

#include "computer/game_view.h"
#include "computer/walk_graph.h"

namespace computer {

enum class Errand {
  Victory,       // the whole formula to the guild
  Inscriptions,  // the next unread inscriptions
  LeaveSubMap,   // out, to heal and to grow stronger
  Shop,          // a weapon, armour, a shield, the horse or spell charges
  Rise,          // the next level at the guild
  Bank,          // gold in or out
  Heal,          // the healer
  Train,         // fights it can win, for experience and Taler
  Rest,          // too worn for any fight: rest where he stands
};

struct Goal {
  Errand What = Errand::Train;
  std::vector<Node> Nodes;
  // Whether a fight it can win is worth ending a walk on.
  bool SeeksFights = false;
};

// The region 1..5 whose inscriptions come next, 0 when the formula is whole.
int NextRegion(const PlayerRecord& hero);
// Whether the hero is strong enough, with life points, Taler and spells, to go into the sub-map.
bool ReadyForRegion(const PlayerRecord& hero, int region);
// The monster group that a fight on this node brings (catalogue entry of its first monster), 0
// for none.
int FightGroupAt(Node node);

// The bank: whether taking the balance out buys what the hero wants (or takes him to the island),
// and the Taler worth paying in, out of the other heroes' reach in duels, 0 for none.
bool WithdrawalHelps(const GameView& game);
int Deposit(const GameView& game);

// What toll fields and the ferry mean for the hero's ways.
Passage PassageOf(const GameView& game);

// The errand for now. One chosen before (`before`) is kept while it can still be done; a new one
// that costs Taler is taken up only with some to spare for the tolls on the way, so that a hero
// does not turn back and forth at the edge of his means.
Goal ChooseGoal(const GameView& game, Errand before = Errand::Train);

}  // namespace computer
