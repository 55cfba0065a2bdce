/*
 * Builds sprite atlases from JSON and passes requests for atlases to one process-wide handler.
 * SetHandler has to run before Request for a lookup to happen; until then a request is answered
 * with null at once.
 */
#include "assets/atlases/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Core {
namespace {

SpriteAtlasRequests::Handler& CurrentHandler() {
    // Created on first use, so a call made during static initialization still finds a constructed
    // handler.
    static SpriteAtlasRequests::Handler handler;
    return handler;
}

}  // namespace

const Framework::Bundles::AssetType& SpriteAtlas::Type() {
    static const Framework::Bundles::AssetType type{"SpriteAtlas", &Framework::Bundles::LoadJsonAsset<SpriteAtlas>};
    return type;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext&) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!json.is_object()) return atlas;
    atlas->name = Framework::Bundles::TextOrEmpty(json, "name");
    if (const auto it = json.find("sprites"); it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Entries that are not text are skipped, and the others keep their order.
            if (entry.is_string()) atlas->sprites.push_back(entry.get<std::string>());
        }
    }
    return atlas;
}

void SpriteAtlasRequests::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

bool SpriteAtlasRequests::HasHandler() { return static_cast<bool>(CurrentHandler()); }

void SpriteAtlasRequests::Request(const std::string& name, const Callback& callback) {
    // Works on a copy, so a handler that calls SetHandler does not destroy the function that is
    // still running.
    const Handler handler = CurrentHandler();
    if (handler) {
        handler(name, callback);
    } else if (callback) {
        callback(nullptr);
    }
}

}  // namespace Varko::Core
