#include "widgets/avatars/AvatarLoader.h"

#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace Varko::Util::UI {

void AvatarLoader::Awake() { loadingProcess.Invoke(!(image && image->GetSprite())); }

void AvatarLoader::OnDestroy() { Release(); }

void AvatarLoader::RefreshByUrl(const std::string& newUrl) {
    if (url && *url == newUrl) return;
    Release();
    url = newUrl;
    if (!images) return;
    if (auto sprite = images->GetSpriteById(newUrl)) {
        images->SetUsed(newUrl);
        holdsUse = true;
        loadingProcess.Invoke(false);
        Show(std::move(sprite));
        return;
    }
    loadingProcess.Invoke(true);
    onLoadedOrNull = images->LoadTextureByUrl(newUrl);
    if (onLoadedOrNull) {
        loadedSubscription = onLoadedOrNull->Subscribe([this] { OnPictureLoaded(); });
    } else {
        // The entry finished loading between the two calls: show what the cache holds now.
        OnPictureLoaded();
    }
}

void AvatarLoader::RefreshBySprite(const std::string& urlForCache, Engine::SpritePtr sprite) {
    if (url && *url == urlForCache) return;
    Release();
    url = urlForCache;
    loadingProcess.Invoke(false);
    Show(std::move(sprite));
}

void AvatarLoader::OnPictureLoaded() {
    if (!url || !images) return;
    images->SetUsed(*url);
    holdsUse = true;
    loadingProcess.Invoke(false);
    if (onLoadedOrNull) onLoadedOrNull->Unsubscribe(loadedSubscription);
    onLoadedOrNull.reset();
    auto sprite = images->GetSpriteById(*url);
    if (!sprite) {
        Engine::Log::Error("[AvatarLoader][OnPictureLoaded] there must be not null texture/ loaded or default");
        return;
    }
    Show(std::move(sprite));
}

void AvatarLoader::Release() {
    if (onLoadedOrNull) {
        onLoadedOrNull->Unsubscribe(loadedSubscription);
        onLoadedOrNull.reset();
    } else if (url && images && holdsUse) {
        // Only a use this loader took is dropped: a sprite given directly took none.
        images->SetUnused(*url);
    }
    holdsUse = false;
}

void AvatarLoader::Show(Engine::SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace Varko::Util::UI
