/*
 * Keeps a repair-tool button in step with the player's tools and the active location, and acts on
 * its tap. While enabled, the widget holds pointers to the managers it subscribed to; their events
 * all lead to `Refresh`, which recomputes the whole display from current values. Disabling drops
 * the subscriptions and the pointers together. The tap looks the managers up afresh and does not
 * use the held pointers.
 */
#include "locations/build/FastRepairWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPlayerData.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "locations/build/IFastRepairContext.h"
#include "locations/model/LocationManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ItemType;

// Copies only the template references. Subscription ids and manager pointers stay at their
// defaults, because the clone makes its own in `OnEnable`.
FastRepairWidget::FastRepairWidget(const FastRepairWidget& other)
    : GameBehaviour(other), root(other.root), button(other.button), label(other.label), plus(other.plus) {}

void FastRepairWidget::OnCloned(const Engine::CloneMap& map) {
    root = map.Map(root);
    button = map.Map(button);
    label = map.Map(label);
    plus = map.Map(plus);
}

void FastRepairWidget::Awake() {
    if (Engine::Button* tap = button.Get()) tap->OnClick().AddListener([this] { OnTap(); });
}

bool FastRepairWidget::BarsBlocked() const { return effects != nullptr && effects->BarUpdateBlocked(); }

void FastRepairWidget::OnEnable() {
    IFastRepairContext* context = InstalledFastRepairContextOrNull();
    player = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    effects = Framework::Widgets::EffectSystemOrNull();
    // Brings the display up to date with whatever changed while the widget was disabled and heard
    // no events.
    Refresh();
    if (player != nullptr) {
        // A change that arrives while the bars are blocked is dropped here, not stored; the
        // refresh on unblocking reads the latest amount anyway.
        toolsId = player->EvToolsChanged.Subscribe([this](std::int64_t, ItemType type) {
            if (type == ItemType::toolRepair && !BarsBlocked()) Refresh();
        });
    }
    if (locations != nullptr) {
        locationId = locations->LocationUpdated.Subscribe([this](std::int32_t id) {
            if (locations != nullptr && id == locations->ActiveLocation() && !BarsBlocked()) Refresh();
        });
    }
    if (effects != nullptr) {
        unblockId = effects->evBarUnblock().Subscribe([this] { Refresh(); });
        // This one does not check the block, so the number can change together with the counter
        // animation.
        counterId = effects->evSetCounter().Subscribe([this](ItemType type, std::int64_t, float) {
            if (type == ItemType::toolRepair) Refresh();
        });
    }
}

void FastRepairWidget::OnDisable() {
    // Uses the pointers saved in `OnEnable`, so each id goes back to the object that issued it.
    // They are cleared only after that.
    if (player != nullptr) player->EvToolsChanged.Unsubscribe(toolsId);
    if (locations != nullptr) locations->LocationUpdated.Unsubscribe(locationId);
    if (effects != nullptr) {
        effects->evBarUnblock().Unsubscribe(unblockId);
        effects->evSetCounter().Unsubscribe(counterId);
    }
    player = nullptr;
    locations = nullptr;
    effects = nullptr;
}

void FastRepairWidget::Refresh() {
    const bool possible = player != nullptr && locations != nullptr && player->ToolExists(ItemType::toolRepair) &&
                          locations->CanFastRepair(locations->ActiveLocation());
    // With a repair possible, 3 tools show the root and the text 3 and hide `plus`; 0 tools hide
    // the root and the label and show `plus`.
    const std::int64_t count = possible ? player->ToolAmount(ItemType::toolRepair) : 0;
    if (Engine::GameObject* shown = root.Get()) shown->SetActive(count > 0);
    if (!possible) return;
    if (Framework::TextFormatEntity* text = label.Get()) {
        text->GetGameObject().SetActive(count > 0);
        if (count > 0) text->SetFormatItem(Framework::TextFormatItem::FromRawText("num", std::to_string(count)));
    }
    if (Engine::GameObject* more = plus.Get()) more->SetActive(count <= 0);
}

void FastRepairWidget::OnTap() {
    IFastRepairContext* context = InstalledFastRepairContextOrNull();
    if (context == nullptr) return;
    Features::IPlayerData* data = context->FeaturePlayerDataOrNull();
    // Missing player data is treated like having no tools and leads to the shop.
    if (data == nullptr || data->ToolAmount(ItemType::toolRepair) <= 0) {
        if (Features::IShopWindows* shop = context->ShopWindowsOrNull()) {
            shop->ShowSpecialShopPopup(shop->RepairToolGroupId(), "ui.shop.title.repair", 0, {});
        }
        return;
    }
    if (LocationManager* manager = context->LocationManagerOrNull()) manager->FastRepair(manager->ActiveLocation());
}

}  // namespace Varko::Locations
