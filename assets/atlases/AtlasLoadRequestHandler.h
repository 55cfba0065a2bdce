#pragma once
// Answers the engine's requests for sprite atlases from the asset bundles.

#include <functional>
#include <string>

#include "assets/atlases/SpriteAtlas.h"

namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Core {

/// A static hook: `Init` runs once before the first scene loads and makes `OnAtlasLoadRequest`
/// the engine's atlas handler, which looks the atlas up in the bundles the composition root
/// names (the game context's bundle manager).
class AtlasLoadRequestHandler final {
public:
    /// The bundles to look in at the time of a request; null while there are none.
    using BundleSource = std::function<Framework::Bundles::IAssetProvider*()>;

    AtlasLoadRequestHandler() = delete;

    static void Init(BundleSource bundles);
    /// The same lookup in `bundles`.
    static void OnAtlasLoadRequest(Framework::Bundles::IAssetProvider* bundles, const std::string& name,
                                   const SpriteAtlasRequests::Callback& callback);
    /// The name with the atlas extension, added only when it is not there yet.
    [[nodiscard]] static std::string LookupPath(const std::string& name);
};

}  // namespace Varko::Core
