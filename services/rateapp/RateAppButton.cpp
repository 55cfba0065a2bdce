/*
 * Connects buttons made from templates to one controller pointer shared by all instances.
 * `OnEnable` subscribes to the click and `OnDisable` removes that subscription. The pointer is
 * read at the moment of the click, so a controller installed later is used and a null one makes
 * the click do nothing.
 */
#include "services/rateapp/RateAppButton.h"

#include "engine/ui/Button.h"
#include "services/rateapp/RateAppController.h"

namespace Varko::RateApp {
namespace {

RateAppController*& Installed() {
    static RateAppController* controller = nullptr;
    return controller;
}

}  // namespace

void RateAppButton::SetController(RateAppController* controller) { Installed() = controller; }

RateAppController* RateAppButton::ControllerOrNull() { return Installed(); }

void RateAppButton::OnEnable() {
    button = GetComponent<Engine::Button>();
    if (!button) return;
    clickSubscription = button->OnClick().AddListener([] {
        if (auto* controller = Installed()) controller->RateApp();
    });
}

void RateAppButton::OnDisable() {
    if (button) button->OnClick().RemoveListener(clickSubscription);
    clickSubscription = 0;
}

}  // namespace Varko::RateApp
