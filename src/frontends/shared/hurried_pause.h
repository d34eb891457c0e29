// One of the game's pauses on a front end's own clock, which the player may hurry.
#pragma once

namespace frontend {

// While Space or Tab is held, each real millisecond passes this many of a pause.
constexpr double HurryFactor = 4;

// What is left of a pause of the game: each real millisecond passes one millisecond of it, or
// HurryFactor of them while the player hurries. Only the front end's clock runs faster; the game
// counts the pause whole.
class HurriedPause {
 public:
  explicit HurriedPause(double milliseconds) : left_(milliseconds) {}
  bool Over() const { return left_ <= 0; }
  // The real milliseconds until the pause is over at the pace it has now; at least 1 while it
  // lasts.
  unsigned RealWait(bool hurried) const;
  // Real time has passed, at the pace it had at its end.
  void Pass(double realMilliseconds, bool hurried);

 private:
  double left_;
};

}  // namespace frontend
