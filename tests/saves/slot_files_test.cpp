// Slot files on disk: which slots are found, and that a save replaces a slot whole or not at all.
#include "saves/slot_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "blocked_slots.h"
#include "saves_test_support.h"
#include "support/replay_harness.h"

namespace {

namespace fs = std::filesystem;

using saves_test::Blockade;
using saves_test::Entries;
using saves_test::WriteFile;

TEST(SlotFiles, FindsOnlyTheFiveSlotFilesEachOnceInOrder) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  // Beside the three files that count, each name misses the pattern by one step: F lies past E, a
  // is lower case, AB is two letters, notes is a word, B.sav.tmp is a temporary name and Bsav has
  // no dot. The files are created as E, C, A, so the expected "ACE" does not follow the order of
  // creation.
  for (const char* name :
       {"E.sav", "C.sav", "A.sav", "F.sav", "a.sav", "AB.sav", "notes.sav", "B.sav.tmp", "Bsav"}) {
    WriteFile(path / name, "1\r\n");
  }
  // D is a valid slot letter, but a folder of that name is no saved game, so D is absent from the
  // result.
  fs::create_directory(path / "D.sav");
  EXPECT_EQ(FoundSlots(path), "ACE");
  // A folder that does not exist gives no slots rather than an error or an exception.
  EXPECT_EQ(FoundSlots(path / "nowhere"), "");
}

TEST(SlotFiles, ReadsASlotAsItsBytes) {
  ReplayFolder folder;
  // The bytes hold line ends as CR LF and one value above 127, so a read that translated line ends
  // or converted characters would not compare equal.
  WriteFile(fs::path(folder.Path()) / "B.sav", "Hans\r\n\x94\r\n");
  EXPECT_EQ(ReadSlotFile(folder.Path(), 'B'), std::optional<std::string>("Hans\r\n\x94\r\n"));
  EXPECT_EQ(ReadSlotFile(folder.Path(), 'C'), std::nullopt);
}

TEST(SlotFiles, WritesANewSlotAndOverwritesAnOldOneWithoutLeavingAnythingElse) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  ASSERT_TRUE(WriteSlotFile(path, 'C', "first\r\n"));
  EXPECT_EQ(ReadFile(path / "C.sav"), "first\r\n");
  ASSERT_TRUE(WriteSlotFile(path, 'C', "second\r\n"));
  EXPECT_EQ(ReadFile(path / "C.sav"), "second\r\n");
  // The listing must hold C.sav alone, so a temporary file left behind by either of the two saves
  // would fail here.
  EXPECT_EQ(Entries(path), std::vector<std::string>{"C.sav"});
  // The mask keeps only the owner's read bit. The other permission bits may differ from machine to
  // machine and are not compared.
  EXPECT_EQ(fs::status(path / "C.sav").permissions() & fs::perms::owner_read,
            fs::perms::owner_read);
}

// Two programs save into slot A at once, over and over, while a third reads it; one of the two is
// killed in the middle. Every read finds one game whole, and the last save of the one that lives on
// is in the slot at the end: no save reported as done was lost to the other's file.
TEST(SlotFiles, TwoSaversAtOnceOneOfThemKilledLeaveOneGameWhole) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  // The two games differ in both letter and length, 4002 and 3002 bytes, so a cut-off file or a
  // mixture of the two equals neither of them.
  const std::string games[2] = {std::string(4000, 'a') + "\r\n", std::string(3000, 'b') + "\r\n"};
  constexpr int Saves = 1500;
  // The slot is filled before the savers start, because the loop below counts a slot that cannot
  // be read as torn, from its first read on.
  ASSERT_TRUE(WriteSlotFile(path, 'A', games[0]));
  pid_t savers[2];
  for (int i = 0; i < 2; ++i) {
    savers[i] = fork();
    ASSERT_GE(savers[i], 0);
    if (savers[i] == 0) {
      bool all = true;
      // The save stands to the left of &&, so it runs in every round even after one has failed,
      // while `all` keeps the failure for the exit status.
      for (int n = 0; n < Saves; ++n) all = WriteSlotFile(path, 'A', games[i]) && all;
      // The child must not go on into the rest of the test. `_exit` ends it at once, without
      // running the destructor of `folder` or flushing output buffers copied from the parent.
      _exit(all ? 0 : 1);
    }
  }
  int torn = 0;
  for (int read = 0; read < 20000; ++read) {
    // The kill falls wherever saver 1 happens to be at that moment, and 18000 more reads follow
    // it. Should the saver have finished already, the signal does no harm: its process id stays
    // reserved until `waitpid` below.
    if (read == 2000) kill(savers[1], SIGKILL);
    const std::optional<std::string> bytes = ReadSlotFile(path, 'A');
    // A slot that is missing for a moment counts as torn just like wrong bytes, so a save that
    // removed the old file before putting the new one in place would be noticed.
    if (!bytes || (*bytes != games[0] && *bytes != games[1])) ++torn;
  }
  int status[2] = {0, 0};
  // Both children are waited for before the slot is looked at again, so nobody is writing during
  // the last checks. The status of saver 1 is not examined, as it may have been killed or have
  // finished.
  for (int i = 0; i < 2; ++i) waitpid(savers[i], &status[i], 0);
  EXPECT_EQ(torn, 0);
  ASSERT_TRUE(WIFEXITED(status[0]));
  EXPECT_EQ(WEXITSTATUS(status[0]), 0) << "a save failed";
  EXPECT_EQ(ReadSlotFile(path, 'A'), std::optional<std::string>(games[0]));
  EXPECT_EQ(FoundSlots(path), "A");
}

const char OldGame[] = "old game\r\n";

class BlockedSlot : public ::testing::TestWithParam<Blockade> {};

// Each blockade brings its own way of making the save fail and the list of entries the folder must
// hold afterwards. The save has to report the failure, and the old contents have to be intact.
TEST_P(BlockedSlot, FailsAndKeepsWhatWasThere) {
  const Blockade& blockade = GetParam();
  ReplayFolder folder;
  const fs::path path = folder.Path();
  WriteFile(path / "A.sav", OldGame);
  // SetUp returning false means that the blockade has no effect on this machine, and the case is
  // skipped, not failed. Whatever was set up by then is undone first, because GTEST_SKIP leaves
  // the test.
  if (!blockade.SetUp(path)) {
    saves_test::Unblock(path);
    GTEST_SKIP() << "this machine lets the save through: " << blockade.What;
  }
  const bool saved = WriteSlotFile(path, 'A', "new game\r\n");
  // The blockade is lifted before anything is checked, so that listing and reading the folder are
  // not hindered by it. The result of the save is kept in `saved` until then.
  saves_test::Unblock(path);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Entries(path), blockade.Entries);
  // A blockade may have put a folder in the place of A.sav. In that case the old game is gone by
  // design, and the file `inside` that folder must be untouched instead.
  if (fs::is_regular_file(path / "A.sav")) {
    EXPECT_EQ(ReadFile(path / "A.sav"), OldGame);
  } else {
    EXPECT_EQ(ReadFile(path / "A.sav" / "inside"), "kept");
  }
}

INSTANTIATE_TEST_SUITE_P(SlotFiles, BlockedSlot, ::testing::ValuesIn(saves_test::Blockades),
                         [](const auto& testCase) {
                           return saves_test::BlockadeName(testCase.param);
                         });
// The same test runs again for the full disk alone. The separate prefix gives it names of its own,
// so a test filter can select or leave out this case.
INSTANTIATE_TEST_SUITE_P(InProcess, BlockedSlot, ::testing::Values(saves_test::FullDisk),
                         [](const auto& testCase) {
                           return saves_test::BlockadeName(testCase.param);
                         });

// Something put on the temporary name of slot A, with `outside` a path beside the game's folder.
struct Planted {
  const char* What;
  // Receives A.sav.tmp as `temporary` and creates something there. It may also create `outside`,
  // to give a link a target whose contents can be compared later.
  std::function<void(const fs::path& temporary, const fs::path& outside)> Plant;
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.What; }

const Planted PlantedThings[] = {
    {"link to a file",
     [](const fs::path& temporary, const fs::path& outside) {
       // The target gets contents before it is linked, so that a save written through the link
       // would visibly change them.
       WriteFile(outside, "not a game");
       fs::create_symlink(outside, temporary);
     }},
    {"link to nothing", [](const fs::path& temporary,
                           const fs::path& outside) { fs::create_symlink(outside, temporary); }},
    {"link to a device", [](const fs::path& temporary,
                            const fs::path&) { fs::create_symlink("/dev/null", temporary); }},
    {"file of an interrupted save",
     [](const fs::path& temporary, const fs::path&) { WriteFile(temporary, "half a ga"); }},
    {"folder", [](const fs::path& temporary, const fs::path&) { fs::create_directory(temporary); }},
    {"FIFO", [](const fs::path& temporary,
                const fs::path&) { ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0); }},
};

class PlantedOnTheTemporaryName : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedOnTheTemporaryName, IsNeitherWrittenThroughNorInTheWay) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  // The target lies beside the folder, not in it, so it does not appear in the listing of `path`
  // below.
  const fs::path outside = path.parent_path() / "outside";
  WriteFile(path / "A.sav", OldGame);
  GetParam().Plant(path / "A.sav.tmp", outside);
  // `exists` follows links, so a link to nothing also gives "(none)". A save written through that
  // link would create the target and change the answer.
  const std::string outsideBefore = fs::exists(outside) ? ReadFile(outside) : "(none)";

  ASSERT_TRUE(WriteSlotFile(path, 'A', "new game\r\n"));
  // `symlink_status` looks at A.sav itself without following it. A planted link that had been
  // renamed into the slot would therefore fail, even if its target were a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path / "A.sav")));
  EXPECT_EQ(ReadFile(path / "A.sav"), "new game\r\n");
  // The planted thing is still there under its name although the save succeeded, so a save must
  // manage without A.sav.tmp when that name is taken.
  EXPECT_EQ(Entries(path), (std::vector<std::string>{"A.sav", "A.sav.tmp"}));
  EXPECT_EQ(fs::exists(outside) ? ReadFile(outside) : "(none)", outsideBefore);
}

INSTANTIATE_TEST_SUITE_P(SlotFiles, PlantedOnTheTemporaryName, ::testing::ValuesIn(PlantedThings),
                         [](const auto& testCase) {
                           return saves_test::NameOf(testCase.param.What);
                         });

// What stands on a slot's name but is no regular file is not read: a device would give endless
// bytes, a FIFO would wait for ever for a writer.
TEST(SlotFiles, ReadsOnlyRegularFiles) {
  ReplayFolder folder;
  const fs::path path = folder.Path();
  fs::create_symlink("/dev/zero", path / "A.sav");
  ASSERT_EQ(mkfifo((path / "B.sav").c_str(), 0644), 0);
  fs::create_directory(path / "C.sav");
  WriteFile(path / "game", "Hans\r\n");
  fs::create_symlink(path / "game", path / "D.sav");

  EXPECT_EQ(ReadSlotFile(path, 'A'), std::nullopt);
  EXPECT_EQ(ReadSlotFile(path, 'B'), std::nullopt);
  EXPECT_EQ(ReadSlotFile(path, 'C'), std::nullopt);
  // A link is followed, and its target decides: A leads to a device and gives nothing, D leads to
  // a regular file and is read.
  EXPECT_EQ(ReadSlotFile(path, 'D'), std::optional<std::string>("Hans\r\n"));
}

}  // namespace
