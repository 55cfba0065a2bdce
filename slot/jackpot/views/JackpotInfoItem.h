#pragma once
// One card of the jackpot information window.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/timers/GameTimer.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class Animator;
class CanvasGroup;
class RectTransform;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Jackpot {

class JackpotAspect;
class JackpotRoulette;

/// A jackpot's name, timer, gold to the next stage and the maximum prizes of its stages on a bar
/// whose marks slide as the gold grows. Opening it marks the jackpot seen; when the gold or the
/// stage changed since the player last looked (and the chain has three stages or more) it counts
/// up from 0 after 0.5 s, else it is drawn still. A stage whose limit equals the next one's draws
/// without a division by zero.
class JackpotInfoItem final : public Framework::GameBehaviour {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;

    ENGINE_CLONEABLE(JackpotInfoItem)

    JackpotInfoItem() = default;
    JackpotInfoItem(const JackpotInfoItem& other);

    void Init(JackpotAspect* jackpot);
    void Render(bool animated);
    /// Bound to the card's spin button.
    void OnSpinClick();
    void OnServerUpdate(JackpotAspect& jackpot);
    [[nodiscard]] double BarProgressFunc(double cnt) const;

    /// The card's jackpot, while its item is mirrored; null once it has gone.
    [[nodiscard]] JackpotAspect* Jackpot() const;
    [[nodiscard]] std::int32_t TotalCount() const { return totalCount; }
    [[nodiscard]] float CurrentCount() const { return currentCount; }
    [[nodiscard]] bool Animating() const { return animating; }

    /// Raised by the spin button with the card's jackpot.
    Engine::Event<JackpotAspect&> OnSpinClickEv;
    float TimeKoef = 0.5F;
    float TimeMin = 1.0F;
    Engine::Ref<Engine::Animator> barFlashAnim;
    Engine::Ref<Engine::RectTransform> barRectTransform;
    Engine::Ref<Framework::TextFormatEntity> timerText;
    Engine::Ref<Framework::TextFormatEntity> nameText;
    Engine::Ref<Framework::TextFormatEntity> goldAmount;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> maxPrize;
    Engine::Ref<Engine::CanvasGroup> point0;
    Engine::Ref<Engine::CanvasGroup> point1;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> rewardView0;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> rewardView1;
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear({{0.0F, 0.0F}, {1.0F, 1.0F}});
    /// Template path of the particles made at a passed mark.
    std::string barParticles;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine AnimateState();
    Engine::Routine AlphaPoint1();
    void ShowLiveTimer();
    void Deactivate(const char* error);

    std::vector<std::pair<std::int32_t, ItemOrBonus>> pointValues;
    float barWidth = 0;
    Engine::Ref<Engine::Animator> animatorOrNull;
    /// The item id of the card's jackpot, found again whenever it is read.
    std::optional<std::int32_t> jackpotId;
    std::int32_t totalCount = 0;
    float currentCount = 0;
    float realCount = 0;
    const JackpotRoulette* roulette = nullptr;
    std::optional<Client::GameTimer> timer;
    bool firstTimeCheckpointWatch = false;
    bool showAnimation = false;
    bool animating = false;
    std::int32_t prevc = -1;
    Engine::SubscriptionId updateId = 0;
};

}  // namespace Varko::Jackpot
