#pragma once
// The personal event's long information window: the symbol collected, the level's bar with its
// count and prize, and the symbols that score for the event.

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Engine {
class RectTransform;
class TextLabel;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Bandit {

class BanditSlotView;

/// Filled once, when it starts, from the running event; without an event it shows nothing. The
/// symbol views take their sprites from their own tables (a symbol without one shows white).
class PersonalEventInfo final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(PersonalEventInfo)
    PersonalEventInfo() = default;
    PersonalEventInfo(const PersonalEventInfo& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The count every scoring-symbol view shows.
    static constexpr std::int64_t SYMBOL_COUNT = 11;

    Engine::Ref<Framework::Inventory::ItemUnitView> prizeOnBar;
    Engine::Ref<BanditSlotView> attackSuccess;
    Engine::Ref<BanditSlotView> attackFail;
    Engine::Ref<BanditSlotView> raid;
    Engine::Ref<BanditSlotView> raidPerfect;
    Engine::Ref<BanditSlotView> banditWin;
    std::vector<Engine::Ref<BanditSlotView>> collectedSymbols;
    Engine::Ref<Engine::TextLabel> barText;
    /// The fill: its width is the share of the level reached, of the width it was built with.
    Engine::Ref<Engine::RectTransform> bar;

protected:
    void Start() override;

private:
    BrisenKovald::Enums::BanditSlot collectItem = BrisenKovald::Enums::BanditSlot::Attack;
    BrisenKovald::Server::ItemUnit prize = BrisenKovald::Server::ItemUnit::EMPTY;
    std::int64_t currentCount = 0;
    std::int64_t totalCount = 0;
    float barWid = 0;
};

}  // namespace Varko::Bandit
