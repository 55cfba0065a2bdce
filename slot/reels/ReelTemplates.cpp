/*
 * Builds a slot machine and its spin button in code: the game objects, their components and the
 * references between them. AddMachine makes the three reels through MakeDrum, then a button whose
 * animator carries the parameters that RollButton sets. Scenarios supplies the curves that
 * SlotMachine later hands to the reels, and FillSymbolSprites supplies a base picture for each
 * symbol number from 1 to 19. The builders only create and wire; strips, stop positions and event
 * subscribers come from the screen that uses the result.
 */
#include "slot/reels/ReelTemplates.h"

#include <string>

#include "assets/animation/FlagLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "server/protocol/Enums.h"
#include "slot/reels/BanditSlots.h"
#include "slot/reels/Drum.h"
#include "slot/reels/RollButton.h"
#include "slot/reels/SlotMachine.h"

namespace Varko::Bandit {

namespace {

using Engine::GameObject;
namespace Enums = BrisenKovald::Enums;

// Equals the height given to the symbol sprites in FillSymbolSprites, so one symbol fills one
// cell; change the two together.
constexpr float kSlotHeight = 100;

}  // namespace

/// Each reel runs three turns and stops a little after the one on its left.
std::vector<SlotMachineScenario> ReelTemplates::Scenarios() {
    std::vector<SlotMachineScenario> scenarios;
    for (int s = 0; s < 7; ++s) {
        // The weight keeps its default of 1, so the seven scenarios have equal relative chances.
        SlotMachineScenario scenario;
        for (int reel = 0; reel < 3; ++reel) {
            // For s = 0 the reels end at 1.0, 1.25 and 1.5 seconds; for s = 6 each ends 0.3
            // seconds later, at 1.3, 1.55 and 1.8.
            const float end = 1.0F + 0.25F * static_cast<float>(reel) + 0.05F * static_cast<float>(s);
            // The curve passes its goal by a tenth of a turn at 80% of the time and then comes
            // back. With end = 1.0 it reaches 3.1 turns at 0.8 seconds and settles on 3.0 at 1.0.
            scenario.curves.push_back(Engine::AnimationCurve::Linear({{0, 0}, {end * 0.8F, 3.1F}, {end, 3.0F}}));
        }
        scenarios.push_back(std::move(scenario));
    }
    return scenarios;
}

namespace {

Drum* MakeDrum(GameObject& parent, int index) {
    GameObject* object = GameObject::Create("Drum" + std::to_string(index + 1), &parent);
    // Indices 0, 1 and 2 land at x = -220, 0 and 220, which centres the row on the parent.
    object->GetTransform().localPosition = {static_cast<float>(index - 1) * 220.0F, 0, 0};
    GameObject* eye = GameObject::Create("Camera", object);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    GameObject* view = GameObject::Create("Mesh", object);
    view->GetTransform().localScale = {200, 300, 1};
    auto* mesh = view->AddComponent<Engine::MeshRenderer>();
    GameObject* scrolled = GameObject::Create("Strip", object);
    GameObject* cell = GameObject::Create("Cell", object);
    auto* sprite = cell->AddComponent<Engine::SpriteRenderer>();
    // The cell is only the pattern handed to the reel as slotPref, so it is switched off and does
    // not show as a symbol itself.
    cell->SetActive(false);
    auto* drum = object->AddComponent<Drum>();
    drum->slotPref = sprite;
    drum->scrolledObject = scrolled;
    drum->camera = camera;
    drum->mesh = mesh;
    // Rises in a straight line, so an input of 1 gives 0.5.
    drum->blurPower = Engine::AnimationCurve::Linear({{0, 0}, {2, 1}});
    return drum;
}

}  // namespace

ReelTemplates::Machine ReelTemplates::AddMachine(GameObject& screen) {
    GameObject* machineObject = GameObject::Create("SlotMachine", &screen);
    auto* machine = machineObject->AddComponent<SlotMachine>();
    machine->slotHeight = kSlotHeight;
    // The order of creation matters: a reel's place in this list also picks its curve, its stop
    // position and its stop sound.
    for (int i = 0; i < 3; ++i) machine->drums.emplace_back(MakeDrum(*machineObject, i));

    GameObject* buttonObject = GameObject::Create("ButtonRoll", &screen);
    buttonObject->AddComponent<Engine::RectTransform>();
    // RollButton::Awake looks for the Button on its own object, so both components have to sit on
    // this one.
    buttonObject->AddComponent<Engine::Button>();
    auto* roll = buttonObject->AddComponent<RollButton>();
    auto* rollAnimator = buttonObject->AddComponent<Engine::Animator>();
    auto rollController = Engine::AnimatorController::Create("ButtonRoll");
    // The two parameter names must match the strings in RollButton::UpdateAnim.
    rollController->AddParameter("IsDown", Engine::AnimatorControllerParameterType::Bool);
    rollController->AddParameter("LongPress", Engine::AnimatorControllerParameterType::Bool);
    rollController->AddLayer("Base").AddState("Idle");
    Framework::Animation::AddFlagLayers(*rollController);  // the press and the long press
    rollAnimator->SetRuntimeAnimatorController(rollController);
    // RollButton does not search for its animator or particles. Left unset, they are skipped
    // without a message and a press shows nothing.
    roll->animator = rollAnimator;
    roll->particles = buttonObject->AddComponent<Engine::ParticleSystem>();
    GameObject* label = GameObject::Create("Caption", buttonObject);
    label->AddComponent<Engine::RectTransform>();
    label->AddComponent<Engine::TextLabel>()->SetText("Spin");
    return {machine, roll};
}

void ReelTemplates::FillSymbolSprites(BanditSlots& slots) {
    // Zero gets no sprite, and a symbol numbered above 19 needs a higher bound here. The entries
    // are appended, so a second call on the same table would double them.
    for (int value = 1; value <= 19; ++value) {
        const auto symbol = static_cast<Enums::BanditSlot>(value);
        slots.baseSlotSprites.push_back({symbol, Engine::Sprite::Create(Enums::ToString(symbol), 100, 100)});
    }
}

}  // namespace Varko::Bandit
