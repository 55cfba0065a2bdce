#pragma once

#include "widgets/counters/ViewTicker.h"
#include "engine/scene/Object.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Util::UI {

/// A ticker that writes its shown number into an item or bonus view's count (a bonus's duration
/// or an item's amount), so that it counts with the ticker.
class BonusValueTicker : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(BonusValueTicker)

    void Init(Framework::Inventory::ItemOrBonusView* view);
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Render() override;

private:
    Engine::Ref<Framework::Inventory::ItemOrBonusView> iob;
    bool wasAttempt = false;
};

}  // namespace Varko::Util::UI
