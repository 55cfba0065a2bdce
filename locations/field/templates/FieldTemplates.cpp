/*
 * Builds the field, building and effect templates in code and registers them by path.
 * `RegisterAll` registers the effects first, then the building views, and last the field, whose
 * builder looks the effects up by path and lays out the numbered places and the safe places. All
 * building views share one animator controller, whose hide state leads to a state that switches
 * the building off.
 */
#include "locations/field/templates/FieldTemplates.h"

#include <memory>

#include "assets/animation/FlagLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "locations/field/Decor.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldFx.h"
#include "locations/field/FieldItemPawn.h"
#include "locations/field/FieldItemPlace.h"
#include "locations/field/FieldSafePlace.h"

namespace Varko::Locations {

namespace {

// World units between neighbours on a row, used for the building places as well as the safe
// places.
constexpr float kPlaceSpacing = 120.0F;

/// Seconds of a building's hide animation: it ends before the replaced building is destroyed.
constexpr float kPawnHideSeconds = FieldController::PAWN_DESTROY_DELAY * 0.75F;

/// State enter takes the animator's building off the field: neither drawn nor tapped in the
/// moments before the replaced building is destroyed, while its successor appears in its slot.
class PawnGoneOnEnter : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(PawnGoneOnEnter)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.GetGameObject().SetActive(false);
    }
};

/// "Idle" by default; "Appear" and "Hide" from any state on their triggers; the hide animation
/// ends with the building gone.
std::shared_ptr<Engine::AnimatorController> PawnController() {
    // Built on the first call and then shared by each building template, so a change to its states
    // or parameters reaches all buildings.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("FieldItemPawn");
        built->AddParameter(FieldItemPawn::TRIGGER_APPEAR, Engine::AnimatorControllerParameterType::Trigger);
        built->AddParameter(FieldItemPawn::TRIGGER_HIDE, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle");
        layer.AddState("Appear");
        // The transition has no condition, just an exit time, so the building goes on to "Gone" by
        // itself when the clip ends. The clip lasts three quarters of the destroy delay, which
        // leaves the last quarter for the switched-off state.
        layer.AddState("Hide", Engine::AnimationClip::Create("PawnHide", kPawnHideSeconds)).AddTransition("Gone").hasExitTime = true;
        layer.AddState("Gone").AddBehaviour<PawnGoneOnEnter>();
        // Starting from any state means that a trigger works whatever the building is playing, so
        // a building can be told to hide while it is still appearing.
        layer.AddAnyStateTransition("Appear").When(Engine::AnimatorConditionMode::If, FieldItemPawn::TRIGGER_APPEAR);
        layer.AddAnyStateTransition("Hide").When(Engine::AnimatorConditionMode::If, FieldItemPawn::TRIGGER_HIDE);
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

void OneShotEffect(Engine::GameObject& root) {
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    // `FieldFx` removes a one-shot effect after this duration, so it sets the effect's lifetime
    // too. Looping is off so that the effect plays once within it.
    particles->Main().duration = FieldTemplates::EFFECT_SECONDS;
    particles->Main().loop = false;
}

void Pawn(Engine::GameObject& root, int level, bool damaged) {
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(PawnController());
    root.AddComponent<Engine::SpriteRenderer>();
    auto* pawn = root.AddComponent<FieldItemPawn>();
    pawn->Level = level;
    pawn->IsDamaged = damaged;
    for (int i = 0; i < FieldTemplates::DECORATIONS; ++i) {
        Engine::GameObject* decoration = Engine::GameObject::Create("Decor" + std::to_string(i), &root);
        decoration->GetTransform().localPosition = {0, 30.0F * static_cast<float>(i + 1), 0};
        decoration->AddComponent<Engine::SpriteRenderer>();
        // One bit for each decoration: decoration 0 gets mask 1 and decoration 1 gets mask 2, at
        // heights 30 and 60. They start inactive, so a fresh view shows none until its mask is
        // applied.
        decoration->AddComponent<Decor>()->groupIncludeMask = 1 << i;
        decoration->SetActive(false);
    }
}

}  // namespace

// Slot 3 at level 0, damaged, gives a name ending in "Pawn_3_0_Damaged.prefab". The location
// configurations refer to these paths, so a change of the format must be made there too.
std::string FieldTemplates::PawnPath(int position, int level, bool damaged) {
    return "Assets/Varko/Locations/Templates/Pawns/Pawn_" + std::to_string(position) + "_" + std::to_string(level) +
           (damaged ? "_Damaged" : "") + ".prefab";
}

void FieldTemplates::RegisterAll() {
    Engine::Templates::Register(UPGRADE_FX, OneShotEffect);
    Engine::Templates::Register(DECOR_FX, OneShotEffect);
    // These get a path but no builder, so the field's lookups below have something registered to
    // ask for.
    for (const char* path : {SCORES_FX, SCORES_DECOR_FX, GIFT_FX1, GIFT_FX2}) Engine::Templates::Register(path, nullptr);
    // Six slots, six levels and two damage states make 72 templates. The slot goes into the path
    // alone; views of the same level and state are built alike.
    for (int position = 1; position <= PLACES; ++position) {
        for (int level = 0; level < LEVELS; ++level) {
            for (const bool damaged : {false, true}) {
                Engine::Templates::Register(PawnPath(position, level, damaged),
                                            [level, damaged](Engine::GameObject& root) { Pawn(root, level, damaged); });
            }
        }
    }
    Engine::Templates::Register(FIELD, [](Engine::GameObject& root) {
        auto* fx = root.AddComponent<FieldFx>();
        // The effect paths are registered above, before the field, so these lookups can find them
        // whenever the builder runs.
        fx->FeldItemUpgradeFx = Engine::Templates::Find(UPGRADE_FX);
        fx->DecorUpgradeFx = Engine::Templates::Find(DECOR_FX);
        fx->TournamentScoresFx = Engine::Templates::Find(SCORES_FX);
        fx->TournamentScoresDecorFx = Engine::Templates::Find(SCORES_DECOR_FX);
        fx->TournamentScoresGiftFx1 = Engine::Templates::Find(GIFT_FX1);
        fx->TournamentScoresGiftFx2 = Engine::Templates::Find(GIFT_FX2);
        root.AddComponent<FieldController>();
        for (int position = 1; position <= PLACES; ++position) {
            Engine::GameObject* place = Engine::GameObject::Create("Place" + std::to_string(position), &root);
            // Slot numbers start at 1 but the row starts at x = 0: slot 1 is at 0, slot 3 at 240
            // and slot 6 at 600.
            place->GetTransform().localPosition = {kPlaceSpacing * static_cast<float>(position - 1), 0, 0};
            place->AddComponent<FieldItemPlace>()->position = FieldItemPosition{position};
        }
        for (int safe = 0; safe < SAFE_PLACES; ++safe) {
            Engine::GameObject* place = Engine::GameObject::Create("SafePlace" + std::to_string(safe), &root);
            // The safes stand in a row of their own 150 units below the buildings, from x = 0 to x
            // = 360.
            place->GetTransform().localPosition = {kPlaceSpacing * static_cast<float>(safe), -150, 0};
            place->AddComponent<FieldSafePlace>();
        }
    });
}

}  // namespace Varko::Locations
