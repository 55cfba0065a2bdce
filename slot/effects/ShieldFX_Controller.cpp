/*
 * Plays a shield win: shields leave one after another for the free icons of the bar, and what does
 * not fit is given back as energy. Init has to run before the animation events, since it sets the
 * counts and finds the bar. Two events then work side by side: BaseShieldAppeared starts the
 * Animate routine that launches the shields, and OnAnimationComplete shows the notice for the
 * spins. They meet in the routine's wait on lastFlyed and spinsBack, after which the effect
 * completes and destroys its object.
 */
#include "slot/effects/ShieldFX_Controller.h"

#include <algorithm>

#include "assets/animation/AnimatorExtensions.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "widgets/effects/FlyRules.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/IShieldIcons.h"

namespace Varko::FX {

namespace {
using BrisenKovald::Enums::ItemType;
}

// Copies only the bases, so a clone starts with zero counts, no bar and lastFlyed false; Awake and
// Init fill them anew.
ShieldFX_Controller::ShieldFX_Controller(const ShieldFX_Controller& other)
    : WinEffectBase(other), IBanditEffect(other), ShieldFX_ControllerAuthored(other) {}

void ShieldFX_Controller::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void ShieldFX_Controller::Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject*) {
    spinsBack = winInfo.returnEnergy;
    effectSystem = Framework::Widgets::EffectSystemOrNull();
    addedCount = FlyRules::Saturate(winInfo.addedNum.Num());
    totalCount = FlyRules::Saturate(winInfo.fullNum.Num());
    Engine::GameObject* bar = Engine::GameObject::FindWithTag(Effects::IShieldIcons::TAG);
    barOrNull = bar != nullptr ? bar->GetComponent<Effects::IShieldIcons>() : nullptr;
    if (barOrNull != nullptr) {
        barObject = bar;
        paintedCount = barOrNull->PaintedShields();
    } else {
        Engine::Log::Error("NO SHIELDS BAR ON SCENE");
    }
}

void ShieldFX_Controller::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinShield");
}

void ShieldFX_Controller::BaseShieldAppeared() { StartRoutine(Animate()); }

Engine::Routine ShieldFX_Controller::Animate() {
    // The counter is a field because FlyShield compares it with addedCount to tell a fit from a
    // fail. A win of 3 launches pieces 1 and 2 here and leaves playedCount at 3 for the template's
    // shield; a win of 9 stops at 7; a win of 1 skips the loop.
    for (playedCount = 1; playedCount < std::min(totalCount, MAX_FLYING); ++playedCount) {
        if (Engine::GameObject* piece = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject())) FlyShield(*piece, false);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    Engine::Log::Info("ShieldFX_Controller FlyLast");
    Engine::Animator* anim = animator.Get();
    if (anim != nullptr && addedCount >= totalCount) anim->SetTrigger("HideShadow");
    if (anim != nullptr) anim->SetTrigger(addedCount < playedCount ? "Fail" : "Success");
    if (Engine::GameObject* last = shield.Get()) {
        FlyShield(*last, true);
    } else {
        // Without the template's shield no flight would set the flag, and the wait below would not
        // end.
        lastFlyed = true;
    }
    // Named first: GCC 12 destroys a temporary inside co_await twice.
    auto wait = Engine::WaitUntil([this] { return spinsBack <= 0 && lastFlyed; });
    co_await std::move(wait);
    Complete();
    Engine::Object::Destroy(&GetGameObject());
}

void ShieldFX_Controller::FlyShield(Engine::GameObject& piece, bool last) {
    const bool failed = addedCount < playedCount;
    Engine::Vector3 target{};
    // Each later shield lies 2 units further along −z than the one before.
    Engine::Vector3 depth{};
    // barOrNull is a raw pointer, so barObject is what tells whether the bar's object still
    // exists.
    if (barOrNull != nullptr && barObject.Get() != nullptr) {
        target = barOrNull->GetGlobalPos(paintedCount);
        ++paintedCount;
        depth = {0, 0, -2.0F * static_cast<float>(paintedCount)};
        target = target + depth;
    }
    piece.SetActive(true);
    if (Engine::Animator* pieceAnim = piece.GetComponent<Engine::Animator>(); pieceAnim != nullptr && !last) {
        pieceAnim->Play(failed ? "Fail" : "Success");
    }
    // Start and target are both shifted by depth, so the shields keep their order during the
    // flight.
    FlyRules::PlaceAt(piece, Framework::Inventory::TransformSpace::WorldPosition(piece) + depth);
    FlyRules::Flight flight;
    flight.to = target;
    flight.seconds = flyDuration;
    flight.scaleTo = piece.GetTransform().localScale.x;
    flight.straight = false;
    flight.bezierPower = 0;
    flight.ease = Engine::Ease::InQuad;
    flight.shrinkSeconds = -1;
    Engine::Ref<ShieldFX_Controller> self(this);
    // failed and last are captured by value: with a flight of 0.3 s and launches 0.25 s apart,
    // playedCount can move on before this shield lands.
    FlyRules::Fly(piece, flight, [self, failed, last] {
        ShieldFX_Controller* effect = self.Get();
        if (effect == nullptr) return;
        if (!failed && effect->effectSystem != nullptr) effect->effectSystem->AnimateCounter(ItemType::shield, 1, -1);
        if (last) effect->lastFlyed = true;
        FlyRules::Vibrate("Selection");
    });
    FlyRules::Sound("BanditShieldFly");
}

void ShieldFX_Controller::OnAnimationComplete() {
    if (spinsBack <= 0) return;
    Engine::Log::InfoF("AnimateSpinsBack {0}", spinsBack);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("HideShadowSlow");
    Engine::GameObject* notice = Engine::Templates::Instantiate(spinsReturnTemplate, GetGameObject().Parent());
    auto* extensions = notice != nullptr ? notice->GetComponentInChildren<Framework::Animation::AnimatorExtensions>(true) : nullptr;
    if (notice != nullptr) FlyRules::SetFirstRichText(*notice, "+" + std::to_string(totalCount - addedCount));
    Engine::Ref<ShieldFX_Controller> self(this);
    const auto countBack = [self] {
        ShieldFX_Controller* effect = self.Get();
        if (effect == nullptr || effect->spinsBack <= 0) return;
        Engine::Log::InfoF("AnimateSpinsBack done {0}", effect->spinsBack);
        if (effect->effectSystem != nullptr) effect->effectSystem->AnimateCounter(ItemType::energy, effect->spinsBack, -1);
        // Zero releases Animate's wait and also makes a repeated event return early, so the spins
        // are counted once.
        effect->spinsBack = 0;
        FlyRules::Vibrate("Selection");
    };
    // A notice without its animation counts the spins at once, so the effect still ends.
    if (extensions == nullptr) {
        countBack();
        return;
    }
    extensions->OnAnimationCompleteEvent().AddListener(countBack);
}

void ShieldFX_Controller::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    // The copied reference still points at the template's child; the map turns it into the clone's
    // own.
    shield = map.Map(shield);
}

}  // namespace Varko::FX
