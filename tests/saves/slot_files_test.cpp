// Slot files on disk: which slots are found, and that a save replaces a slot whole or not at all.
#include "core/slot_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "blocked_slots.h"
#include "replay_harness.h"
#include "saves_test_support.h"

namespace {

namespace fs = std::filesystem;

using saves_test::Blockade;
using saves_test::Entries;
using saves_test::WriteFile;

TEST(SlotFiles, FindsOnlyTheFiveSlotFilesEachOnceInOrder) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  for (const char* name :
       {"E.sav", "C.sav", "A.sav", "F.sav", "a.sav", "AB.sav", "notes.sav", "B.sav.tmp", "Bsav"}) {
    WriteFile(path / name, "1\r\n");
  }
  fs::create_directory(path / "D.sav");
  EXPECT_EQ(FoundSlots(path), "ACE");
  EXPECT_EQ(FoundSlots(path / "nowhere"), "");
}

TEST(SlotFiles, ReadsASlotAsItsBytes) {
  ReplayFolder folder;
  WriteFile(fs::path(folder.Path()) / "B.sav", "Hans\r\n\x94\r\n");
  EXPECT_EQ(ReadSlotFile(folder.Path(), 'B'), std::optional<std::string>("Hans\r\n\x94\r\n"));
  EXPECT_EQ(ReadSlotFile(folder.Path(), 'C'), std::nullopt);
}

TEST(SlotFiles, WritesANewSlotAndOverwritesAnOldOneWithoutLeavingAnythingElse) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  ASSERT_TRUE(WriteSlotFile(path, 'C', "first\r\n"));
  EXPECT_EQ(ReadFile(path / "C.sav"), "first\r\n");
  WriteFile(path / "C.sav.tmp", "left over from a crash");
  ASSERT_TRUE(WriteSlotFile(path, 'C', "second\r\n"));
  EXPECT_EQ(ReadFile(path / "C.sav"), "second\r\n");
  EXPECT_EQ(Entries(path), std::vector<std::string>{"C.sav"});
}

const char OldGame[] = "old game\r\n";

class BlockedSlot : public ::testing::TestWithParam<Blockade> {};

TEST_P(BlockedSlot, FailsAndKeepsWhatWasThere) {
  const Blockade& blockade = GetParam();
  ReplayFolder folder;
  const fs::path path = folder.Path();
  WriteFile(path / "A.sav", OldGame);
  if (!blockade.SetUp(path)) {
    saves_test::Unblock(path);
    GTEST_SKIP() << "this machine lets the save through: " << blockade.What;
  }
  const bool saved = WriteSlotFile(path, 'A', "new game\r\n");
  saves_test::Unblock(path);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Entries(path), blockade.Entries);
  if (fs::is_regular_file(path / "A.sav")) {
    EXPECT_EQ(ReadFile(path / "A.sav"), OldGame);
  } else {
    EXPECT_EQ(ReadFile(path / "A.sav" / "inside"), "kept");
  }
}

INSTANTIATE_TEST_SUITE_P(SlotFiles, BlockedSlot, ::testing::ValuesIn(saves_test::Blockades),
                         [](const auto& info) { return saves_test::BlockadeName(info.param); });

}  // namespace
