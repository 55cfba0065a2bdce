#pragma once
// The view of one reward: an item sub-view or a bonus sub-view taken from templates by type and
// pooled per type.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "widgets/KeyedEvent.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Framework::Inventory {

class BonusTemplateListAsset;
class BonusView;
class ItemTemplateListAsset;
class ItemUnitView;

/// A shown reward. Views compare the values they are given by identity: giving the same object
/// again changes nothing, an equal copy repaints.
using ItemOrBonusPtr = std::shared_ptr<const BrisenKovald::Server::ItemOrBonus>;

/// Shows one `ItemOrBonus` through at most one item and one bonus sub-view. With template lists
/// the sub-views follow the shown type: a sub-view of another type is parked (inactive, under the
/// container) in the pool of its type and reused when that type returns. Without a template list
/// a fixed sub-view placed in the scene shows every value of its kind.
class ItemOrBonusView : public GameBehaviour {
public:
    ENGINE_CLONEABLE(ItemOrBonusView)

    ItemOrBonusView() = default;
    ItemOrBonusView(const ItemOrBonusView&) = default;

    [[nodiscard]] const ItemOrBonusPtr& ItemOrBonus() const { return itemOrBonus; }
    /// A different object marks the view invalid and repaints it at once.
    void SetItemOrBonus(ItemOrBonusPtr value);

    [[nodiscard]] std::optional<BrisenKovald::Server::ItemUnit> Item() const;
    [[nodiscard]] std::optional<BrisenKovald::Server::BonusDesc> Bonus() const;
    [[nodiscard]] BrisenKovald::Enums::ItemType ItemType() const;
    [[nodiscard]] std::optional<std::int32_t> TypeSubIndex() const;
    [[nodiscard]] BrisenKovald::Enums::BonusType BonusType() const;
    [[nodiscard]] std::int32_t ItemPackedType() const;

    /// The bonus sub-view's duration, else the item sub-view's count, else 0.
    [[nodiscard]] std::int64_t Count() const;
    /// Writes the bonus sub-view's duration (seconds) or else the item sub-view's count; the
    /// sub-view repaints on its next frame.
    void SetCount(std::int64_t value);

    /// The parent of the sub-views (the view's own object when unset).
    [[nodiscard]] Engine::GameObject* Container() const;
    /// The item sub-view's icon, else the bonus sub-view's, else none.
    [[nodiscard]] Engine::GameObject* IconTransformOrNull() const;
    [[nodiscard]] ItemUnitView* ItemUnitViewOrNull() const;
    [[nodiscard]] BonusView* BonusViewOrNull() const;

    /// Repaints when invalid; the update hook calls it every frame.
    virtual void UpdateState();
    void Invalidate() { invalidState = true; }
    /// Raised after every repaint with the shown value.
    Engine::Event<const ItemOrBonusPtr&>& stateUpdated() { return stateUpdatedEvent; }
    void AttachObject(Engine::GameObject* sceneObject) { (void)sceneObject; }

    void OnCloned(const Engine::CloneMap& map) override;

    std::shared_ptr<ItemTemplateListAsset> itemTemplates;
    std::shared_ptr<BonusTemplateListAsset> bonusTemplates;
    Engine::Ref<Engine::GameObject> container;
    bool showSign = false;
    /// The current sub-views; set in the scene for a view with fixed sub-views.
    Engine::Ref<ItemUnitView> itemUnitView;
    Engine::Ref<BonusView> bonusView;

protected:
    void Update() override;
    virtual void OnUpdateState();

private:
    using Pool = std::vector<Engine::Ref<Engine::GameObject>>;

    ItemUnitView* AllocateItemObject(std::int32_t packedType);
    void FreeItemObject(ItemUnitView* view);
    BonusView* AllocateBonusObject(BrisenKovald::Enums::BonusType bonusType);
    void FreeBonusObject(BonusView* view);
    template <typename View>
    View* PopPooled(Pool& pool);

    ItemOrBonusPtr itemOrBonus;
    bool invalidState = false;
    std::map<std::int32_t, Pool> itemPools;
    std::map<BrisenKovald::Enums::BonusType, Pool> bonusPools;
    UncopiedEvent<const ItemOrBonusPtr&> stateUpdatedEvent;
};

}  // namespace Varko::Framework::Inventory
