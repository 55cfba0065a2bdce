#pragma once
// Keeps a bonus widget bound to the running bonus of its type and fades it in and out.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Animator;
}
namespace Varko::Effects {
class EffectSystem;
}

namespace Varko::Bonuses {

class BonusAspectBase;
class BonusHolder;
class BonusView;

/// Follows the bonus registry from creation to destruction (also while disabled): on a change of
/// its type, unless the HUD bars are blocked, it re-reads its bonus, hands it to the widget and
/// sets the animator bool "Enabled" by whether one runs. While a reward presentation blocks the
/// bars it keeps the old state until the delivery re-syncs the type or the bars are unblocked.
class BonusPresentation : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusPresentation)

    BonusPresentation() = default;
    BonusPresentation(const BonusPresentation& other);

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool visible);
    /// The widget's type; 0 without widget.
    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const;
    [[nodiscard]] BonusAspectBase* CurrentBonus() const { return bonusAspect; }

    [[nodiscard]] virtual BonusAspectBase* GetBonusAspect() const;
    /// Bound to a button: the bonus's information window.
    virtual void ShowBonusInfo();
    virtual void UpdateState();
    [[nodiscard]] virtual bool IsValidBonus(BrisenKovald::Enums::BonusType type) const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<BonusView> bonusView;

    static constexpr const char* VisibilityParameter = "Enabled";

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    [[nodiscard]] BonusHolder* Holder() const { return holder; }
    [[nodiscard]] bool BarsBlocked() const;

    BonusAspectBase* bonusAspect = nullptr;

private:
    void OnBonusEvent(BrisenKovald::Enums::BonusType type);

    BonusHolder* holder = nullptr;
    Effects::EffectSystem* effects = nullptr;
    Engine::SubscriptionId addedId = 0;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId removedId = 0;
    Engine::SubscriptionId syncId = 0;
    Engine::SubscriptionId unblockId = 0;
};

}  // namespace Varko::Bonuses
