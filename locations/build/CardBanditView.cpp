/*
 * Draws one index and activates the matching object while deactivating the rest; null entries are
 * skipped, so drawing one leaves nothing shown.
 */
#include "locations/build/CardBanditView.h"

#include "engine/Random.h"
#include "engine/scene/GameObject.h"

namespace Varko::Locations {

void CardBanditView::SetView() {
    const int chosen = Engine::Random::Range(0, static_cast<int>(objs.size()));
    for (std::size_t i = 0; i < objs.size(); ++i) {
        if (Engine::GameObject* variant = objs[i].Get()) variant->SetActive(static_cast<int>(i) == chosen);
    }
}

}  // namespace Varko::Locations
