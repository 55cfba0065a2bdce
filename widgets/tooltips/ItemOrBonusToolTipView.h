#pragma once
// The tooltip of a reward icon: a short explanation of an item or bonus, open for a few seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/items/ItemOrBonusView.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Framework::Inventory {

struct ItemToolTipInfo {
    /// Packed item type: a variant needs its own row.
    std::int32_t itemType = 0;
    /// String-table id.
    std::string text;
};

struct BonusToolTipInfo {
    BrisenKovald::Enums::BonusType bonusType{};
    std::string text;
};

/// Fills its composed text from the rows of its template ("text", and for bonuses "factor",
/// "percents" and "duration") and opens on a tap through the animator boolean "Enable". Only one
/// tooltip is open at a time: a tap closes every open tooltip first.
class ItemOrBonusToolTipView : public GameBehaviour {
public:
    ENGINE_CLONEABLE(ItemOrBonusToolTipView)

    ItemOrBonusToolTipView() = default;
    ItemOrBonusToolTipView(const ItemOrBonusToolTipView& other);

    static constexpr const char* ENABLE_PARAMETER = "Enable";

    /// Fills the tooltip for the value, or hides it (deactivates its object) when it has no row.
    void SetItemOrBonus(const ItemOrBonusPtr& value);
    /// The button's click handler.
    void OnClick();
    [[nodiscard]] bool IsOpen() const { return enabled; }
    /// Closes every open tooltip.
    static void CloseAll() { trigger.Invoke(); }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<TextFormatEntity> text;
    float showDuration = 2.5F;
    std::vector<ItemToolTipInfo> itemDesc;
    std::vector<BonusToolTipInfo> bonusDesc;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Close();

    static Engine::Event<> trigger;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;
    bool enabled = false;
    Engine::SubscriptionId triggerSubscription = 0;
    Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Varko::Framework::Inventory
