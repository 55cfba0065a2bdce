/*
 * Flies a reward across a layer as a carrier object and recycles that object afterwards. The
 * Deliver overloads narrow to one path: objects and automatic targets become world points, world
 * points become layer-local points, and DeliverRaw takes a carrier, subscribes to it and starts
 * it. AllocateCarrier prefers a parked carrier to a new copy of the template, and FreeCarrier, run
 * by the completion event, parks it again. Both meet in carrierPools, keyed by carrier type.
 */
#include "widgets/delivery/ItemOrBonusDelivery.h"

#include "widgets/effects/RewardPlaces.h"

#include "assets/bundles/TemplateContainer.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/PlaceOfDelivery.h"
#include "widgets/delivery/TransformSpace.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::Framework::Inventory {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;

namespace {

// Drops z, so that objects at different depths give points in one plane.
Engine::Vector3 WorldXY(const Engine::GameObject& object) {
    const Engine::Vector3 world = TransformSpace::WorldPosition(object);
    return {world.x, world.y, 0};
}

}  // namespace

// Points the layer and the fallback target at what the clone map gives for the copy. The pools are
// emptied because they refer to carriers parked by the source delivery; if both kept them, one
// carrier could be handed out twice.
void ItemOrBonusDelivery::OnCloned(const Engine::CloneMap& map) {
    container = map.Map(container);
    defaultTarget = map.Map(defaultTarget);
    carrierPools.clear();
}

Engine::GameObject& ItemOrBonusDelivery::Layer() const {
    if (auto* layer = container.Get()) return *layer;
    return GetGameObject();
}

ItemOrBonusCarrier* ItemOrBonusDelivery::Deliver(const ItemOrBonusPtr& value, const Engine::GameObject* from,
                                                 const std::string& carrierType, Callback onMoveStop) {
    return Deliver(value, from, GetAutoTarget(value), carrierType, std::move(onMoveStop));
}

ItemOrBonusCarrier* ItemOrBonusDelivery::Deliver(const ItemOrBonusPtr& value, const Engine::GameObject* from,
                                                 const Engine::GameObject* to, const std::string& carrierType,
                                                 Callback onMoveStop) {
    // Checked before a carrier is taken; a failed automatic target lookup in the overload above
    // ends here too.
    if (from == nullptr || to == nullptr) return nullptr;
    const Engine::Vector3 start = WorldXY(*from);
    const Engine::Vector3 end = WorldXY(*to);
    return Deliver(value, start.x, start.y, end.x, end.y, carrierType, std::move(onMoveStop));
}

ItemOrBonusCarrier* ItemOrBonusDelivery::Deliver(const ItemOrBonusPtr& value, float fromX, float fromY,
                                                 const std::string& carrierType, Callback onMoveStop) {
    const Engine::GameObject* target = GetAutoTarget(value);
    if (target == nullptr) return nullptr;
    const Engine::Vector3 end = WorldXY(*target);
    return Deliver(value, fromX, fromY, end.x, end.y, carrierType, std::move(onMoveStop));
}

ItemOrBonusCarrier* ItemOrBonusDelivery::Deliver(const ItemOrBonusPtr& value, float fromX, float fromY, float toX,
                                                 float toY, const std::string& carrierType, Callback onMoveStop) {
    Engine::GameObject& layer = Layer();
    Engine::Vector3 from = TransformSpace::InverseTransformPoint(layer, {fromX, fromY, 0});
    Engine::Vector3 to = TransformSpace::InverseTransformPoint(layer, {toX, toY, 0});
    // The conversion can bring z back: under an unrotated, unscaled layer at z = 5, world z 0
    // becomes local z -5. Zeroing it keeps the flight in the layer's plane.
    from.z = 0;
    to.z = 0;
    return DeliverRaw(value, from, to, carrierType, std::move(onMoveStop));
}

ItemOrBonusCarrier* ItemOrBonusDelivery::DeliverRaw(const ItemOrBonusPtr& value, Engine::Vector3 from,
                                                    Engine::Vector3 to, const std::string& carrierType,
                                                    Callback onMoveStop) {
    if (!value) return nullptr;
    const std::string& type = carrierType.empty() ? defaultCarrierType : carrierType;
    ItemOrBonusCarrier* carrier = AllocateCarrier(type);
    if (carrier == nullptr) return nullptr;
    // Subscribed before the flight starts, so a carrier that completes at once still returns.
    Engine::Ref<ItemOrBonusDelivery> self(this);
    Engine::Ref<ItemOrBonusCarrier> carrierRef(carrier);
    // Both captures read null once their object is gone: without the delivery nothing is parked,
    // and without the carrier FreeCarrier gets null, logs and returns.
    carrier->CompleteEvent().Subscribe(this, [self, carrierRef] {
        if (auto* delivery = self.Get()) delivery->FreeCarrier(carrierRef.Get());
    });
    if (onMoveStop) carrier->StopMoveEvent().Subscribe(this, std::move(onMoveStop));
    // A carrier that refuses the flight is parked here, so it does not stay active in the layer.
    if (!carrier->Deliver(value, from, to)) {
        FreeCarrier(carrier);
        return nullptr;
    }
    return carrier;
}

std::string_view ItemOrBonusDelivery::TargetTag(const BrisenKovald::Server::ItemOrBonus* value) {
    return Effects::RewardPlaces::TargetTag(value);
}

// Tries the reward's own tag, then the energy bar for energy items or the level avatar for the
// rest, and last defaultTarget. An energy item with neither its own target nor an energy bar in
// the scene goes to the level avatar. In the fallback a null value counts as not energy.
Engine::GameObject* ItemOrBonusDelivery::GetAutoTarget(const ItemOrBonusPtr& value) const {
    Engine::GameObject* found = Engine::GameObject::FindWithTag(TargetTag(value.get()));
    if (found == nullptr) {
        const bool energy = value && value->IsItem() && value->ItemType() == ItemType::energy;
        found = Engine::GameObject::FindWithTag(energy ? ENERGY_BAR_TAG : LEVEL_AVATAR_TAG);
        if (found == nullptr) found = Engine::GameObject::FindWithTag(LEVEL_AVATAR_TAG);
    }
    if (found != nullptr) {
        if (auto* marker = found->GetComponentInChildren<PlaceOfDelivery>(true)) {
            // A hidden landing point means the bar is not on screen: fly to the level avatar.
            found = marker->IsActiveAndEnabled() ? &marker->GetGameObject()
                                                 : Engine::GameObject::FindWithTag(LEVEL_AVATAR_TAG);
        }
    }
    if (found == nullptr) found = defaultTarget.Get();
    return found;
}

// Starts a new table instead of clearing the current one, so deliveries sharing the old table keep
// their rows.
void ItemOrBonusDelivery::UseCarrierTemplate(const std::string& carrierType, const std::string& templatePath) {
    carrierTemplates = std::make_shared<Bundles::TemplateContainer>();
    AddCarrierTemplate(carrierType, templatePath);
}

void ItemOrBonusDelivery::AddCarrierTemplate(const std::string& carrierType, const std::string& templatePath) {
    if (!carrierTemplates) carrierTemplates = std::make_shared<Bundles::TemplateContainer>();
    auto row = std::make_shared<Bundles::TemplateData>();
    row->id = carrierType;
    row->templatePath = templatePath;
    carrierTemplates->items.push_back(std::move(row));
}

// Takes the most recently parked carrier first and copies the template only when the pool yields
// none. With two parked references, the last one to a destroyed object, the first pass drops that
// one and the second returns the other.
ItemOrBonusCarrier* ItemOrBonusDelivery::AllocateCarrier(const std::string& carrierType) {
    Engine::GameObject& layer = Layer();
    if (auto it = carrierPools.find(carrierType); it != carrierPools.end()) {
        auto& pool = it->second;
        while (!pool.empty()) {
            Engine::GameObject* parked = pool.back().Get();
            pool.pop_back();
            if (parked == nullptr) continue;
            auto* carrier = parked->GetComponent<ItemOrBonusCarrier>();
            if (carrier == nullptr) {
                Engine::Object::Destroy(parked);
                continue;
            }
            parked->SetParent(&layer);
            carrier->Expose();
            parked->SetActive(true);
            return carrier;
        }
    }
    Bundles::TemplateData* row = carrierTemplates ? carrierTemplates->FindItem(carrierType) : nullptr;
    Engine::GameObject* found = row != nullptr ? row->Template() : nullptr;
    if (found == nullptr) {
        Engine::Log::ErrorF("[ItemOrBonusDelivery] [AllocateItemObject] No carrier template. CarrierType=\"{0}\" ",
                            carrierType);
        return nullptr;
    }
    // Tested on the template first, so an unusable one is rejected before a copy enters the layer.
    if (found->GetComponent<ItemOrBonusCarrier>() == nullptr) {
        Engine::Log::ErrorF(
            "[ItemOrBonusDelivery] [AllocateItemObject] Template does not contain ItemOrBonusCarrier component. "
            "CarrierType=\"{0}\" ",
            carrierType);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*found, &layer);
    if (copy == nullptr) return nullptr;
    // The name is the pool key that FreeCarrier reads, so a carrier renamed in flight would be
    // parked under another type.
    copy->SetName(carrierType);
    auto* carrier = copy->GetComponent<ItemOrBonusCarrier>();
    if (carrier == nullptr) {
        Engine::Log::ErrorF(
            "[ItemOrBonusDelivery] [AllocateItemObject] Item Object does not contain ItemOrBonusCarrier component. "
            "CarrierType=\"{0}\" ",
            carrierType);
        Engine::Object::Destroy(copy);
    }
    return carrier;
}

void ItemOrBonusDelivery::FreeCarrier(ItemOrBonusCarrier* carrier) {
    if (carrier == nullptr) {
        Engine::Log::Error("[ItemOrBonusDelivery] [FreeCarrierObject] Item object does not contain ItemUnitView component");
        return;
    }
    carrier->Dispose();
    Engine::GameObject& object = carrier->GetGameObject();
    // The first return of a type creates its pool. The parked object stays in the scene, inactive;
    // if it is destroyed there, its reference reads null and AllocateCarrier skips it.
    carrierPools[object.Name()].emplace_back(&object);
    object.SetActive(false);
}

// Counts references, including those whose object has since been destroyed. Using find means that
// asking about an unknown type adds no empty pool.
std::size_t ItemOrBonusDelivery::PooledCount(const std::string& carrierType) const {
    const auto it = carrierPools.find(carrierType);
    return it == carrierPools.end() ? 0 : it->second.size();
}

}  // namespace Varko::Framework::Inventory
