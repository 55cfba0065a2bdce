/*
 * Redraws the badge on enable by invalidating its state, and applies a finished count to two
 * references that may be unset.
 */
#include "widgets/counters/CountBadge.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Framework {

void CountBadge::OnCloned(const Engine::CloneMap& map) {
    StateComponent::OnCloned(map);
    counter = map.Map(counter);
    counterText = map.Map(counterText);
}

void CountBadge::OnEnable() {
    StateComponent::OnEnable();
    InvalidateState();
}

void CountBadge::ShowCount(std::int64_t count) {
    if (auto* object = counter.Get()) object->SetActive(count > 0);
    // Written even for a count of 0, while the object is hidden.
    if (auto* text = counterText.Get()) text->SetText(std::to_string(count));
}

}  // namespace Varko::Framework
