// runenpfad-replay: plays a script through the game headless and writes trace, state and screen.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "frontends/replay/state_variables.h"
#include "frontends/shared/command_line.h"
#include "frontends/shared/output_file.h"
#include "frontends/shared/picture_folder.h"
#include "frontends/shared/quoted.h"
#include "frontends/shared/run_ending.h"
#include "frontends/shared/screenshot.h"
#include "saves/slot_files.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const char* const program = "runenpfad-replay";
  const std::string usage =
      "usage: runenpfad-replay [--dir DIR] [--pictures DIR] [--trace FILE] [--state FILE] "
      "[--shot FILE] SCRIPT\n"
      "       runenpfad-replay --help | --version\n";
  std::map<std::string, std::string> options{
      {"--dir", ""}, {"--pictures", ""}, {"--trace", ""}, {"--state", ""}, {"--shot", ""}};
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help") {
      std::cout << usage;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "runenpfad-replay " << RUNENPFAD_VERSION << "\n";
      return 0;
    }
    if (options.contains(argument)) {
      if (i + 1 == argc) return frontend::UsageError(program, argument + " needs a value", usage);
      options[argument] = argv[++i];
    } else if (argument != "-" && argument.starts_with("-")) {
      return frontend::UsageError(program, "unknown option " + argument, usage);
    } else if (!scriptPath.empty()) {
      return frontend::UsageError(program, "give one script, not " + argument + " too", usage);
    } else {
      scriptPath = argument;
    }
  }
  if (scriptPath.empty()) return frontend::UsageError(program, "no script given", usage);

  try {
    std::ifstream file;
    if (scriptPath != "-") {
      file.open(scriptPath, std::ios::binary);
      if (!file) throw std::runtime_error("cannot read " + scriptPath);
    }
    std::istream& in = scriptPath == "-" ? std::cin : file;
    // Read up to one byte beyond the longest script, which tells the parser that it goes on
    // (/dev/zero never ends).
    std::string text;
    char block[1 << 16];
    while (text.size() <= replay::MaxScriptBytes && in.read(block, sizeof block).gcount() > 0) {
      text.append(block, static_cast<size_t>(in.gcount()));
    }

    // Checked in full first, then read a command at a time as the run goes.
    std::optional<replay::ScriptReader> script;
    try {
      script.emplace(std::move(text));
    } catch (const replay::ScriptError& error) {
      std::cerr << error.what();
      return frontend::ExitUsage;
    }

    // Output paths are meant from where the replay was started, not from the game's folder.
    for (const char* name : {"--trace", "--state", "--shot"}) {
      std::string& path = options[name];
      if (!path.empty() && path != "-") path = fs::absolute(path).string();
    }
    const std::string pictures =
        options["--pictures"].empty()
            ? frontend::PicturesOf(fs::read_symlink("/proc/self/exe")).string()
            : fs::absolute(options["--pictures"]).string();
    if (!options["--dir"].empty()) {
      const std::string problem = frontend::EnterFolder(options["--dir"]);
      if (!problem.empty()) return frontend::UsageError(program, "--dir: " + problem, usage);
    }
    // The saved games the script brings go into the game's folder before it starts.
    for (const replay::SlotFile& slot : script->Slots()) {
      if (!WriteSlotFile(fs::current_path(), slot.Letter, slot.Bytes)) {
        throw std::runtime_error("cannot write " + std::string(1, slot.Letter) + ".sav");
      }
    }

    // The trace goes to its file as the run goes, so a long run keeps none of it in memory.
    std::optional<frontend::OutputStream> trace;
    if (!options["--trace"].empty()) trace.emplace(options["--trace"]);
    const replay::ReplayResult result =
        replay::PlayReplay(*script, pictures, trace ? &trace->Stream() : nullptr);
    // A refused `set` is reported as the script's faulty lines are.
    if (result.ExitCode == frontend::ExitUsage) {
      std::cerr << result.Failure << "\n";
    } else if (!result.Failure.empty()) {
      // A failure may name a file of the script's.
      std::cerr << program << ": " << frontend::Printable(result.Failure) << "\n";
    }
    if (trace) trace->Finish();
    if (!options["--state"].empty()) frontend::WriteOutput(options["--state"], replay::DumpState());
    if (!options["--shot"].empty())
      frontend::WriteOutput(options["--shot"], frontend::ScreenshotPng());
    return result.ExitCode;
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << "\n";
    return frontend::ExitFailed;
  }
}
