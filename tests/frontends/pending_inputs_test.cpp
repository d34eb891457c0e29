// The keys and clicks a front end keeps until the game asks for them.
#include <gtest/gtest.h>

#include <string>

#include "frontends/shared/input_handover.h"

namespace {

using frontend::PendingInput;

PendingInput Key(char c) { return {false, {static_cast<uint8_t>(c), 0}, 0, 0}; }
PendingInput Click(int x) { return {true, {}, x, 10}; }

// What the queue hands over to polls of the kinds given ("k" keyboard, "m" mouse), written as
// the characters and click positions, "-" for nothing.
std::string Taken(frontend::PendingInputs& queue, const std::string& polls) {
  std::string taken;
  for (const char poll : polls) {
    const auto input = queue.TakeFor(poll == 'k' ? pc::PollKind::Keyboard : pc::PollKind::Mouse);
    if (!input) {
      taken += "-";
    } else if (input->IsClick) {
      taken += "@" + std::to_string(input->X);
    } else {
      taken += static_cast<char>(input->Key.Character);
    }
  }
  return taken;
}

TEST(PendingInputs, EachPollGetsTheFirstInputOfItsKindInTheOrderGiven) {
  frontend::PendingInputs queue(8);
  for (const PendingInput& input : {Key('a'), Click(1), Key('b'), Click(2)}) queue.Add(input);
  EXPECT_EQ(Taken(queue, "mkkmmk"), "@1ab@2--");
  EXPECT_TRUE(queue.Empty());
}

TEST(PendingInputs, AFullQueueDropsWhatComesAfter) {
  frontend::PendingInputs queue(2);
  for (const char c : std::string("xyz")) queue.Add(Key(c));
  EXPECT_EQ(Taken(queue, "kkk"), "xy-");
}

TEST(PendingInputs, DroppingTheTypedAheadKeysKeepsTheClicks) {
  frontend::PendingInputs queue(8);
  for (const PendingInput& input : {Key('a'), Click(1), Key('b')}) queue.Add(input);
  queue.DropKeys();
  EXPECT_EQ(Taken(queue, "km"), "-@1");
}

}  // namespace
