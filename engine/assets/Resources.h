#pragma once
// The engine's own asset memory: what stays loaded once nothing references it any more.

#include <cstdint>

namespace Engine {

/// Headless, nothing is held on behalf of a texture or a mesh, so the release only counts its
/// calls: the client asks for it after reclaiming a screen, and tests check that it did.
/// Threads: main thread only.
class Resources final {
public:
    Resources() = delete;

    /// Releases the assets that no object and no bundle references any more.
    static void UnloadUnusedAssets();
    /// How many times `UnloadUnusedAssets` was called since the start (or the last reset).
    [[nodiscard]] static std::int64_t UnloadUnusedAssetsCount();
    /// Back to 0 (tests).
    static void ResetCounts();
};

}  // namespace Engine
