#pragma once
// A list of rewards of any length: one view per entry, copied from a sample view and pooled.

#include <deque>
#include <memory>
#include <vector>

#include "widgets/items/ItemOrBonusView.h"
#include "engine/scene/Component.h"

namespace Varko::Framework::Inventory {

/// A shown list of rewards; missing entries are skipped. Views compare lists by identity.
using ItemOrBonusPack = std::shared_ptr<const std::vector<ItemOrBonusPtr>>;

/// Rebuilds its views at the next state update after `SetPack` gave it another list. It never
/// destroys a view: views it no longer needs are parked (inactive) and the oldest parked one is
/// reused first.
class ItemOrBonusPackView : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemOrBonusPackView)

    ItemOrBonusPackView() = default;
    /// A copy starts with no views of its own.
    ItemOrBonusPackView(const ItemOrBonusPackView& other);

    /// A shown list holding copies of `rewards`, in their order.
    [[nodiscard]] static ItemOrBonusPack MakePack(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);

    [[nodiscard]] const ItemOrBonusPack& Pack() const { return pack; }
    void SetPack(ItemOrBonusPack value);
    [[nodiscard]] std::vector<ItemOrBonusView*> ItemOrBonusViews() const;
    [[nodiscard]] std::size_t PooledCount() const { return pool.size(); }

    /// Rebuilds when invalid; the update hook calls it every frame.
    virtual void UpdateState();
    virtual void OnUpdateState();

    ItemOrBonusView* AllocateView();
    void FreeView(ItemOrBonusView* view);
    void RemoveAllViews();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<ItemOrBonusView> itemSample;

protected:
    void Update() override;

    std::vector<Engine::Ref<ItemOrBonusView>> itemOrBonusViews;
    std::deque<Engine::Ref<Engine::GameObject>> pool;
    ItemOrBonusPack pack;
    bool invalidState = false;
};

}  // namespace Varko::Framework::Inventory
