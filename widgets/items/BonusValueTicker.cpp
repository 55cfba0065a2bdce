/*
 * Shows the ticker's current count, cast to a whole number, in a reward view given through Init
 * or, failing that, looked up once by Render.
 */
#include "widgets/items/BonusValueTicker.h"

#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Util::UI {

void BonusValueTicker::Init(Framework::Inventory::ItemOrBonusView* view) { iob = view; }

void BonusValueTicker::OnCloned(const Engine::CloneMap& map) { iob = map.Map(iob); }

void BonusValueTicker::Render() {
    if (!iob && !wasAttempt) {
        wasAttempt = true;
        iob = GetComponent<Framework::Inventory::ItemOrBonusView>();
    }
    if (auto* view = iob.Get()) view->SetCount(static_cast<std::int64_t>(currentCount));
}

}  // namespace Varko::Util::UI
