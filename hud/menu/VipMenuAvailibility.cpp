/*
 * Shows or hides the VIP button from the state of the tutorial and of premium mode. Three events
 * lead to the same refresh: a tutorial update, a premium change and one particular hint. All three
 * are subscribed on enabling and dropped on disabling.
 */
#include "hud/menu/VipMenuAvailibility.h"

#include "core/features/IPremiumMode.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/MenuViewContext.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace Varko::Hud {

void VipMenuAvailibility::RefreshState() {
    IMenuViewContext* context = MenuContextOrNull();
    Tutorial::TutorialManager* tutorial = context != nullptr ? context->MenuTutorialOrNull() : nullptr;
    Features::IPremiumMode* premium = context != nullptr ? context->MenuPremiumOrNull() : nullptr;
    const bool tutorialActive = tutorial != nullptr && tutorial->Active();
    // With no tutorial manager the button shows even if premium is null. With an active tutorial
    // and a null or disabled premium it hides.
    const bool shown = !tutorialActive || (premium != nullptr && premium->IsEnabled());
    if (auto* button = vipButton.Get()) button->SetActive(shown);
}

void VipMenuAvailibility::OnEnable() {
    // The context is kept instead of its three sources. OnDisable asks it for them again, so the
    // ids fit only while it returns the same objects.
    subscribed = MenuContextOrNull();
    if (subscribed != nullptr) {
        if (auto* tutorial = subscribed->MenuTutorialOrNull()) tutorialId = tutorial->Updated.Subscribe([this] { RefreshState(); });
        if (auto* premium = subscribed->MenuPremiumOrNull()) premiumId = premium->EvChanged().Subscribe([this] { RefreshState(); });
        if (auto* hints = subscribed->MenuHintsOrNull()) {
            hintId = hints->HintChanged.Subscribe([this](const std::string& key) {
                if (key == "hideCollectAll") RefreshState();
            });
        }
    }
    RefreshState();
}

void VipMenuAvailibility::OnDisable() {
    if (subscribed != nullptr) {
        if (auto* tutorial = subscribed->MenuTutorialOrNull()) tutorial->Updated.Unsubscribe(tutorialId);
        if (auto* premium = subscribed->MenuPremiumOrNull()) premium->EvChanged().Unsubscribe(premiumId);
        if (auto* hints = subscribed->MenuHintsOrNull()) hints->HintChanged.Unsubscribe(hintId);
    }
    subscribed = nullptr;
}

}  // namespace Varko::Hud
