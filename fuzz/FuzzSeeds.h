#pragma once
// The seed writer of the fuzz targets: run a target with VARKO_FUZZ_WRITE_SEEDS=<folder> and it
// writes its seed inputs (valid records, lists, files) there as seed_<n> and exits;
// fuzz/corpus/<target>/ started from those.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace VarkoFuzz {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

/// Writes `seeds` as seed_<n> into $VARKO_FUZZ_WRITE_SEEDS and exits, when that is set.
inline void WriteSeedsIfAsked(const std::vector<Bytes>& seeds) {
    const char* dir = std::getenv("VARKO_FUZZ_WRITE_SEEDS");
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(std::filesystem::path(dir) / ("seed_" + std::to_string(i)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seeds[i].data()), std::streamsize(seeds[i].size()));
    }
    std::printf("wrote %zu seeds to %s\n", seeds.size(), dir);
    std::exit(0);
}

}  // namespace VarkoFuzz
