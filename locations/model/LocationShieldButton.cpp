/*
 * Mirrors the shield list onto the HUD button and turns a tap into one of three windows.
 * `OnEnable` looks up the list and subscribes to tool changes, list updates and, with an effect
 * system, bar unblocking and counter animations. Each leads to `Refresh`, which rereads
 * everything, so a skipped redraw leaves nothing to catch up on. `OnDisable` unsubscribes through
 * the pointers kept since then.
 */
#include "locations/model/LocationShieldButton.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "locations/model/ILocationPopUps.h"
#include "locations/model/ILocationsViewContext.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationShieldList.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ItemType;

LocationShieldButton::LocationShieldButton(const LocationShieldButton& other)
    : GameBehaviour(other), WorldShieldTimerActive(other.WorldShieldTimerActive), count(other.count) {}

// The copied reference still names the original's text; the map turns it into the clone's own, or
// the clone would write its number into the original.
void LocationShieldButton::OnCloned(const Engine::CloneMap& map) { count = map.Map(count); }

bool LocationShieldButton::BarsBlocked() const { return effects != nullptr && effects->BarUpdateBlocked(); }

void LocationShieldButton::OnEnable() {
    list = InstalledShieldListOrNull();
    // A repeated enable must not subscribe twice, since only the last ids could be removed.
    // Without a list nothing is marked, so a later enable tries again.
    if (list == nullptr || subscribed) return;
    subscribed = true;
    tools = &list->Player();
    effects = Framework::Widgets::EffectSystemOrNull();
    toolsId = tools->evToolsChanged().Subscribe([this](std::int64_t, ItemType type) {
        if (type == ItemType::toolLocationShield && !BarsBlocked()) Refresh();
    });
    if (effects != nullptr) {
        unblockId = effects->evBarUnblock().Subscribe([this] { Refresh(); });
        counterId = effects->evSetCounter().Subscribe([this](ItemType type, std::int64_t, float) {
            if (type == ItemType::toolLocationShield) Refresh();
        });
    }
    // Skipping while blocked loses nothing: the unblock handler redraws from current values.
    // Without an effect system the bars never count as blocked.
    updatedId = list->EvUpdated.Subscribe([this] {
        if (!BarsBlocked()) Refresh();
    });
    if (!BarsBlocked()) Refresh();
}

void LocationShieldButton::OnDisable() {
    if (!subscribed) return;
    subscribed = false;
    tools->evToolsChanged().Unsubscribe(toolsId);
    if (effects != nullptr) {
        effects->evBarUnblock().Unsubscribe(unblockId);
        effects->evSetCounter().Unsubscribe(counterId);
    }
    list->EvUpdated.Unsubscribe(updatedId);
    list = nullptr;
    tools = nullptr;
    effects = nullptr;
}

void LocationShieldButton::Refresh() {
    // `Refresh` is public and may run while the button holds no list, so it then looks one up
    // itself.
    LocationShieldList* shields = list != nullptr ? list : InstalledShieldListOrNull();
    if (shields == nullptr) return;
    const std::int64_t owned = shields->Player().ToolAmount(ItemType::toolLocationShield);
    if (Framework::TextFormatEntity* text = count.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("num", owned, 0));
    }
    WorldShieldTimerActive.Invoke(shields->WorldShieldTimerActive());
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) {
        animator->SetBool("Attention", shields->Available() && !shields->WorldShieldTimerActive() &&
                                           shields->PriceType() == ItemType::toolLocationShield && owned >= 1);
        animator->SetBool("Enabled", shields->Available());
    }
}

void LocationShieldButton::OnClick() {
    LocationShieldList* shields = InstalledShieldListOrNull();
    if (shields == nullptr) return;
    ILocationPopUps& popUps = shields->PopUps();
    if (!shields->Available()) {
        popUps.ShowWaitForEndShieldsPopUp();
        return;
    }
    const bool noTools = shields->Player().ToolAmount(ItemType::toolLocationShield) <= 0;
    // Example, for an offer that can be bought while no world shield runs: no tools, a price in
    // shield tools and no alternative price open the no-shields window; with an alternative price,
    // or with one tool, the activation offer opens instead.
    if (!shields->WorldShieldTimerActive() && shields->CanBuy() && shields->PriceType() == ItemType::toolLocationShield &&
        noTools && shields->AltCost().IsEmpty()) {
        popUps.ShowNoLocationShieldsPopUp();
        return;
    }
    if (shields->CanBuy()) {
        popUps.ShowActivateLocationShieldsPopUp();
    } else {
        popUps.ShowWaitForEndShieldsPopUp();
    }
}

}  // namespace Varko::Locations
