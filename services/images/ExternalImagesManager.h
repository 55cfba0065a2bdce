#pragma once
// Pictures on the web (player avatars, news pictures) by URL: downloaded once, shared by every
// view that shows them, and trimmed when nobody shows them.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "services/images/TextureInfo.h"

namespace Varko::Core {
class ConfigManager;
}

namespace Varko::Services {

/// The cache of downloaded pictures, one per game context.
///
/// How views use it: a view asks `GetSpriteById`; with a sprite it calls `SetUsed` and shows it;
/// without one it calls `LoadTextureByUrl`, listens to the returned event, and when that fires
/// calls `SetUsed` and `GetSpriteById`. A view that changes URL or goes away stops listening
/// (still loading) or calls `SetUnused` (it held a use).
///
/// Each URL is downloaded once; a failed download gives it the default avatar until its entry
/// is trimmed (the next request then downloads again). Before a new entry is added, a map of
/// more than `MAX_PICTURES` entries loses loaded entries that no view uses, lowest
/// `timestampIndex` first, down to `MAX_PICTURES`; entries in use or loading are never removed,
/// so the map may grow past the limit. Nothing is cleared on restart. Main thread only.
class ExternalImagesManager final {
public:
    static constexpr std::size_t MAX_PICTURES = 100;

    explicit ExternalImagesManager(Core::ConfigManager& configManager);
    ~ExternalImagesManager();
    ExternalImagesManager(const ExternalImagesManager&) = delete;
    ExternalImagesManager& operator=(const ExternalImagesManager&) = delete;

    /// The cached sprite; none when the URL is not cached or still loading.
    [[nodiscard]] Engine::SpritePtr GetSpriteById(const std::string& url) const;
    /// One more view shows the picture (nothing when not cached).
    void SetUsed(const std::string& url);
    /// One view fewer shows it (nothing when not cached).
    void SetUnused(const std::string& url);
    /// Cached: that entry's load event, none when it has finished loading. Not cached: trims,
    /// adds an entry, starts its download and returns its new load event.
    std::shared_ptr<TextureInfo::LoadedEvent> LoadTextureByUrl(const std::string& url);

    /// The entry of a URL, or null (tests and tools).
    [[nodiscard]] const TextureInfo* FindOrNull(const std::string& url) const;
    [[nodiscard]] std::size_t Count() const { return textureDict.size(); }
    /// The sprite of failed downloads: the game configuration's `DefaultAvatar` when it has one,
    /// else a 4 by 4 white sprite pivoted in its centre. Made once, then held.
    [[nodiscard]] Engine::SpritePtr GetDefaultSprite();

private:
    void DownloadTexture(TextureInfo& info);
    void OnDownloaded(const std::string& url, const TextureInfo* requested,
                      std::shared_ptr<Engine::Texture2D> texture);
    void TryClear();

    Core::ConfigManager& configManager;
    std::map<std::string, std::unique_ptr<TextureInfo>> textureDict;
    Engine::SpritePtr defaultAvatar;
    /// Downloads in flight hold a weak reference: a completion after the manager is gone does
    /// nothing.
    std::shared_ptr<ExternalImagesManager*> self;
};

}  // namespace Varko::Services
