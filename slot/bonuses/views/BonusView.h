#pragma once
// The timed-bonus widget: icon, countdown and factor of one running bonus.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class RichTextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

class BonusAspectBase;
class BonusHolder;

/// How the factor of a factor bonus is written.
enum class BonusFactorMode : int { None = 0, Normal = 1, Count = 2, Percent = 3 };

/// Shows the bonus handed to it: the countdown while it is active (and its timer runs) and, for a
/// factor bonus, the factor as "×1.5", "1.5" or "%150". A widget made for one bonus type ignores
/// bonuses of other types. Repaints at most once per frame after a change (the invalid mark).
class BonusView : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusView)

    BonusView() = default;
    BonusView(const BonusView& other);

    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const { return bonusType; }
    [[nodiscard]] BonusAspectBase* BonusAspect() const { return bonusAspect; }
    /// Ignored for a bonus of another type when the widget is made for one type.
    void SetBonusAspect(BonusAspectBase* aspect);
    void InvalidateState();
    void UpdateState();

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::RichTextLabel> factorText;
    Engine::Ref<Framework::TextFormatEntity> timerTextFormat;
    Engine::Ref<Engine::GameObject> timerObject;
    /// 0: any type.
    BrisenKovald::Enums::BonusType bonusType{};
    BonusFactorMode factorMode = BonusFactorMode::Normal;
    bool showTimer = true;
    bool showFactor = true;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnUpdateState();
    virtual void UpdateTimer();
    virtual void UpdateFactor();

private:
    BonusAspectBase* bonusAspect = nullptr;
    // The holder that last had the bonus filed, and its removals then.
    const BonusHolder* heldBy = nullptr;
    std::uint64_t heldAt = 0;
    bool bonusActive = false;
    bool invalidState = false;
    // While enabled: the holder whose removals wake the resting view (a filed bonus changes only
    // by going, which its holder tells).
    BonusHolder* watched = nullptr;
    Engine::SubscriptionId removals = 0;
};

}  // namespace Varko::Bonuses
