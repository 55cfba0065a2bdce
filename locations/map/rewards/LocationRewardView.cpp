/*
 * Fills one town row with its rewards and fades it by its local height. Init passes the main
 * reward and the extras through Fill into their slots and looks up the canvas group. Update then
 * sets that group's alpha from AlphaAt each frame, so it does nothing until Init has run.
 */
#include "locations/map/rewards/LocationRewardView.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "locations/map/rewards/LocationRewardSlot.h"
#include "locations/model/LocationReward.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

namespace {

using BrisenKovald::Server::ItemOrBonus;

void Fill(LocationRewardSlot* slot, const ItemOrBonus* reward) {
    if (slot == nullptr) return;
    const bool shown = reward != nullptr && !reward->IsEmpty();
    if (Framework::Inventory::ItemOrBonusView* view = slot->bonus.Get()) {
        // The view receives its own copy, because Init passes the address of a local for the main
        // reward.
        view->SetItemOrBonus(reward != nullptr ? std::make_shared<const ItemOrBonus>(*reward) : nullptr);
    }
    slot->hasBonus.Invoke(shown);
}

}  // namespace

void LocationRewardView::OnCloned(const Engine::CloneMap& map) {
    baseReward = map.Map(baseReward);
    for (auto& slot : ramdomBns) slot = map.Map(slot);
    cityName = map.Map(cityName);
}

void LocationRewardView::Init(const LocationReward& locationReward, std::shared_ptr<Framework::Bundles::Sprite> citySprite,
                              const std::string& cityNameId) {
    canvasGroup = GetGameObject().GetComponent<Engine::CanvasGroup>();
    const ItemOrBonus main(locationReward.main, std::nullopt);
    Fill(baseReward.Get(), &main);
    // Slots past the end of the random list get null and report no bonus; random rewards beyond
    // the last slot are not shown.
    for (std::size_t i = 0; i < ramdomBns.size(); ++i) {
        Fill(ramdomBns[i].Get(), i < locationReward.random.size() ? &locationReward.random[i] : nullptr);
    }
    cityImage = std::move(citySprite);
    if (Framework::TextFormatEntity* label = cityName.Get()) label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", cityNameId));
}

float LocationRewardView::AlphaAt(float y) const {
    if (y >= YhideFrom) return 1;
    if (y < YhideTo) return 0;
    // With the default limits, a height of -232.5 gives 1 - (-17.5 / -35) = 0.5. Equal limits
    // never reach this division, since one of the tests above has already returned.
    return 1 - (y - YhideFrom) / (YhideTo - YhideFrom);
}

void LocationRewardView::Update() {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(AlphaAt(GetGameObject().GetTransform().localPosition.y));
}

}  // namespace Varko::Locations
