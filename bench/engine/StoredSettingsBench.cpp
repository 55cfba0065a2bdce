// The stored settings on the main thread: a frame's worth of sets and the save at its end, on a
// real file in a temporary folder. Reported times are those of the calling thread.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/storage/StoredSettings.h"

namespace {

struct Folder {
    Folder() {
        char pattern[] = "/tmp/varko-settings-bench-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

// 100 sets (integers and short texts, as the managers write them) and one save.
void BM_StoredSettingsHundredSetsAndSave(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Folder folder;
    Engine::StoredSettings settings;
    if (!settings.Open(folder.path)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("Manager" + std::to_string(i % 10) + ".Key" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 100; ++i) {
            if (i % 2 == 0) {
                settings.SetInt(keys[static_cast<std::size_t>(i)], round + i);
            } else {
                settings.SetString(keys[static_cast<std::size_t>(i)], "value " + std::to_string(round));
            }
        }
        if (!settings.Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * 100);
    settings.Close();
}
BENCHMARK(BM_StoredSettingsHundredSetsAndSave)->Unit(benchmark::kMicrosecond);

// One set and the end-of-frame save: the cost of a frame in which one manager writes a value.
void BM_StoredSettingsOneSetAndSave(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Folder folder;
    Engine::StoredSettings settings;
    if (!settings.Open(folder.path)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        settings.SetInt("ScreenTime.Total", ++value);
        settings.SaveIfDue();
    }
    settings.Close();
}
BENCHMARK(BM_StoredSettingsOneSetAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
