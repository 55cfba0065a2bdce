/*
 * Assembles the parrot window under a given root and wires its references by hand: the window
 * holds a list of parrot templates, and each parrot holds its body, skeleton, spawn point and
 * reward effect. The parrot and the effect are only patterns; the window and the view clone them
 * at run time.
 */
#include "minigames/parrot/templates/ParrotTemplates.h"

#include <memory>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/parrot/view/ParrotMinigame.h"
#include "minigames/parrot/view/ParrotScoresEffect.h"
#include "minigames/parrot/view/ParrotView.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/PopUp.h"
#include "widgets/items/ItemOrBonusView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Parrot::Templates {

using Engine::GameObject;

namespace {

constexpr int kWindowSortingOrder = 400;

GameObject& Child(GameObject& parent, const char* name, Engine::Vector2 size = {}) {
    return Core::TemplateParts::Rect(parent, name, size);
}

// Built once on the first call; later calls return the same shared data.
std::shared_ptr<Engine::SkeletonData> ParrotSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("Parrot");
        // The names must match those the view plays, because a name not found here counts as
        // having no length. Durations are in seconds.
        built->AddAnimation("appear", 0.3F);
        built->AddAnimation("idle", 1.0F);
        built->AddAnimation("disappear", 0.3F);
        built->AddAnimation("hit", 0.4F);
        return built;
    }();
    return data;
}

}  // namespace

void ParrotTemplates::BuildWindow(GameObject& root) {
    root.AddComponent<Engine::RectTransform>()->SetSizeDelta({1280, 720});
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kWindowSortingOrder);
    root.AddComponent<Core::PopUp>();
    auto* window = root.AddComponent<ParrotMinigame>();
    GameObject& content = Child(root, "Content", {1280, 720});
    window->content = &content;

    GameObject& object = Child(content, "ParrotTemplate");
    auto* parrot = object.AddComponent<ParrotView>();
    parrot->content = &content;
    GameObject& body = Child(object, "Parrot", {120, 120});
    body.AddComponent<Engine::Button>();
    // The view is looked up from the clicked object at click time, so the button of a cloned
    // parrot reaches its own view and not the template's.
    body.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* view = self.GetComponentInParent<ParrotView>()) view->Click();
    });
    parrot->parrot = &body;
    auto* skeleton = Child(body, "Skeleton").AddComponent<Engine::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset(ParrotSkeleton());
    parrot->parrotAnimation = skeleton;
    parrot->hit = {"hit"};
    parrot->fxSpawnPoint = &Child(object, "FxSpawnPoint");
    // ShowReward adds this offset to the parrot's position, so the reward appears 80 units above
    // it.
    parrot->fxSpawnPoint->GetTransform().localPosition = {0, 80, 0};
    GameObject& effect = Child(object, "ScoresEffect");
    auto* scores = effect.AddComponent<ParrotScoresEffect>();
    scores->itemOrBonus = Child(effect, "Reward").AddComponent<Framework::Inventory::ItemOrBonusView>();
    // The pattern stays inactive; ShowReward activates the copy it makes.
    effect.SetActive(false);
    parrot->scoresEffectTemplate = scores;
    ParrotView::ParrotTransform standing;
    standing.scale = {1, 1, 1};
    // In a 1280 by 720 area the start lies between the origin and (1024, 576).
    standing.maxPosition = {0.8F, 0.8F};
    // Copied from `standing`, so scale and start range are the same and only the flight values
    // differ.
    ParrotView::ParrotTransform flying = standing;
    flying.fly = true;
    flying.minTargetPosition = {0.2F, 0.5F};
    flying.maxTargetPosition = {1.0F, 0.9F};
    // Adds one body width to the range: with a body 120 wide, a target factor of 1.0 gives x =
    // (1280 + 120) * 1.0 = 1400, past the area's edge.
    flying.targetOffset = {1, 0};
    parrot->parrotTransforms = {standing, flying};
    window->parrots.emplace_back(parrot);
}

}  // namespace Varko::Parrot::Templates
