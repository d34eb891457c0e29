// The whole game replayed in-process: a generated game of four heroes, in input events a second.
#include <benchmark/benchmark.h>

#include <string>

#include "frontends/replay/replay_run.h"
#include "frontends/replay/script.h"
#include "random_game.h"

namespace {

constexpr int Events = 100000;

// As runenpfad-replay plays a script without --trace: nothing of the trace is kept.
void WholeGame(benchmark::State& state) {
  const replay::Script script = replay::ParseScript(RandomGameScript(1, Events));
  for (auto _ : state) {
    replay::ScriptCommands commands(script);
    const replay::ReplayResult result = replay::PlayReplay(commands, RUNENPFAD_PICTURES, nullptr);
    if (result.ExitCode != 0) {
      state.SkipWithError("the game did not play the whole script");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * Events);
}

}  // namespace

BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

BENCHMARK_MAIN();
