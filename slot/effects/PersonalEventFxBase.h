#pragma once
// What the two personal-event effects share: the symbol sprites and the event bar they fly to.

#include <cstdint>
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"
#include "widgets/effects/WinEffectBase.h"
#include "slot/reels/BanditSlots.h"

namespace Varko::Bandit {
class ViewTicker;
}

namespace Varko::FX {

/// The fields `PersonalEventFxBase`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct PersonalEventFxBaseAuthored {
    Varko::Bandit::BanditSlots banditSlotsConfig;
    std::string oneUnitTemplate;
    std::string dotsSplashEffectTemplate;
    std::string countSplashTemplate;
    float flyDuration = 0.3F;
    float scaleTo = 0.3F;
};

/// The event bar is the counter (`ViewTicker`) on the object tagged "Varko/UI/EventBar".
class PersonalEventFxBase : public WinEffectBase, public PersonalEventFxBaseAuthored {
public:
    static constexpr const char* BAR_TAG = "Varko/UI/EventBar";

    /// The sprite of the symbol; without one, an error line and a plain white 10 × 10 sprite.
    [[nodiscard]] Engine::SpritePtr GetSprite(BrisenKovald::Enums::BanditSlot slot) const;
    [[nodiscard]] Varko::Bandit::ViewTicker* TargetOrNull() const;

protected:
    PersonalEventFxBase() = default;
    PersonalEventFxBase(const PersonalEventFxBase& other);

    /// Fills the sprites from `banditSlotsConfig` (a later entry of a symbol replaces an earlier).
    void FillSprites();
    /// Finds the bar; false, with `missingLine` logged, without one.
    bool FindBar(const char* missingLine);
    /// The "+N" splash under the bar.
    void ShowCount(std::int64_t count);
    /// Waits 0.9 s, then destroys the effect's object.
    void DestroyLater();

    std::map<BrisenKovald::Enums::BanditSlot, Engine::SpritePtr> collectSprites;
    Engine::Ref<Varko::Bandit::ViewTicker> targetOrNull;
    Engine::Vector3 pointToFly{};
    std::int64_t addedCount = 0;
};

}  // namespace Varko::FX
