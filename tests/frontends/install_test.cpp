// The installed game's desktop files: an icon at every size of the hicolor theme, drawn by the
// artwork generator, and AppStream metadata that appstreamcli takes without a remark.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/replay_harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the build's CMake install step into a prefix inside a temporary folder, then inspects what
// landed there. Both the install and the validator run through a shell, with their output sent to
// log files that are read back into the failure message. The installation has to succeed first,
// since the later checks read its results.
int ExitCodeOf(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The width and height of a PNG, from its header.
std::string PngSize(const std::string& png) {
  // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type, so
  // width and height occupy bytes 16 to 23.
  if (png.size() < 24 || png.substr(0, 8) != "\x89PNG\r\n\x1a\n") return "no PNG";
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    // Most significant byte first: 0, 0, 1, 0 gives 256. The cast keeps bytes from 128 up from
    // being sign-extended where char is signed.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(png[at + i]);
    return std::to_string(value);
  };
  return word(16) + "x" + word(20);
}

TEST(InstallTest, EveryIconSizeAndTheMetadataInstallAndTheMetadataValidates) {
  TempFolder folder("runenpfad-install");
  const fs::path prefix = fs::path(folder.Path()) / "prefix";
  ASSERT_EQ(
      ExitCodeOf(std::string(RUNENPFAD_CMAKE) + " --install '" + BuildFolder() + "' --prefix '" +
                 prefix.string() + "' > '" + folder.Path() + "/install.log' 2>&1"),
      0)
      << ReadFile(fs::path(folder.Path()) / "install.log");
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const fs::path icon =
        prefix / "share/icons/hicolor" / (side + "x" + side) / "apps/runenpfad.png";
    EXPECT_EQ(PngSize(ReadFile(icon)), side + "x" + side) << icon;
  }
  const fs::path metainfo = prefix / "share/metainfo/runenpfad.metainfo.xml";
  ASSERT_TRUE(fs::exists(metainfo));
  EXPECT_TRUE(fs::exists(prefix / "share/applications/runenpfad.desktop"));
  // Checked last, so a machine without the validator still tests the installed files.
  if (ExitCodeOf("command -v appstreamcli > /dev/null") != 0) {
    GTEST_SKIP() << "appstreamcli is not installed (tools/setup.sh test brings it)";
  }
  const fs::path log = fs::path(folder.Path()) / "validate.log";
  EXPECT_EQ(ExitCodeOf("appstreamcli validate --no-net --pedantic '" + metainfo.string() + "' > '" +
                       log.string() + "' 2>&1"),
            0)
      << ReadFile(log);
}

}  // namespace
