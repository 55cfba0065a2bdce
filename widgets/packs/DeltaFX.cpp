/*
 * Writes an amount's difference into a label and destroys its own object when an animation event
 * asks for it.
 */
#include "widgets/packs/DeltaFX.h"

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationEvents.h"

namespace Varko::Framework::Inventory {

DeltaFX::DeltaFX() {
    // A function-local static, so the event name is registered once, at the first construction,
    // however many instances follow.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<DeltaFX>("DestroySelf", &DeltaFX::DestroySelf);
        return true;
    }();
    (void)registered;
}

void DeltaFX::OnCloned(const Engine::CloneMap& map) { text = map.Map(text); }

void DeltaFX::SetDelta(std::int64_t delta) {
    if (auto* label = text.Get()) label->SetFormatItem(TextFormatItem::FromNumber("delta", delta, 0));
}

void DeltaFX::DestroySelf() { Engine::Object::Destroy(&GetGameObject()); }

}  // namespace Varko::Framework::Inventory
