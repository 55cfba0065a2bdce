#pragma once
// One cached downloaded picture of `ExternalImagesManager`.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/render/Sprite.h"

namespace Varko::Services {

/// A picture by URL: its texture and sprite once loaded, the event raised when the download
/// ends, and how many views show it.
class TextureInfo final {
public:
    using LoadedEvent = Engine::Event<>;

    explicit TextureInfo(std::string url)
        : pictureId(std::move(url)), onLoadedOrNull(std::make_shared<LoadedEvent>()) {}

    /// The URL: the key in the manager's map.
    std::string pictureId;
    /// How often a view released the picture; the eviction order (lowest goes first).
    std::int32_t timestampIndex = 0;
    /// The downloaded texture; none while loading or after a failed download.
    std::shared_ptr<Engine::Texture2D> textureOrNull;
    /// The sprite shown; none while loading.
    Engine::SpritePtr spriteOrNull;
    /// Present while the download runs; taken off just before it is raised.
    std::shared_ptr<LoadedEvent> onLoadedOrNull;
    /// Views showing the picture; never below 0.
    std::int32_t useIndex = 0;

    [[nodiscard]] bool IsLoading() const { return onLoadedOrNull != nullptr; }
    /// 1 while loading (a download in flight counts as a use), else the number of views.
    [[nodiscard]] std::int32_t UseIndex() const { return IsLoading() ? 1 : useIndex; }
    /// Loaded and shown by no view: a candidate for trimming.
    [[nodiscard]] bool IsUnused() const { return !IsLoading() && useIndex == 0; }

    void UseOnce() { ++useIndex; }
    /// Counts a release; releasing more often than used logs an error and leaves 0.
    void UnuseOnce();
    /// Drops the texture and the sprite made from it, the counts and the listeners.
    void Destroy();
};

/// Orders two entries by `timestampIndex`, higher first (equal values compare equal).
struct UnusedTextureInfoComparer {
    bool operator()(const TextureInfo* a, const TextureInfo* b) const { return a->timestampIndex > b->timestampIndex; }
};

}  // namespace Varko::Services
