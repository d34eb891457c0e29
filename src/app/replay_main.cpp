// runenpfad-replay: plays a script through the game headless and writes trace, state and screen.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "frontends/replay/output_file.h"
#include "frontends/replay/picture_folder.h"
#include "frontends/replay/replay_run.h"
#include "frontends/replay/screenshot.h"
#include "frontends/replay/script.h"
#include "frontends/replay/state_variables.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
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
    if (options.contains(argument) && i + 1 < argc) {
      options[argument] = argv[++i];
    } else if (scriptPath.empty() && (argument == "-" || !argument.starts_with("-"))) {
      scriptPath = argument;
    } else {
      std::cerr << usage;
      return 1;
    }
  }
  if (scriptPath.empty()) {
    std::cerr << usage;
    return 1;
  }

  try {
    std::ifstream file;
    if (scriptPath != "-") {
      file.open(scriptPath, std::ios::binary);
      if (!file) throw std::runtime_error("cannot read " + scriptPath);
    }
    std::istream& in = scriptPath == "-" ? std::cin : file;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // Checked in full first, then read a command at a time as the run goes.
    std::optional<replay::ScriptReader> script;
    try {
      script.emplace(std::move(text));
    } catch (const replay::ScriptError& error) {
      std::cerr << error.what();
      return 2;
    }

    // Output paths are meant from where the replay was started, not from the game's folder.
    for (const char* name : {"--trace", "--state", "--shot"}) {
      std::string& path = options[name];
      if (!path.empty() && path != "-") path = fs::absolute(path).string();
    }
    const std::string pictures =
        options["--pictures"].empty()
            ? replay::PicturesOf(fs::read_symlink("/proc/self/exe")).string()
            : fs::absolute(options["--pictures"]).string();
    if (!options["--dir"].empty()) fs::current_path(options["--dir"]);

    // The trace goes to its file as the run goes, so a long run keeps none of it in memory.
    std::optional<replay::OutputStream> trace;
    if (!options["--trace"].empty()) trace.emplace(options["--trace"]);
    const replay::ReplayResult result =
        replay::PlayReplay(*script, pictures, trace ? &trace->Stream() : nullptr);
    if (!result.Failure.empty()) std::cerr << "runenpfad-replay: " << result.Failure << "\n";
    if (trace) trace->Finish();
    if (!options["--state"].empty()) replay::WriteOutput(options["--state"], replay::DumpState());
    if (!options["--shot"].empty()) replay::WriteOutput(options["--shot"], replay::ScreenshotPng());
    return result.ExitCode;
  } catch (const std::exception& error) {
    std::cerr << "runenpfad-replay: " << error.what() << "\n";
    return 1;
  }
}
