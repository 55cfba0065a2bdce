#pragma once
// Shows a picture given by URL (through the downloaded-images cache) or directly as a sprite.

#include <memory>
#include <optional>
#include <string>

#include "widgets/avatars/IAvatarImages.h"
#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"

namespace Engine {
class GameObject;
class Image;
}

namespace Varko::Util::UI {

/// idle → showing (one cache use held) or loading (subscribed to the entry's loaded event) →
/// showing. A refresh with a new URL or sprite releases the current picture first; destruction
/// releases too. Each loader holds at most one use of one cache entry. `loadingProcess` tells the
/// view whether a download is pending (true) or a picture is shown (false).
class AvatarLoader : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(AvatarLoader)
    AvatarLoader() = default;
    /// A copy shows nothing yet: it keeps the scene data (image, event, cache) only.
    AvatarLoader(const AvatarLoader& other)
        : GameBehaviour(other), loadingProcess(other.loadingProcess), image(other.image), images(other.images) {}
    void OnCloned(const Engine::CloneMap& map) override { image = map.Map(image); }

    SerializableEvent<bool> loadingProcess{"loadingProcess"};
    Engine::Ref<Engine::Image> image;  // set in the scene

    /// The cache to use instead of the game's (`ExternalImagesAvatarSource`, registered as
    /// `IAvatarImages` in `Framework::Contexts`); the loader does nothing without either.
    void SetImages(IAvatarImages* cache) { images = cache; }

    /// Adds a "Spinner" child over the picture, seen while a download is pending and unseen once a
    /// picture is shown (it follows `loadingProcess`, copies of the object included).
    static Engine::GameObject& AddLoadingSpinner(AvatarLoader& loader);

    void RefreshByUrl(const std::string& url);
    void RefreshBySprite(const std::string& urlForCache, Engine::SpritePtr sprite);
    [[nodiscard]] const std::optional<std::string>& Url() const { return url; }
    [[nodiscard]] bool IsLoading() const { return onLoadedOrNull != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The cache set on the loader, else the game's; null without either.
    [[nodiscard]] IAvatarImages* Images() const;
    void OnPictureLoaded();
    void Release();
    void Show(Engine::SpritePtr sprite);

    IAvatarImages* images = nullptr;
    std::optional<std::string> url;
    std::shared_ptr<IAvatarImages::LoadedEvent> onLoadedOrNull;
    Engine::SubscriptionId loadedSubscription = 0;
    bool holdsUse = false;
};

}  // namespace Varko::Util::UI
