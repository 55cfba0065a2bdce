/*
 * Times two text formatters and one asset lookup with Google Benchmark. The formatters get a
 * different input on each pass. The lookup first packs real bundles and a manifest into a
 * temporary folder and loads them through a BundleManager, so its timed loop covers the search
 * alone.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "assets/localization/CultureInfo.h"
#include "assets/localization/StringContainer.h"
#include "assets/text/StringUtil.h"
#include "engine/Log.h"
#include "engine/storage/StoredSettings.h"

namespace {

using namespace Varko::Framework::Bundles;
using Varko::Framework::Localization::CultureInfo;
using Varko::Framework::Localization::StringContainer;
using Varko::Util::StringUtil;

void FormatShortNumber(benchmark::State& state) {
    const auto& culture = CultureInfo::Get("en-US");
    std::int64_t value = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringUtil::FormatShortNumber(value, 4, culture, "K", "M", "B"));
        // Gives 1, 20, 153, 1084 and so on, so numbers of different lengths are formatted. The
        // modulo keeps the value at or below 100000000012, so multiplying by 7 cannot overflow 64
        // bits.
        value = value * 7 % 100000000000LL + 13;
    }
}
BENCHMARK(FormatShortNumber);

void FormatClock(benchmark::State& state) {
    std::int64_t ms = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringUtil::Format(ms));
        ms += 1001;
    }
}
BENCHMARK(FormatClock);

// Lookup of a path held only by the first of N loaded bundles: the whole list is walked.
void GetAssetOrNullWorstCase(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const auto count = static_cast<int>(state.range(0));
    const auto root = std::filesystem::temp_directory_path() / "varko-bench-assets";
    // Clears what an interrupted earlier run may have left, so the folder holds just this run's
    // bundles.
    std::filesystem::remove_all(root);
    const auto folder = root / "internalbundles" / "b_android" / "2x";
    std::filesystem::create_directories(folder);
    BundleConfig config;
    config.bundleVersion = "b";
    config.internalBundles = {"bundles"};
    std::vector<BundlePacker::ManifestBundle> manifest;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        BundlePacker packer;
        // The same name serves as file name, manifest entry, configured bundle and asset path, so
        // "Assets/b0.asset" exists in bundle b0 alone.
        const std::string name = "b" + std::to_string(i);
        packer.AddDataAsset("Assets/" + name + ".asset", R"({"$type":"StringContainer"})");
        const std::string bytes = packer.Pack();
        std::ofstream(folder / name, std::ios::binary) << bytes;
        // Hashed from the very bytes written to disk, so manifest and file agree.
        manifest.push_back({name, Hash128::Compute(bytes).ToString(), {}});
        config.internalBundles.push_back(name);
        names.push_back(name);
    }
    BundlePacker manifestPacker;
    manifestPacker.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(manifest));
    std::ofstream(folder / "bundles", std::ios::binary) << manifestPacker.Pack();

    Engine::StoredSettings settings;
    BundlePlatform platform;
    platform.streamingAssetsPath = root.string();
    platform.cachePath = root / "cache";
    platform.settings = &settings;
    BundleManager manager({}, config, platform);
    // The manifest lists the bundles and their hashes, so it is loaded before them.
    manager.LoadManifest([](const BundleManagerResult&) {});
    manager.LoadBundles(names, [](const BundleManagerResult&) {});  // local loads complete at once
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.GetAssetOrNull<StringContainer>("Assets/b0.asset"));
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(GetAssetOrNullWorstCase)->Arg(4)->Arg(32)->Arg(128);

}  // namespace

BENCHMARK_MAIN();
