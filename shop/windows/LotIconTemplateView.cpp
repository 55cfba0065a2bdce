/*
 * Keeps one factory-made icon instance in step with an icon id. Setting an id just raises a flag,
 * and the next update swaps the instance, so several changes before that update cost one swap. The
 * instance's sprites and particle systems are also entered in the effect group found among the
 * parents, and taken out again at the swap.
 */
#include "shop/windows/LotIconTemplateView.h"

#include "assets/effects/EffectGroup.h"
#include "assets/utils/ObjectFactory.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/scene/GameObject.h"

namespace Varko::Shop::View {

// `iconObject` is left out on purpose, so two views never hold the same instance. The raised flag
// makes the copy take its own at its first update.
LotIconTemplateView::LotIconTemplateView(const LotIconTemplateView& other)
    : Component(other), iconFactory(other.iconFactory), dynamicSortingOrder(other.dynamicSortingOrder),
      iconId(other.iconId), invalidState(true) {}

void LotIconTemplateView::OnCloned(const Engine::CloneMap& map) {
    iconFactory = map.Map(iconFactory);
    dynamicSortingOrder = map.Map(dynamicSortingOrder);
}

void LotIconTemplateView::SetIconId(const std::string& value) {
    if (value == iconId) return;
    iconId = value;
    invalidState = true;
}

void LotIconTemplateView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    Redraw();
}

void LotIconTemplateView::Redraw() {
    Util::ObjectFactory* factory = iconFactory.Get();
    if (factory == nullptr) return;
    // Looked up at each redraw, so the group found is the one above the view at that moment.
    auto* group = GetGameObject().GetComponentInParent<Util::EffectGroup>();
    if (Engine::GameObject* shown = iconObject.Get()) {
        factory->FreeObject(shown);
        if (group != nullptr) {
            group->RemoveSprites(*shown);
            group->RemoveParticleSystems(*shown);
        }
    }
    // Cleared before the new instance is requested: with an empty id or a failed allocation the
    // view then holds nothing, not the instance it has just given back.
    iconObject = nullptr;
    Engine::GameObject* instance = iconId.empty() ? nullptr : factory->AllocateObject(iconId);
    if (instance == nullptr) return;
    iconObject = instance;
    if (Util::DynamicSortingOrder* sorting = dynamicSortingOrder.Get()) sorting->RebaseSortingOrder(instance);
    if (group != nullptr) {
        group->AddSprites(*instance);
        group->AddParticleSystems(*instance);
    }
}

}  // namespace Varko::Shop::View
