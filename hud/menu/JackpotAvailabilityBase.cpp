/*
 * Decides whether the jackpot may be shown and hands the answer to the derived class through
 * Apply. The last answer is kept, so a hint change that leaves it the same causes no new Apply.
 */
#include "hud/menu/JackpotAvailabilityBase.h"

#include "hud/menu/MenuViewContext.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace Varko::Hud {

namespace {
constexpr const char* kJackpotHint = "jackpot";

Tutorial::HintManager* HintsOrNull() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->MenuHintsOrNull() : nullptr;
}
}  // namespace

bool JackpotCanBeShowed() {
    IMenuViewContext* context = MenuContextOrNull();
    if (context == nullptr) return true;
    // Tested before the hint, so even an active hint cannot show the jackpot during the tutorial.
    if (Tutorial::TutorialManager* tutorial = context->MenuTutorialOrNull(); tutorial != nullptr && tutorial->Active()) return false;
    Tutorial::HintManager* hints = context->MenuHintsOrNull();
    if (hints != nullptr && hints->CheckHintExists(kJackpotHint)) return hints->CheckHintActive(kJackpotHint);
    return true;
}

void JackpotAvailabilityBase::RefreshState() {
    jackpotCanBeShowedPrev = JackpotCanBeShowed();
    Apply(jackpotCanBeShowedPrev);
}

void JackpotAvailabilityBase::OnEnable() {
    if (Tutorial::HintManager* hints = HintsOrNull()) {
        hintSubscription = hints->HintChanged.Subscribe([this](const std::string& key) {
            if (key == kJackpotHint && JackpotCanBeShowed() != jackpotCanBeShowedPrev) RefreshState();
        });
        subscribed = true;
    }
    // Runs with or without hints, and picks up changes that came while disabled.
    RefreshState();
}

void JackpotAvailabilityBase::OnDisable() {
    Tutorial::HintManager* hints = HintsOrNull();
    // The manager is looked up again and may be null by now; the flag tells whether the id is in
    // use.
    if (hints != nullptr && subscribed) hints->HintChanged.Unsubscribe(hintSubscription);
    subscribed = false;
}

}  // namespace Varko::Hud
