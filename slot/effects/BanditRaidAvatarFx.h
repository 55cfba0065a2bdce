#pragma once
// Whom the raid targets and how much is in their bank, shown on a raid line.

#include <cstdint>
#include <string_view>

#include "core/features/ISortedEffect.h"
#include "core/views/framework/GameBehaviour.h"

namespace Engine {
class Canvas;
class GameObject;
}
namespace Varko::Effects {
class RewardAndComboView;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::FX::Bandit {

/// The user widget is any component of `userWidget` that shows a user (`Features::IUserView`).
/// Every reference is optional. Main thread only.
class BanditRaidAvatarFx final : public Framework::GameBehaviour, public Features::ISortedEffect {
public:
    static constexpr const char* TAG = "Varko/FX/RaidAvatarEffect";
    ENGINE_CLONEABLE(BanditRaidAvatarFx)

    Engine::Ref<Engine::GameObject> userWidget;
    Engine::Ref<Framework::TextFormatEntity> labelBank;
    Engine::Ref<Effects::RewardAndComboView> rewardMultiplier;
    Engine::Ref<Engine::Canvas> canvas;

    void Init(std::int64_t userId, std::int64_t bank, std::int32_t bet, std::int32_t chainBet);
    void ChangeSorting(std::string_view layer) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::FX::Bandit
