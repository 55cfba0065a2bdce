/*
 * Counts unload requests in one process-wide number that is not atomic and can be set back to
 * zero.
 */
#include "engine/assets/Resources.h"

namespace Engine {

namespace {
std::int64_t g_unloadUnusedAssets = 0;
}

void Resources::UnloadUnusedAssets() { ++g_unloadUnusedAssets; }

std::int64_t Resources::UnloadUnusedAssetsCount() { return g_unloadUnusedAssets; }

void Resources::ResetCounts() { g_unloadUnusedAssets = 0; }

}  // namespace Engine
