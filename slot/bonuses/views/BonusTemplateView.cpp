/*
 * Shows the widget that matches a bonus's type by instantiating a template looked up under the
 * type's name. SetBonusAspect only records the bonus and marks the view stale; UpdateState then
 * rebuilds once, however many bindings came before it.
 */
#include "slot/bonuses/views/BonusTemplateView.h"

#include <string>

#include "assets/bundles/TemplateContainer.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "slot/bonuses/BonusAspectBase.h"
#include "slot/bonuses/views/BonusView.h"

namespace Varko::Bonuses {

BonusTemplateView::BonusTemplateView(const BonusTemplateView& other)
    : Framework::GameBehaviour(other), bonusTemplates(other.bonusTemplates), container(other.container) {}

// Only the container is a scene reference that needs mapping; the template table stays as the copy
// constructor took it.
void BonusTemplateView::OnCloned(const Engine::CloneMap& map) { container = map.Map(container); }

void BonusTemplateView::SetBonusAspect(BonusAspectBase* aspect) {
    if (aspect == bonusAspect) return;
    bonusAspect = aspect;
    invalidState = true;
}

void BonusTemplateView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    Rebuild();
}

void BonusTemplateView::Rebuild() {
    // The old widget goes before the lookup, so a failed lookup leaves the view empty instead of
    // showing the previous bonus.
    if (BonusView* old = bonusView.Get()) Engine::Object::Destroy(&old->GetGameObject());
    bonusView = Engine::Ref<BonusView>();
    const auto type = bonusAspect != nullptr ? bonusAspect->BonusType() : BrisenKovald::Enums::BonusType{};
    const char* name = BrisenKovald::Enums::NameOrNull(type);
    // A type without a name is looked up by its number, so template rows may use either form of
    // id.
    const std::string id = name != nullptr ? std::string(name) : std::to_string(static_cast<int>(type));
    Framework::Bundles::TemplateData* row = bonusTemplates ? bonusTemplates->FindItem(id) : nullptr;
    Engine::GameObject* original = row != nullptr ? row->Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::ErrorF("[BonusTemplateView] No template for bonus type {0}", id);
        return;
    }
    // Without a container the widget becomes a direct child of this object.
    Engine::GameObject* parent = container.Get() != nullptr ? container.Get() : &GetGameObject();
    Engine::GameObject* instance = Engine::Object::Instantiate(*original, parent);
    instance->SetName(id);
    BonusView* view = instance->GetComponent<BonusView>();
    if (view == nullptr) {
        Engine::Log::ErrorF("[BonusTemplateView] The template for bonus type {0} has no bonus view", id);
        // An instance without a bonus view could not be bound, nor found again by the next
        // rebuild, so it is removed at once.
        Engine::Object::Destroy(instance);
        return;
    }
    bonusView = Engine::Ref<BonusView>(view);
    view->SetBonusAspect(bonusAspect);
    view->UpdateState();
}

}  // namespace Varko::Bonuses
