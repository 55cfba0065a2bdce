#pragma once
// The personal event's short information window: the symbol collected, the level's bar and total,
// and the event's biggest prize.

#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Bandit {

class BanditSlotView;
class BonusBar;

/// Opened by `PersonalEventPopUps::ShowPersonalEventInfoPopup`. While it is open the bar follows
/// the event; a new level, symbol or prize, or the event's end, closes it.
class PersonalEventInfoShort final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(PersonalEventInfoShort)
    PersonalEventInfoShort() = default;
    PersonalEventInfoShort(const PersonalEventInfoShort& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void Show() override;

    std::vector<Engine::Ref<BanditSlotView>> collectedSymbols;
    Engine::Ref<Framework::TextFormatEntity> eventTitle;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> textWithCount;
    Engine::Ref<BonusBar> bar;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> maxPrizeParent;

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

private:
    void UpdateBar();
    void OnEventUpdated();

    BrisenKovald::Enums::BanditSlot collectItem = BrisenKovald::Enums::BanditSlot::Attack;
    BrisenKovald::Server::ItemUnit prize = BrisenKovald::Server::ItemUnit::EMPTY;
    std::int64_t totalCount = 0;
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Bandit
