#pragma once
// The collect win effect: it plays over the slot screen, then the collect minigame places it.

#include <string>

#include "core/features/IBanditEffect.h"
#include "core/features/ICollectWinEffect.h"
#include "engine/Event.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
}

namespace Varko::FX::Bandit {

/// The fields `BanditCollectFx`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct BanditCollectFxAuthored {
    std::string textIdToWriteInScore;
};

/// Raises its completion at every `OnAnimationComplete` (also again); `Place` plays the place
/// animation, whose `OnPlaced` raises `AfterPlaceEvent`; `DestroySelf` removes it. Main thread only.
class BanditCollectFx final : public WinEffectBase, public IBanditEffect, public Features::ICollectWinEffect, public BanditCollectFxAuthored {
public:
    static constexpr const char* TAG = "Varko/FX/ActionIcon";

    BanditCollectFx() = default;
    BanditCollectFx(const BanditCollectFx& other);
    BanditCollectFx& operator=(const BanditCollectFx&) = delete;
    ENGINE_CLONEABLE(BanditCollectFx)

    /// Raised with the effect when its place animation has ended.
    Engine::Event<BanditCollectFx&> AfterPlaceEvent;

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;
    void Place() override;
    Engine::SubscriptionId SubscribeAfterPlace(std::function<void()> handler) override;
    void UnsubscribeAfterPlace(Engine::SubscriptionId id) override { AfterPlaceEvent.Unsubscribe(id); }

    // Animation events
    void OnPlaced() { AfterPlaceEvent.Invoke(*this); }
    void OnAnimationComplete() override;
    void DestroySelf();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::FX::Bandit
