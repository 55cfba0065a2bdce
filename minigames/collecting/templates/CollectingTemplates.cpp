#include "minigames/collecting/templates/CollectingTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/varkowheel/templates/WheelTemplateParts.h"

namespace Varko::Collecting::Templates {

using Engine::GameObject;
using Bools = VarkoWheel::Templates::WheelTemplateParts;

namespace {

GameObject& Child(GameObject& parent, const std::string& name) { return *GameObject::Create(name, &parent); }

Engine::Ref<Engine::Animator> AnimatorOf(GameObject& object, std::shared_ptr<Engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

Engine::Ref<Engine::ParticleSystem> Effect(GameObject& parent, const char* name) {
    auto* particles = Child(parent, name).AddComponent<Engine::ParticleSystem>();
    particles->Main().playOnAwake = false;
    return particles;
}

}  // namespace

View::BoxesGroupView& CollectingTemplates::BuildField(GameObject& parent) {
    static const auto boxController =
        Bools::Bools({"Forcing", "Visibility", "Closed", "Resource", "Piggy", "Coins", "QuestionMark", "Bonus"});
    static const auto groupController = Bools::Bools({"Rotating", "Visibility"});
    GameObject& field = Child(parent, "Boxes");
    auto* group = field.AddComponent<View::BoxesGroupView>();
    group->animator = AnimatorOf(field, groupController);
    group->rotationEffect = Effect(field, "RotationEffect");
    for (int i = 0; i < 3; ++i) {
        GameObject& object = Child(field, "Box" + std::to_string(i));
        object.GetTransform().localPosition = {BoxSpacing * static_cast<float>(i - 1), 0, 0};
        auto animator = AnimatorOf(object, boxController);
        auto* box = object.AddComponent<View::BoxView>();
        box->animator = animator;
        box->meshRenderer = object.AddComponent<Engine::MeshRenderer>();
        box->meshRenderer->SetSortingOrder(View::BoxView::normalOrderInLayer);
        box->confettiEffect = Effect(object, "Confetti");
        box->coinsEffect = Effect(object, "Coins");
        object.AddComponent<Engine::BoxCollider2D>()->size = {BoxSize, BoxSize, 0};
        group->boxes.emplace_back(box);
    }
    return *group;
}

}  // namespace Varko::Collecting::Templates
