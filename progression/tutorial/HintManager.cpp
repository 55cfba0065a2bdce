/*
 * Keeps a map from key to hint item and answers queries from it. Item updates file or refile an
 * aspect, removals take it out, and both raise HintChanged afterwards. The map holds plain
 * pointers it does not own, so an entry must be gone before its aspect is. Killing or slapping
 * only sends an action; the map changes when the item's own update or removal arrives.
 */
#include "progression/tutorial/HintManager.h"

#include "core/client/ServerClient.h"
#include "engine/Log.h"

namespace Varko::Tutorial {

void HintManager::Init(Client::ServerClient& client) { client.RegisterActor<HintAspect>(this); }

HintAspect* HintManager::FindOrNull(std::string_view hintKey) const {
    // The map's std::less<> comparator allows lookup by string_view without building a
    // std::string.
    const auto found = hintMap.find(hintKey);
    return found != hintMap.end() ? found->second : nullptr;
}

bool HintManager::CheckHintExists(std::string_view hintKey) const { return FindOrNull(hintKey) != nullptr; }

bool HintManager::CheckHintActive(std::string_view hintKey) const {
    const HintAspect* hint = FindOrNull(hintKey);
    return hint != nullptr && hint->Active();
}

bool HintManager::CheckAnyHintActive(std::initializer_list<std::string_view> keys) const {
    if (keys.size() == 0) {
        for (const auto& [key, hint] : hintMap) {
            if (hint->Active()) return true;
        }
        return false;
    }
    for (const std::string_view key : keys) {
        if (CheckHintActive(key)) return true;
    }
    return false;
}

void HintManager::KillHint(std::string_view hintKey) {
    Engine::Log::Info("[HintManager] [KillHint] \"" + std::string(hintKey) + "\"");
    if (HintAspect* hint = FindOrNull(hintKey)) hint->Kill();
}

void HintManager::SlapHint(std::string_view hintKey) {
    Engine::Log::Info("[HintManager] [SlapHint] \"" + std::string(hintKey) + "\"");
    if (HintAspect* hint = FindOrNull(hintKey)) hint->Slap();
}

void HintManager::OnUpdate(HintAspect* aspect) {
    const std::string key = aspect->KeyOrNull().value_or(std::string());
    Engine::Log::InfoF("[HintManager] [OnUpdate] Updating hint \"{0}\" {{active: {1}}}", key,
                       aspect->Active() ? "True" : "False");
    // A key that moved with the item's state leaves no entry behind that would outlive the item.
    std::erase_if(hintMap, [&](const auto& entry) { return entry.second == aspect && entry.first != key; });
    // Two items with the same key share one entry, and the one updated last holds it.
    hintMap[key] = aspect;
    // Raised after filing, so a handler that queries this key already finds the new state.
    HintChanged.Invoke(key);
}

void HintManager::OnRemove(HintAspect* aspect) {
    const std::string key = aspect->KeyOrNull().value_or(std::string());
    Engine::Log::Info("[HintManager] [OnRemove] Removing hint \"" + key + "\"");
    const auto found = hintMap.find(key);
    if (found == hintMap.end()) {
        Engine::Log::Error("[HintManager] [OnRemove] Hint \"" + key + "\" not found");
        // The key may differ from the one the aspect was filed under, so it is also searched for
        // by pointer. HintChanged is not raised on this path.
        std::erase_if(hintMap, [&](const auto& entry) { return entry.second == aspect; });
        return;
    }
    // Only the filed aspect: another item of the same key that replaced it stays filed.
    if (found->second == aspect) hintMap.erase(found);
    std::erase_if(hintMap, [&](const auto& entry) { return entry.second == aspect; });
    HintChanged.Invoke(key);
}

}  // namespace Varko::Tutorial
