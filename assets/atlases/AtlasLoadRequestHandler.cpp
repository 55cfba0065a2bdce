/*
 * Connects atlas requests to the bundles: Init installs a handler that turns the requested name
 * into an asset path, loads that atlas and hands the result to the callback.
 */
#include "assets/atlases/AtlasLoadRequestHandler.h"

#include <utility>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/IAssetProvider.h"
#include "engine/Log.h"

namespace Varko::Core {

void AtlasLoadRequestHandler::Init(BundleSource bundles) {
    SpriteAtlasRequests::SetHandler(
        [bundles = std::move(bundles)](const std::string& name, const SpriteAtlasRequests::Callback& callback) {
            // The source is asked at each request, not at Init, so bundles that appear or change
            // later are still found.
            OnAtlasLoadRequest(bundles ? bundles() : nullptr, name, callback);
        });
}

void AtlasLoadRequestHandler::OnAtlasLoadRequest(Framework::Bundles::IAssetProvider* bundles, const std::string& name,
                                                 const SpriteAtlasRequests::Callback& callback) {
    Engine::Log::Info("[AtlasLoadRequestHandler] " + name);
    std::shared_ptr<SpriteAtlas> atlas;
    if (bundles) atlas = bundles->GetAssetOrNull<SpriteAtlas>(LookupPath(name));
    if (!atlas) Engine::Log::Error("[AtlasLoadRequestHandler] no atlas " + name + " ");
    // Called with null after a failed lookup too, so the requester gets an answer.
    if (callback) callback(atlas);
}

std::string AtlasLoadRequestHandler::LookupPath(const std::string& name) {
    const std::string_view extension = SpriteAtlas::kExtension;
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // extension.
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
        return name;
    }
    return name + std::string(extension);
}

}  // namespace Varko::Core
