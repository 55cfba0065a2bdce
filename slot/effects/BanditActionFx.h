#pragma once
// The attack and raid win effects: they play over the slot screen, then travel with the player
// into the minigame screen, which takes them over by tag.

#include <string>

#include "core/features/IBanditEffect.h"
#include "core/features/IMinigameWinEffect.h"
#include "core/views/framework/GameBehaviour.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::FX::Bandit {

/// The fields `BanditActionFx`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct BanditActionFxAuthored {
    std::string textIdToWriteInScore;
    Engine::Ref<Framework::TextFormatEntity> comboAmount;
    Engine::Ref<Framework::TextFormatEntity> comboCount;
};

/// `Init` moves the effect under the screen's parent keeping its world position and shows the
/// chain when the factor is 2 or more; `AnimationOnNextScreen` plays its second half. It never
/// destroys itself: the minigame screen that takes it over owns it. Main thread only.
class BanditActionFx : public Framework::GameBehaviour, public IBanditEffect, public Features::IMinigameWinEffect, public BanditActionFxAuthored {
public:

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;
    void AnimationOnNextScreen() override;

protected:
    BanditActionFx() = default;
    BanditActionFx(const BanditActionFx& other);
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
};

class BanditAttackFx final : public BanditActionFx {
public:
    static constexpr const char* TAG = "Varko/FX/AttackBanditEffect";
    ENGINE_CLONEABLE(BanditAttackFx)
};

class BanditRaidFx final : public BanditActionFx {
public:
    static constexpr const char* TAG = "Varko/FX/RaidBanditEffect";
    ENGINE_CLONEABLE(BanditRaidFx)

protected:
    /// "BanditWinKey" and the vibration "Selection".
    void Start() override;
};

}  // namespace Varko::FX::Bandit
