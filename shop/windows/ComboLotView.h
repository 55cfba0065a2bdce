/*
 * Extends the base lot view with a look that also depends on the lot's position in the page and on
 * the player. Both arrive through setters that mark the view for redraw.
 */
#pragma once
// The view of one combo pack: a marker, a numbered name, the main and side parts, affordability
// and cooldown.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "shop/windows/BaseLotView.h"

namespace Engine {
class Image;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}

namespace Varko::Shop {

class ComboLotView final : public BaseLotView {
public:
    ComboLotView() = default;
    // Takes over the refs and the marker sprites only; index, player and subscription start at
    // their defaults.
    ComboLotView(const ComboLotView& other);
    ENGINE_CLONEABLE(ComboLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t Index() const { return index; }
    void SetIndex(std::int32_t value);
    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);
    /// "ui.jackpot_pack_name." + the index with two digits at least.
    [[nodiscard]] std::string NameId() const;

    Engine::Ref<Engine::Image> markerImage;
    Engine::Ref<Framework::TextFormatEntity> nameTextFormat;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> bigItemOrBonusPackView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> smallItemPackView;
    Engine::Ref<Engine::GameObject> backgroundActive;
    Engine::Ref<Engine::GameObject> backgroundInactive;
    // Picked by index modulo size, so a short list repeats; an empty one leaves the marker without
    // a sprite.
    std::vector<Engine::SpritePtr> markerSprites;
    // Active only while the lot is on cooldown, as is timerObject.
    Engine::Ref<Framework::TextFormatEntity> timerTextFormat;
    Engine::Ref<Engine::GameObject> timerObject;

protected:
    void OnUpdateState() override;
    void OnDispose() override;

private:
    // Lies outside the page positions, so the first SetIndex(0) counts as a change.
    std::int32_t index = INT32_MIN;
    // Not owned. It must stay alive until SetPlayer replaces it or OnDispose runs, since both
    // unsubscribe from it.
    Features::IPlayerData* player = nullptr;
    // Belongs to the event of the current player; 0 while there is none.
    Engine::SubscriptionId consumableId = 0;
};

}  // namespace Varko::Shop
