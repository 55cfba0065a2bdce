#pragma once
// Places carriers of named types in a flying layer, finds the HUD target of a reward by tag, and
// pools the carriers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/items/ItemOrBonusView.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Varko::Framework::Bundles {
class TemplateContainer;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusCarrier;

/// Makes carriers from `carrierTemplates` by carrier type name and parks finished ones in a pool
/// per type; a carrier enters its pool once per delivery and carries no subscription of a
/// finished delivery into the next one. Positions of objects are their world positions reduced to
/// x and y; the flying layer's local space is `container`'s (the delivery's own object when unset).
class ItemOrBonusDelivery : public Engine::Component {
public:
    ENGINE_CLONEABLE(ItemOrBonusDelivery)

    using Callback = std::function<void()>;

    static constexpr std::string_view LEVEL_AVATAR_TAG = "Varko/UI/LevelAvatar";
    static constexpr std::string_view ENERGY_BAR_TAG = "Varko/UI/EnergyBar";

    /// From the object's position to the automatic target; none without a target.
    ItemOrBonusCarrier* Deliver(const ItemOrBonusPtr& value, const Engine::GameObject* from, const std::string& carrierType,
                                Callback onMoveStop = {});
    ItemOrBonusCarrier* Deliver(const ItemOrBonusPtr& value, const Engine::GameObject* from, const Engine::GameObject* to,
                                const std::string& carrierType, Callback onMoveStop = {});
    /// From a world point to the automatic target; none without a target.
    ItemOrBonusCarrier* Deliver(const ItemOrBonusPtr& value, float fromX, float fromY, const std::string& carrierType,
                                Callback onMoveStop = {});
    /// Between world points.
    ItemOrBonusCarrier* Deliver(const ItemOrBonusPtr& value, float fromX, float fromY, float toX, float toY,
                                const std::string& carrierType, Callback onMoveStop = {});
    /// Between local points of the flying layer.
    ItemOrBonusCarrier* DeliverRaw(const ItemOrBonusPtr& value, Engine::Vector3 from, Engine::Vector3 to,
                                   const std::string& carrierType, Callback onMoveStop = {});

    /// The HUD object a reward flies to (see the tag table in the source), or none.
    [[nodiscard]] Engine::GameObject* GetAutoTarget(const ItemOrBonusPtr& value) const;
    /// The HUD tag of a reward.
    [[nodiscard]] static std::string_view TargetTag(const BrisenKovald::Server::ItemOrBonus* value);

    ItemOrBonusCarrier* AllocateCarrier(const std::string& carrierType);
    void FreeCarrier(ItemOrBonusCarrier* carrier);

    /// Parked carriers of a type (tests and diagnostics).
    [[nodiscard]] std::size_t PooledCount(const std::string& carrierType) const;

    void OnCloned(const Engine::CloneMap& map) override;

    /// One carrier type only: carriers of `carrierType` from the template at `templatePath`.
    void UseCarrierTemplate(const std::string& carrierType, const std::string& templatePath);
    /// One more row of the carrier table (made when there is none; its copies share it, so a
    /// template adds rows while it is built): carriers of `carrierType` from `templatePath`.
    void AddCarrierTemplate(const std::string& carrierType, const std::string& templatePath);

    Engine::Ref<Engine::GameObject> container;
    std::shared_ptr<Bundles::TemplateContainer> carrierTemplates;
    std::string defaultCarrierType = "Default";
    Engine::Ref<Engine::GameObject> defaultTarget;

private:
    [[nodiscard]] Engine::GameObject& Layer() const;

    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>, std::less<>> carrierPools;
};

}  // namespace Varko::Framework::Inventory
