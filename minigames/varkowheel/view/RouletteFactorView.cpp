/*
 * Shows a factor as text and plays its appearance through an animator flag. `SetFactor` only marks
 * the text as stale and `Update` writes it, while the routines raise "Visibility" and wait frame
 * by frame until the show is over.
 */
#include "minigames/varkowheel/view/RouletteFactorView.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::VarkoWheel::View {

RouletteFactorView::RouletteFactorView() {
    // The static makes the registration run once, when the first view is constructed.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<RouletteFactorView>("OnShowStop", &RouletteFactorView::OnShowStop);
        return true;
    }();
    (void)registered;
}

void RouletteFactorView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    factorText = map.Map(factorText);
    changeEffect = map.Map(changeEffect);
}

void RouletteFactorView::SetFactor(std::int32_t value) {
    // An unchanged value causes no text update.
    if (value == factor) return;
    factor = value;
    invalidFactor = true;
}

void RouletteFactorView::Update() {
    if (!invalidFactor) return;
    // Several changes before one update cost a single write of the text, with the last value.
    invalidFactor = false;
    if (auto* text = factorText.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText("factor", std::to_string(factor)));
}

bool RouletteFactorView::Visibility() const { return Animators::GetBool(animator, "Visibility"); }
void RouletteFactorView::SetVisibility(bool value) { Animators::SetBool(animator, "Visibility", value); }
bool RouletteFactorView::Show() { return Animators::SetBool(animator, "Visibility", true); }

Engine::Routine RouletteFactorView::ShowAsync() {
    // The view can be destroyed while the routine waits, so the loop checks this reference before
    // it reads the flag.
    const Engine::Ref<RouletteFactorView> self(this);
    if (!Show()) co_return;
    isShowAnimation = true;
    while (self.Get() != nullptr && self->isShowAnimation) co_await Engine::NextFrame();
}

Engine::Routine RouletteFactorView::ShowFactorAsync(std::int32_t value) {
    SetFactor(value);
    SetVisibility(true);
    if (auto* effect = changeEffect.Get()) effect->Play();
    Engine::Routine show = ShowAsync();
    co_await std::move(show);
}

}  // namespace Varko::VarkoWheel::View
