/*
 * Keeps a counter equal to one value of the player data; derived classes supply the value, its
 * change event and its item type through virtual methods. Sync copies the value when the bar-sync
 * rule allows it. OnAnimateCounter starts a count on an effect's request, and the end of a count
 * calls Sync again to settle any difference. The button listener lives from Awake to OnDestroy,
 * the other subscriptions from OnEnable to OnDisable.
 */
#include "hud/bars/ResourcePanel.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "assets/localization/LocalizationManager.h"
#include "hud/HudViewContext.h"
#include "hud/bars/CoinsCounter.h"
#include "progression/player/PlayerData.h"
#include "widgets/WidgetContext.h"

namespace Varko::Hud {

// Only the scene references are copied; the player pointer, the bars and the listener ids start
// from their defaults. A copied id would make the clone remove a listener it never added.
ResourcePanel::ResourcePanel(const ResourcePanel& other)
    : Framework::GameBehaviour(other), counter(other.counter), shopButton(other.shopButton) {}

void ResourcePanel::OnCloned(const Engine::CloneMap& map) {
    counter = map.Map(counter);
    shopButton = map.Map(shopButton);
}

void ResourcePanel::Awake() {
    if (IHudViewContext* context = HudContextOrNull()) playerData = context->PlayerOrNull();
    bars.SetEffects(Framework::Widgets::EffectSystemOrNull());
    if (Engine::Button* button = shopButton.Get()) clickId = button->OnClick().AddListener([this] { OnShopButton(); });
}

void ResourcePanel::Start() {
    CoinsCounter* number = counter.Get();
    if (number != nullptr && playerData != nullptr) number->SetCount(Value(*playerData));
    if (bars.Blocked() && !LoggedError()) {
        LoggedError() = true;
        Engine::Log::Warning(StartWarning());
    }
}

void ResourcePanel::OnEnable() {
    // The change subscription is dropped while disabled, so a value that moved meanwhile is caught
    // up here.
    Sync();
    if (playerData != nullptr) changeId = SubscribeChange(*playerData, [this] { Sync(); });
    bars.Subscribe([this] { Sync(); },
                   [this](ItemType type, std::int64_t delta, float time) { OnAnimateCounter(type, delta, time); });
    if (auto* localization = Framework::Widgets::LocalizationOrNull()) {
        localization->SubscribeLocaleChange(this, [this](auto&) {
            if (CoinsCounter* number = counter.Get()) number->Repaint();
        });
    }
    if (CoinsCounter* number = counter.Get()) {
        // The listener holds a Ref instead of `this`, so a call that comes after the panel is gone
        // finds null and does nothing.
        animCompleteId = number->evAnimComplete.AddListener([self = Engine::Ref<ResourcePanel>(this)] {
            if (ResourcePanel* panel = self.Get()) panel->OnAnimComplete();
        });
    }
}

void ResourcePanel::OnDisable() {
    if (CoinsCounter* number = counter.Get()) number->evAnimComplete.RemoveListener(animCompleteId);
    animCompleteId = 0;
    if (playerData != nullptr && changeId != 0) UnsubscribeChange(*playerData, changeId);
    changeId = 0;
    bars.Unsubscribe();
    if (auto* localization = Framework::Widgets::LocalizationOrNull()) localization->UnsubscribeLocaleChange(this);
}

void ResourcePanel::OnDestroy() {
    bars.Unsubscribe();
    if (Engine::Button* button = shopButton.Get(); button != nullptr && clickId != 0) button->OnClick().RemoveListener(clickId);
    clickId = 0;
}

void ResourcePanel::Sync() {
    CoinsCounter* number = counter.Get();
    if (number == nullptr || playerData == nullptr || !bars.Allowed(number->IsAnimating())) return;
    const std::int64_t value = Value(*playerData);
    // NewCount is the target, not the number on display, so a value the counter already holds or
    // is heading for is not set again.
    if (value != number->NewCount()) number->SetCount(value);
}

void ResourcePanel::OnAnimateCounter(ItemType type, std::int64_t delta, float animTime) {
    if (type != CounterType()) return;
    CoinsCounter* number = counter.Get();
    if (number == nullptr) return;
    wasIncreased = delta > 0;
    // Adding to the target lets requests stack: with 100 shown on the way to 150, a delta of 30
    // counts to 180.
    number->AnimateCount(number->NewCount() + delta, animTime);
}

void ResourcePanel::OnAnimComplete() {
    Sync();
    // The flag holds the direction of the latest request, so a count downwards or a delta of 0
    // ends without the bubble.
    if (!wasIncreased) return;
    if (Engine::Animator* icon = IconOrNull()) icon->SetTrigger("Bubble");
}

void ResourcePanel::OnShopButton() {
    IHudViewContext* context = HudContextOrNull();
    Features::IShopWindows* shop = context != nullptr ? context->ShopWindowsOrNull() : nullptr;
    Engine::Log::InfoF("[{0}] [OnShopButton] page {1}", ClassName(), Features::ShopPageTypeLowerName(ShopPage()));
    if (shop == nullptr) {
        Engine::Log::Warning(std::string("[") + ClassName() + "] [OnShopButton] no shop");
        return;
    }
    shop->ShowShopOrSelectPage(ShopPage());
}

}  // namespace Varko::Hud
