/*
 * Assembles small object trees, with their components and animator controllers, entirely in code.
 * Child is the base step, which passes placement on to the core template parts; RewardView stacks
 * several such children and links the views to each other, and can take the controller that
 * Controller builds. The objects hang under the parent given by the caller.
 */
#include "slot/templates/TemplateParts.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Bandit {

Engine::GameObject& TemplateParts::Child(Engine::GameObject& parent, const char* name, Engine::Vector2 at) {
    return Core::TemplateParts::At(parent, name, at);
}

std::shared_ptr<Engine::AnimatorController> TemplateParts::Controller(const char* name,
                                                                      std::initializer_list<const char*> bools,
                                                                      std::initializer_list<const char*> triggers,
                                                                      std::initializer_list<const char*> states) {
    // Parameters and states are all that is added: no transitions between the states are set up
    // here. All states share the single layer "Base".
    auto controller = Engine::AnimatorController::Create(name);
    for (const char* parameter : bools) controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Bool);
    for (const char* parameter : triggers) controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    for (const char* state : states) layer.AddState(state);
    return controller;
}

Framework::Inventory::ItemOrBonusView* TemplateParts::RewardView(Engine::GameObject& parent, const char* name,
                                                                 std::shared_ptr<Engine::AnimatorController> controller) {
    Engine::GameObject& object = Child(parent, name);
    // Without a controller the object gets no Animator component at all, rather than an empty one.
    if (controller) object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(std::move(controller));
    auto* view = object.AddComponent<Framework::Inventory::ItemOrBonusView>();
    Engine::GameObject& item = Child(object, "Item");
    auto* unit = item.AddComponent<Framework::Inventory::ItemUnitView>();
    // Unlike the count label, the image is not linked to the unit here, so it is reached through
    // its place and name in the tree.
    Child(item, "Icon").AddComponent<Engine::Image>();
    unit->countText = Child(item, "Count").AddComponent<Engine::RichTextLabel>();
    unit->alwaysShowQuantity = true;
    unit->maxNumberOfDigits = 9;
    view->itemUnitView = unit;
    view->container = &item;
    return view;
}

}  // namespace Varko::Bandit
