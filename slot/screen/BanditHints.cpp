// The slot screen's hints: the hint pop-ups it shows and awaits, the arrows that point at the
// spin, auto-spin, energy and jackpot, and the bet container the tutorial and a hint may hide.

#include "slot/screen/Bandit.h"

#include <string>
#include <utility>

#include "assets/utils/Waits.h"
#include "core/features/IHints.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/machine/BanditViewContext.h"

namespace Varko::Bandit {

// The flag goes up before the wait, so a second notice of the same hint that comes while the
// pop-up is open returns at once instead of opening another. The arrow is decided after the wait
// from the hint's state at that moment: if "tapToSpin" ended meanwhile, the arrow is hidden.
Engine::Routine Bandit::CoShowBanditHintPopup() {
    if (didShowBanditHintPopup || !HintActive("bandit")) co_return;
    didShowBanditHintPopup = true;
    co_await CoShowHintPopup(banditHintPopupTemplate);
    SetArrow(tapToSpinHintArrow, HintActive("tapToSpin"));
}

void Bandit::SetArrow(const Engine::Ref<Engine::GameObject>& arrow, bool shown) {
    Engine::GameObject* marker = arrow.Get();
    if (marker == nullptr) return;
    // A hint marker shows and hides itself; a plain arrow is switched on and off.
    if (context != nullptr && context->SetHintMarkerShown(*marker, shown)) return;
    SetActiveIfDiffers(marker, shown);
}

// The strings and the arrow reference are taken by value because the routine keeps its own copies
// across the wait; reference parameters could outlive what they point to.
Engine::Routine Bandit::CoShowHintWithArrow(std::string hintTemplate, std::string key, Engine::Ref<Engine::GameObject> arrow) {
    co_await CoShowHintPopup(std::move(hintTemplate));
    SetArrow(arrow, HintActive(key));
}

void Bandit::OnIdle() {
    // The tap-to-spin arrow gives way to the other three hints: with "autoSpin" and "tapToSpin"
    // both active, nothing is shown here. This path only shows the arrow; hiding it is left to
    // `OnHintChange`.
    if (!HintActive("jackpot") && !HintActive("noEnergy") && !HintActive("autoSpin") && HintActive("tapToSpin")) {
        SetArrow(tapToSpinHintArrow, true);
    }
}

void Bandit::OnAutoSpinSwitchedOn() {
    if (Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr) hints->KillHint("autoSpin");
}

Engine::Routine Bandit::CoShowLocalEventHintPopup() {
    if (didShowLocalEventHintPopup || !HintActive("localEvent")) co_return;
    didShowLocalEventHintPopup = true;
    co_await CoShowHintPopup(localEventHintPopupTemplate);
}

void Bandit::OnHintChange(const std::string& key) {
    if (key == "bandit") {
        StartRoutine(CoShowBanditHintPopup());
    } else if (key == "hintHideBet") {
        const Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
        // The bet is hidden while the hint exists but is not active. An unknown hint, or no hint
        // service, hides nothing. This branch can only switch the container on, whereas
        // `UpdateBetContainer` also switches it off.
        const bool hiddenByHint = hints != nullptr && hints->CheckHintExists(key) && !hints->CheckHintActive(key);
        if (context != nullptr && !context->TutorialActive() && !hiddenByHint) SetActiveIfDiffers(betButtonContainer.Get(), true);
    } else {
        // Arrows are shown elsewhere; a hint that ends hides its own.
        const std::pair<const char*, const Engine::Ref<Engine::GameObject>*> arrows[] = {
            {"tapToSpin", &tapToSpinHintArrow}, {"noEnergy", &noEnergyHintArrow}, {"autoSpin", &autoSpinHintArrow}, {"jackpot", &jackpotHintArrow}};
        for (const auto& [arrowKey, arrow] : arrows) {
            if (key == arrowKey && !HintActive(key)) SetArrow(*arrow, false);
        }
    }
}

// Auto-spin stops before the template is checked, so even a hint without a pop-up ends it. An
// empty template or a failed instantiation finishes the routine without waiting.
Engine::Routine Bandit::CoShowHintPopup(std::string hintTemplate) {
    StopAutoSpin();
    if (hintTemplate.empty()) co_return;
    Engine::GameObject* popup = Engine::Templates::Instantiate(hintTemplate);
    if (popup != nullptr) co_await Util::WaitForDestroyOrDisable(popup);
}

Engine::Routine Bandit::CoShowHintPopupIfHintActive(std::string hintTemplate, std::string key) {
    if (HintActive(key)) co_await CoShowHintPopup(std::move(hintTemplate));
}

bool Bandit::HintActive(std::string_view key) const {
    const Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
    return hints != nullptr && hints->CheckHintActive(key);
}

void Bandit::UpdateBetContainer() {
    if (context == nullptr) return;
    const Features::IHints* hints = context->HintsOrNull();
    // A missing service or an unknown hint counts as permission here, the opposite of
    // `HintActive`, which answers false for both.
    const bool hintAllows = hints == nullptr || !hints->CheckHintExists("hintHideBet") || hints->CheckHintActive("hintHideBet");
    SetActiveIfDiffers(betButtonContainer.Get(), !context->TutorialActive() && hintAllows);
}


}  // namespace Varko::Bandit
