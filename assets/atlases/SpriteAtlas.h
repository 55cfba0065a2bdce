#pragma once
// A sprite atlas as the asset bundles hold it, and the engine's request hook for atlases that
// sprites name but that are not loaded yet.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Core {

/// An atlas: a name and the names of the sprites packed into it. Stored as JSON
/// {"name": text, "sprites": [text, ...]}; a missing or mistyped key gives the empty value.
class SpriteAtlas final : public Framework::Bundles::Asset {
public:
    /// The project-path extension of atlas assets.
    static constexpr std::string_view kExtension = ".spriteatlas";

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<SpriteAtlas> FromJson(const nlohmann::json& json,
                                                               Framework::Bundles::AssetLoadContext& context);

    std::string name;
    std::vector<std::string> sprites;
};

/// The engine's side of atlas requests: one handler, which the engine calls with the atlas name
/// and a callback that takes the atlas (or nothing). Main thread only.
class SpriteAtlasRequests final {
public:
    using Callback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using Handler = std::function<void(const std::string& name, const Callback& callback)>;

    /// Replaces the handler.
    static void SetHandler(Handler handler);
    [[nodiscard]] static bool HasHandler();
    /// What the engine does when a sprite's atlas is not loaded; without a handler the callback
    /// gets nothing.
    static void Request(const std::string& name, const Callback& callback);
};

}  // namespace Varko::Core
