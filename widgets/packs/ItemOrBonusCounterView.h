#pragma once
// Makes one item view count from one amount of an item to another in a few steps.

#include <cstdint>
#include <functional>
#include <vector>

#include "widgets/KeyedEvent.h"
#include "widgets/items/ItemOrBonusView.h"
#include "engine/scene/Component.h"

namespace Varko::Framework::Inventory {

/// Counts the driven view (on the same object) from the amount it shows to a target amount of
/// the same item type: `sequenceLength` steps over `duration` seconds, the last one the target.
class ItemOrBonusCounterView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemOrBonusCounterView)

    ItemOrBonusCounterView() = default;
    ItemOrBonusCounterView(const ItemOrBonusCounterView&) = default;

    [[nodiscard]] ItemOrBonusPtr ItemOrBonus() const;
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] const std::vector<ItemOrBonusPtr>& Steps() const { return itemOrBonusSequence; }

    /// Held once per key.
    void SubscribeStop(const void* key, std::function<void(ItemOrBonusCounterView&)> handler);
    void UnsubscribeStop(const void* key);

    /// Starts a count to `target`; false (and a running count goes on) unless the shown value and
    /// the target are non-empty units of the same packed type.
    bool SetTarget(const ItemOrBonusPtr& target);
    /// One counting step with the frame's delta time (the update hook runs it while counting).
    void Step();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<ItemOrBonusView> itemOrBonusView;
    float duration = 0.2F;
    /// Steps of one count; fewer than 2 shows the target at the first step.
    std::int32_t sequenceLength = 10;

protected:
    void Update() override;

private:
    void Show(const ItemOrBonusPtr& step);

    std::vector<ItemOrBonusPtr> itemOrBonusSequence;
    std::int32_t currentIndex = 0;
    float ratioSpeed = 0;
    float ratio = 0;
    bool isPlaying = false;
    KeyedEvent<ItemOrBonusCounterView&> stopEvent;
};

}  // namespace Varko::Framework::Inventory
