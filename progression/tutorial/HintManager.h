#pragma once
// The registry of the player's hints by key.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/client/ActorBase.h"
#include "core/features/IHints.h"
#include "engine/Event.h"
#include "progression/tutorial/HintAspect.h"

namespace Varko::Client {
class ServerClient;
}

namespace Varko::Tutorial {

/// Files every hint item under its key once its first update arrives (a hint without a key under
/// the empty text); features ask whether a key's hint is there and active, and a few ask the
/// server to end one. At a disconnect every hint leaves with its item.
///
/// Made by the game context with an empty registry; becomes the actor of hint items only when
/// `Init` runs (after the consent step). Main thread only.
class HintManager final : public Client::ActorBase<HintAspect>, public Features::IHints {
public:
    HintManager() = default;
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    /// Registers as the actor of hint items.
    void Init(Client::ServerClient& client);

    [[nodiscard]] bool CheckHintExists(std::string_view hintKey) const override;
    [[nodiscard]] bool CheckHintActive(std::string_view hintKey) const override;
    /// With keys: any of them active; with none: any filed hint active.
    [[nodiscard]] bool CheckAnyHintActive(std::initializer_list<std::string_view> keys = {}) const;
    void KillHint(std::string_view hintKey) override;
    void SlapHint(std::string_view hintKey);

    using ActorBase<HintAspect>::OnUpdate;
    using ActorBase<HintAspect>::OnRemove;
    void OnUpdate(HintAspect* aspect) override;
    void OnRemove(HintAspect* aspect) override;

    /// With the key, after a hint's update and after its removal.
    Engine::Event<const std::string&> HintChanged;
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override { return &HintChanged; }

private:
    [[nodiscard]] HintAspect* FindOrNull(std::string_view hintKey) const;

    std::map<std::string, HintAspect*, std::less<>> hintMap;
};

}  // namespace Varko::Tutorial
