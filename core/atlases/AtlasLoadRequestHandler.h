#pragma once
// Answers the engine's requests for sprite atlases from the asset bundles.

#include <string>

#include "core/atlases/SpriteAtlas.h"

namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Core {

/// A static hook: `Init` runs once before the first scene loads and makes `OnAtlasLoadRequest`
/// the engine's atlas handler, which looks the atlas up in the game context's bundles.
class AtlasLoadRequestHandler final {
public:
    AtlasLoadRequestHandler() = delete;

    static void Init();
    /// Through the bundle manager of the game context (nothing without a context).
    static void OnAtlasLoadRequest(const std::string& name, const SpriteAtlasRequests::Callback& callback);
    /// The same lookup in `bundles`.
    static void OnAtlasLoadRequest(Framework::Bundles::IAssetProvider* bundles, const std::string& name,
                                   const SpriteAtlasRequests::Callback& callback);
    /// The name with the atlas extension, added only when it is not there yet.
    [[nodiscard]] static std::string LookupPath(const std::string& name);
};

}  // namespace Varko::Core
