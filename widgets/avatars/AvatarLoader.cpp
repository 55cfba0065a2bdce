/*
 * Keeps an image in step with the last requested URL or sprite and pairs each SetUsed on the cache
 * with one SetUnused. Both refresh methods begin with Release, which undoes what the previous
 * request left behind. RefreshByUrl then shows a cached sprite at once or waits for the loaded
 * event, and a load ends in OnPictureLoaded.
 */
#include "widgets/avatars/AvatarLoader.h"

#include "assets/animation/StateParameterBehaviours.h"
#include "core/views/framework/Contexts.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {

IAvatarImages* AvatarLoader::Images() const { return images != nullptr ? images : Framework::Contexts::Find<IAvatarImages>(); }

Engine::GameObject& AvatarLoader::AddLoadingSpinner(AvatarLoader& loader) {
    Engine::GameObject* spinner = Engine::GameObject::Create("Spinner", &loader.GetGameObject());
    spinner->AddComponent<Engine::RectTransform>();
    spinner->AddComponent<Engine::Image>();
    auto* group = spinner->AddComponent<Engine::CanvasGroup>();
    Framework::Animation::ShowGroupOnEnter::Apply(*group, false);
    // The group is handed over as the listener's argument instead of being captured, since a
    // captured pointer would keep a copied loader tied to the source's spinner.
    loader.loadingProcess.AddListener(*group, [](Engine::CanvasGroup& shown, bool loading) {
        Framework::Animation::ShowGroupOnEnter::Apply(shown, loading);
    });
    return *spinner;
}

void AvatarLoader::Awake() { loadingProcess.Invoke(!(image && image->GetSprite())); }

void AvatarLoader::OnDestroy() { Release(); }

void AvatarLoader::RefreshByUrl(const std::string& newUrl) {
    if (url && *url == newUrl) return;
    Release();
    // Assigned only after Release, which still needs the old URL to give back its use.
    url = newUrl;
    IAvatarImages* cache = Images();
    if (cache == nullptr) return;
    if (auto sprite = cache->GetSpriteById(newUrl)) {
        cache->SetUsed(newUrl);
        holdsUse = true;
        loadingProcess.Invoke(false);
        Show(std::move(sprite));
        return;
    }
    loadingProcess.Invoke(true);
    onLoadedOrNull = cache->LoadTextureByUrl(newUrl);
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
    // Here the URL serves only to recognise a repeated request; holdsUse stays false because the
    // cache is not asked for anything.
    url = urlForCache;
    loadingProcess.Invoke(false);
    Show(std::move(sprite));
}

void AvatarLoader::OnPictureLoaded() {
    IAvatarImages* cache = Images();
    if (!url || cache == nullptr) return;
    cache->SetUsed(*url);
    holdsUse = true;
    loadingProcess.Invoke(false);
    if (onLoadedOrNull) onLoadedOrNull->Unsubscribe(loadedSubscription);
    onLoadedOrNull.reset();
    // The use was taken before this lookup, so even when no sprite comes back the next Release
    // returns it.
    auto sprite = cache->GetSpriteById(*url);
    if (!sprite) {
        Engine::Log::Error("[AvatarLoader][OnPictureLoaded] there must be not null texture/ loaded or default");
        return;
    }
    Show(std::move(sprite));
}

void AvatarLoader::Release() {
    // A pending subscription and a held use exclude each other: the use is taken when the load
    // ends, and the subscription is dropped in the same step.
    if (onLoadedOrNull) {
        onLoadedOrNull->Unsubscribe(loadedSubscription);
        onLoadedOrNull.reset();
    } else if (IAvatarImages* cache = Images(); url && cache != nullptr && holdsUse) {
        // Only a use this loader took is dropped: a sprite given directly took none.
        cache->SetUnused(*url);
    }
    holdsUse = false;
}

void AvatarLoader::Show(Engine::SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace Varko::Util::UI
