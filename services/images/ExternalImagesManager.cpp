#include "services/images/ExternalImagesManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/http/TextureDownload.h"

namespace Varko::Services {

namespace {

/// The engine's plain white texture, 4 by 4.
std::shared_ptr<Engine::Texture2D> MakeWhiteTexture() {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4, "white");
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Engine::Color{1, 1, 1, 1});
    }
    texture->Apply();
    return texture;
}

/// A bundle sprite as the engine shows it: cut from its decoded picture when that decodes,
/// else a sprite of its size without pixels.
Engine::SpritePtr ToEngineSprite(const Framework::Bundles::Sprite& source) {
    const Engine::Vector2 pivot{source.pivotX, source.pivotY};
    if (auto texture = Engine::TextureDownload::DecodePng(source.png, source.name)) {
        const Engine::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        auto sprite = Engine::Sprite::Create(std::move(texture), rect, pivot, source.pixelsPerUnit);
        sprite->name = source.name;
        return sprite;
    }
    auto sprite = Engine::Sprite::Create(source.name, static_cast<float>(source.width),
                                         static_cast<float>(source.height), source.pixelsPerUnit);
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace

ExternalImagesManager::ExternalImagesManager(Core::ConfigManager& configManager)
    : configManager(configManager), self(std::make_shared<ExternalImagesManager*>(this)) {}

ExternalImagesManager::~ExternalImagesManager() = default;

Engine::SpritePtr ExternalImagesManager::GetSpriteById(const std::string& url) const {
    const TextureInfo* info = FindOrNull(url);
    return info ? info->spriteOrNull : nullptr;
}

void ExternalImagesManager::SetUsed(const std::string& url) {
    if (auto it = textureDict.find(url); it != textureDict.end()) it->second->UseOnce();
}

void ExternalImagesManager::SetUnused(const std::string& url) {
    if (auto it = textureDict.find(url); it != textureDict.end()) it->second->UnuseOnce();
}

std::shared_ptr<TextureInfo::LoadedEvent> ExternalImagesManager::LoadTextureByUrl(const std::string& url) {
    if (auto it = textureDict.find(url); it != textureDict.end()) return it->second->onLoadedOrNull;
    TryClear();
    auto info = std::make_unique<TextureInfo>(url);
    TextureInfo& added = *info;
    textureDict.emplace(url, std::move(info));
    auto loaded = added.onLoadedOrNull;
    DownloadTexture(added);
    return loaded;
}

const TextureInfo* ExternalImagesManager::FindOrNull(const std::string& url) const {
    const auto it = textureDict.find(url);
    return it == textureDict.end() ? nullptr : it->second.get();
}

void ExternalImagesManager::DownloadTexture(TextureInfo& info) {
    std::weak_ptr<ExternalImagesManager*> weak = self;
    Engine::TextureDownload::Send(info.pictureId, [weak, url = info.pictureId, requested = &info](
                                                      Engine::TextureDownloadResult&& result) {
        const auto manager = weak.lock();
        if (!manager) return;
        // Only a request without HTTP error status and network error gives a texture.
        (*manager)->OnDownloaded(url, requested, result.http.Ok() ? std::move(result.texture) : nullptr);
    });
}

void ExternalImagesManager::OnDownloaded(const std::string& url, const TextureInfo* requested,
                                         std::shared_ptr<Engine::Texture2D> texture) {
    const auto it = textureDict.find(url);
    // Loading entries are never trimmed, so this is the entry the download was started for; the
    // identity check keeps a stale completion off a newer entry all the same.
    if (it == textureDict.end() || it->second.get() != requested) {
        Engine::Log::ErrorF("[ExternalImagesManager][DownloadTextureAsync] error. User not found: id={0}", url);
        return;
    }
    TextureInfo& info = *it->second;
    if (!texture) {
        info.textureOrNull.reset();
        info.spriteOrNull = GetDefaultSprite();
    } else {
        const Engine::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        info.spriteOrNull = Engine::Sprite::Create(texture, rect, Engine::Vector2{0, 1});
        info.textureOrNull = std::move(texture);
    }
    // Taken off first: listeners see a loaded entry, and one that asks again gets no event.
    const std::shared_ptr<TextureInfo::LoadedEvent> loaded = std::move(info.onLoadedOrNull);
    info.onLoadedOrNull.reset();
    if (loaded) loaded->Invoke();
}

void ExternalImagesManager::TryClear() {
    if (textureDict.size() <= MAX_PICTURES) return;
    std::vector<TextureInfo*> candidates;
    for (const auto& [url, info] : textureDict) {
        if (info->IsUnused()) candidates.push_back(info.get());
    }
    // Highest first, so the lowest sits at the end; ties keep the map's (URL) order.
    std::stable_sort(candidates.begin(), candidates.end(), UnusedTextureInfoComparer{});
    std::size_t removed = 0;
    while (textureDict.size() > MAX_PICTURES && !candidates.empty()) {
        TextureInfo* victim = candidates.back();
        candidates.pop_back();
        const std::string url = victim->pictureId;
        victim->Destroy();
        textureDict.erase(url);
        ++removed;
    }
    Engine::Log::Info("[ExternalImagesManager][TryClear] removed " + std::to_string(removed));
}

Engine::SpritePtr ExternalImagesManager::GetDefaultSprite() {
    if (defaultAvatar) return defaultAvatar;
    std::shared_ptr<Framework::Bundles::Sprite> configured;
    try {
        if (const auto config = configManager.GetGameConfig()) configured = config->DefaultAvatar;
    } catch (const std::exception& e) {
        // Without the game configuration the plain picture serves; the failure stays visible.
        Engine::Log::Error(std::string("[ExternalImagesManager][GetDefaultSprite] ") + e.what());
    }
    if (configured) {
        defaultAvatar = ToEngineSprite(*configured);
    } else {
        defaultAvatar = Engine::Sprite::Create(MakeWhiteTexture(), Engine::Rect{0, 0, 4, 4}, Engine::Vector2{0.5F, 0.5F});
    }
    return defaultAvatar;
}

}  // namespace Varko::Services
