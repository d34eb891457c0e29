// The picture loader against SDL2_image's IMG_Load on every generated map.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/board_data.h"
#include "platform/display.h"
#include "screen/pcx_reader.h"
#include "screen/picture_numbers.h"

namespace {

constexpr double RequiredSpeedUp = 12.0;

std::string MapPath(int map) {
  return std::string(RUNENPFAD_PICTURES) + "/" + PictureFileName(map);
}

// What ShowPicture does to load a file: open, header, decoding into page 0.
void OurLoader(benchmark::State& state) {
  const std::string path = MapPath(static_cast<int>(state.range(0)));
  pc::InitDisplay();
  for (auto _ : state) {
    if (LoadPcxPicture(path) != 0) {
      state.SkipWithError("picture not found");
      break;
    }
    benchmark::DoNotOptimize(pc::Display().Pages[0].data());
  }
}

void SdlImage(benchmark::State& state) {
  const std::string path = MapPath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
      state.SkipWithError("IMG_Load failed");
      break;
    }
    benchmark::DoNotOptimize(surface->pixels);
    SDL_FreeSurface(surface);
  }
}

// Copying one page of 640 x 350 bytes: no loader can be faster. The page copied holds
// something, so that the copy reads memory rather than the system's one page of zeros.
void PageCopy(benchmark::State& state) {
  static pc::Page from{}, to{};
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<uint8_t>(i % 15 + 1);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), sizeof(pc::Page));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// Collects the medians and prints the comparison after the usual report.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double floor = Median("PageCopy");
    std::printf("\nmedians in microseconds; memcpy of one page: %.1f\n", floor);
    std::printf("%4s %10s %10s %8s %10s\n", "map", "ours", "IMG_Load", "ratio", "ours/memcpy");
    bool allFast = true;
    for (int map = 1; map <= MapCount; ++map) {
      const double ours = Median("OurLoader/" + std::to_string(map));
      const double theirs = Median("SdlImage/" + std::to_string(map));
      if (ours <= 0 || theirs <= 0) continue;
      const double ratio = theirs / ours;
      allFast &= ratio >= RequiredSpeedUp;
      std::printf("%4d %10.1f %10.1f %7.1fx %10.1fx\n", map, ours, theirs, ratio,
                  floor > 0 ? ours / floor : 0);
    }
    std::printf("%s %.0fx IMG_Load on every map\n", allFast ? "at least" : "NOT", RequiredSpeedUp);
  }

 private:
  double Median(const std::string& name) const {
    // Times are in the benchmarks' unit, microseconds; names may carry a repetitions suffix.
    for (const auto& [runName, time] : medians_) {
      if (runName == name || runName.starts_with(name + "/repeats:")) return time;
    }
    return 0;
  }
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Alternate the two loaders map by map, repeated and interleaved, and report medians.
  for (int map = 1; map <= MapCount; ++map) {
    benchmark::RegisterBenchmark("OurLoader", OurLoader)->Arg(map)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SdlImage", SdlImage)->Arg(map)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("PageCopy", PageCopy)->Unit(benchmark::kMicrosecond);
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=15";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.begin() + 1,
                   {repetitions.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
