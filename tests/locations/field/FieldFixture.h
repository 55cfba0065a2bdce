/*
 * Builds everything the field renderer needs in code: the constructor registers templates for the
 * effects, the buildings and the field, then fills a config set whose paths name those same
 * building templates. MakeField() instantiates the field and configures it with that set, and has
 * to run before any helper that reads `field`. Tests then feed descriptors made by Desc() to the
 * controller. Results are read back from two sides: Shown() asks the controller's slot, while
 * Effects() and Pawns() count the objects actually under the field.
 */
#pragma once
// A code-built field for the renderer's tests: three places (registered out of order), four safe
// places, the field effects, and building views per slot and level with two decorations each.

#include <memory>
#include <string>

#include "assets/config/FieldItemSetAsset.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/EventTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "locations/field/Decor.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldFx.h"
#include "locations/field/FieldItemPawn.h"
#include "locations/field/FieldItemPlace.h"
#include "locations/field/FieldSafePlace.h"
#include "tests/support/EngineTestFixture.h"
#include "widgets/delivery/TransformSpace.h"

namespace VarkoTest {

using Varko::Locations::Decor;
using Varko::Locations::DecorGroupIncludeMode;
using Varko::Locations::FieldController;
using Varko::Locations::FieldFx;
using Varko::Locations::FieldItemDecorMask;
using Varko::Locations::FieldItemPawn;
using Varko::Locations::FieldItemPawnDesc;
using Varko::Locations::FieldItemPosition;
using Varko::Locations::FieldItemSetAsset;
using Varko::Framework::Inventory::TransformSpace;

class FieldTest : public EngineTest {
protected:
    static constexpr int kPlaces = 3;
    static constexpr int kLevels = 4;  // levels 0 … 3
    // Length of the single run of an upgrade or decoration effect; the systems do not loop.
    static constexpr float kParticleSeconds = 1.5F;
    static constexpr const char* kField = "Test/Field.prefab";
    static constexpr const char* kUpgradeFx = "Test/UpgradeFx.prefab";
    static constexpr const char* kDecorFx = "Test/DecorFx.prefab";
    static constexpr const char* kGiftFx = "Test/GiftFx.prefab";
    static constexpr const char* kScoresFx = "Test/ScoresFx.prefab";

    // The templates and the config set both take their paths from here, so the two cannot drift
    // apart. Position 1, level 2, damaged gives "Test/Pawn_1_2_damaged.prefab".
    static std::string PawnPath(int position, int level, bool damaged) {
        return "Test/Pawn_" + std::to_string(position) + "_" + std::to_string(level) + (damaged ? "_damaged" : "") + ".prefab";
    }

    /// Parameters only: a trigger stays set, so a test sees which ones were fired.
    static std::shared_ptr<Engine::AnimatorController> PawnController() {
        auto controller = std::make_shared<Engine::AnimatorController>("Pawn");
        controller->AddParameter(FieldItemPawn::TRIGGER_APPEAR, Engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter(FieldItemPawn::TRIGGER_HIDE, Engine::AnimatorControllerParameterType::Trigger);
        return controller;
    }

    FieldTest() {
        // Ties tweens to the test's own player, so that stepping the test moves them too; the
        // destructor undoes it.
        Engine::TweenManager::Default().AttachToPlayer(*player);
        // Returns a builder for an effect template. With false it leaves the root empty, which is
        // enough for tests that only count instances by name.
        const auto effect = [](bool particles) {
            // The flag is captured by value because the builder is used after this outer call has
            // returned.
            return [particles](Engine::GameObject& root) {
                if (!particles) return;
                auto* system = root.AddComponent<Engine::ParticleSystem>();
                system->Main().duration = kParticleSeconds;
                system->Main().loop = false;
            };
        };
        // The effects are registered before the field, whose builder looks them up with Find.
        Engine::Templates::Register(kUpgradeFx, effect(true));
        Engine::Templates::Register(kDecorFx, effect(true));
        Engine::Templates::Register(kGiftFx, effect(false));
        Engine::Templates::Register(kScoresFx, effect(false));
        for (int position = 1; position <= kPlaces; ++position) {
            for (int level = 0; level < kLevels; ++level) {
                for (const bool damaged : {false, true}) {
                    // Registers 3 × 4 × 2 = 24 templates with identical content. Only the path
                    // differs, so a test recognises a rebuild by the object and not by its look.
                    Engine::Templates::Register(PawnPath(position, level, damaged), [](Engine::GameObject& root) {
                        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(PawnController());
                        root.AddComponent<Engine::SpriteRenderer>();
                        root.AddComponent<FieldItemPawn>();
                        for (int bit = 0; bit < 2; ++bit) {
                            Engine::GameObject* decoration = Engine::GameObject::Create("Decor" + std::to_string(bit), &root);
                            decoration->GetTransform().localPosition = {0, 5.0F * static_cast<float>(bit + 1), 0};
                            decoration->AddComponent<Engine::SpriteRenderer>();
                            auto* decor = decoration->AddComponent<Decor>();
                            // Decoration 0 answers to mask 0b01 and decoration 1 to 0b10, so a
                            // descriptor with mask 0b11 shows both.
                            decor->groupIncludeMask = 1 << bit;
                            // Decorations start switched off, so one that is visible must have
                            // been switched on by the display.
                            decoration->SetActive(false);
                        }
                    });
                }
            }
        }
        Engine::Templates::Register(kField, [](Engine::GameObject& root) {
            auto* fx = root.AddComponent<FieldFx>();
            fx->FeldItemUpgradeFx = Engine::Templates::Find(kUpgradeFx);
            fx->DecorUpgradeFx = Engine::Templates::Find(kDecorFx);
            fx->TournamentScoresFx = Engine::Templates::Find(kScoresFx);
            // Three of these fields share the scores template, so Effects(kScoresFx) would count
            // them together.
            fx->TournamentScoresDecorFx = Engine::Templates::Find(kScoresFx);
            fx->TournamentScoresGiftFx1 = Engine::Templates::Find(kGiftFx);
            fx->TournamentScoresGiftFx2 = Engine::Templates::Find(kScoresFx);
            root.AddComponent<FieldController>();
            // Deliberately not ascending, so code that relied on creation order would put the
            // buildings in the wrong slots.
            for (const int position : {3, 1, 2}) {
                Engine::GameObject* place = Engine::GameObject::Create("Place" + std::to_string(position), &root);
                place->GetTransform().localPosition = {10.0F * static_cast<float>(position), 0, 0};
                place->AddComponent<Varko::Locations::FieldItemPlace>()->position = FieldItemPosition{position};
            }
            for (int safe = 0; safe < 4; ++safe) {
                Engine::GameObject* place = Engine::GameObject::Create("Safe" + std::to_string(safe), &root);
                // Local y is 10, 20, 30 and 40 for the safe places 0 to 3. They carry no number of
                // their own, so a test tells them apart by this height.
                place->GetTransform().localPosition = {0, 10.0F * static_cast<float>(safe + 1), 0};
                place->AddComponent<Varko::Locations::FieldSafePlace>();
            }
        });

        set = std::make_shared<FieldItemSetAsset>();
        for (int position = 1; position <= kPlaces; ++position) {
            Varko::Locations::FieldItemAsset entry;
            entry.position = FieldItemPosition{position};
            // Levels are appended in ascending order starting at 0, so an entry's index is its
            // level and index 4 does not exist.
            for (int level = 0; level < kLevels; ++level) {
                Varko::Locations::FieldItemLevelConfig config;
                config.pawnNormal = PawnPath(position, level, false);
                config.pawnDamaged = PawnPath(position, level, true);
                entry.levels.push_back(config);
            }
            set->entries.push_back(entry);
        }
    }

    ~FieldTest() override {
        // Running tweens are stopped first, while the manager is still attached and the base
        // fixture with its player still exists.
        Engine::Tween::KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
    }

    /// The field, moved off the origin so that world and local positions differ.
    FieldController& MakeField() {
        // May be called again within one test. The earlier field is not destroyed, but `field`
        // then points to the new one and the helpers below see only that.
        Engine::GameObject* root = Engine::Templates::Instantiate(kField);
        root->GetTransform().localPosition = {100, 0, 0};
        field = root->GetComponent<FieldController>();
        field->Configure(set);
        return *field;
    }

    // Sets only what most tests vary; FadeOut and ClickAction keep their defaults, and a test that
    // needs them sets them afterwards.
    static FieldItemPawnDesc Desc(int position, int level, std::int32_t mask = 0, bool damaged = false) {
        FieldItemPawnDesc desc;
        desc.Position = FieldItemPosition{position};
        desc.Level = level;
        desc.DecorMask = FieldItemDecorMask{mask};
        desc.Damaged = damaged;
        return desc;
    }

    [[nodiscard]] Engine::GameObject* Shown(int position) const {
        // An out-of-range position yields no slot and an empty slot holds no object; both come
        // back as null.
        const auto* slot = field->SlotOrNull(FieldItemPosition{position});
        return slot != nullptr ? slot->object.Get() : nullptr;
    }

    /// Live (not yet destroyed) effects made from `path` under the field.
    [[nodiscard]] int Effects(const char* path) const {
        // Instances are named after their template with "(Clone)" added, so the template's name is
        // enough to find them among the field's direct children.
        const std::string name = Engine::Templates::Find(path)->Name() + "(Clone)";
        int count = 0;
        for (const Engine::GameObject* child : field->GetGameObject().Children()) {
            // An object whose destruction was requested remains a child until the engine carries
            // it out, so it is skipped explicitly.
            if (child->Name() == name && !child->IsDestroyRequested()) ++count;
        }
        return count;
    }

    /// Building objects under the field (replaced ones still hiding included).
    [[nodiscard]] int Pawns() const {
        int count = 0;
        for (const Engine::GameObject* child : field->GetGameObject().Children()) {
            // Recognises a building by its view component, so one made from a template without
            // FieldItemPawn is not counted. Unlike Effects(), this does not skip objects waiting
            // for destruction.
            if (child->GetComponent<FieldItemPawn>() != nullptr) ++count;
        }
        return count;
    }

    // The object must have an Animator, as the fixture's building templates do.
    static bool Triggered(const Engine::GameObject& object, const char* trigger) {
        return object.GetComponent<Engine::Animator>()->IsTriggerSet(trigger);
    }

    std::shared_ptr<FieldItemSetAsset> set;
    // Null until MakeField() has run; the scene owns the object, not the fixture.
    FieldController* field = nullptr;
};

}  // namespace VarkoTest
