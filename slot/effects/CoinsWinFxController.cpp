/*
 * Plays the coin win's sound, adds a chain badge when there is a chain, and completes after a
 * delay. `Init` has to come before `Start`, which reads the combination and starts the timer with
 * the delay the badge may have replaced. The object's life follows its particles instead, and
 * whichever ends first, completion is still reported.
 */
#include "slot/effects/CoinsWinFxController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/effects/CoinsComboFx.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX::Bandit {

CoinsWinFxController::CoinsWinFxController(const CoinsWinFxController& other)
    : WinEffectBase(other), IBanditEffect(other), CoinsWinFxControllerAuthored(other) {}

void CoinsWinFxController::Init(const Varko::Bandit::BanditWinInfo& info, Engine::GameObject*) {
    winInfo = info;
    if (winInfo.chainFactor <= 1 || winInfo.chainIndex < 0 || coinsComboTemplate.empty()) return;
    Engine::GameObject* badge = Engine::Templates::Instantiate(coinsComboTemplate, &GetGameObject());
    auto* combo = badge != nullptr ? badge->GetComponent<CoinsComboFx>() : nullptr;
    if (combo == nullptr) return;
    combo->Init(winInfo);
    // The badge brings its own delay, so it has time to be read; without a badge the authored one
    // stays.
    animDelay = combo->animDelayCombo;
}

void CoinsWinFxController::Awake() {
    WinEffectBase::Awake();
    particles = GetComponent<Engine::ParticleSystem>();
}

void CoinsWinFxController::Start() {
    WinEffectBase::Start();
    if (!soundId.empty()) {
        FlyRules::Sound(soundId);
    } else {
        using BrisenKovald::Enums::BanditSlot;
        // Exact counts matter: one bag and one coin play both sounds, while three of a kind play
        // none here.
        const auto bags = winInfo.CountOf(BanditSlot::Bag);
        const auto coins = winInfo.CountOf(BanditSlot::Coin);
        if (bags == 1) FlyRules::Sound("BanditWin1Bags");
        if (bags == 2) FlyRules::Sound("BanditWin2Bags");
        if (coins == 1) FlyRules::Sound("BanditWin1Coins");
        if (coins == 2) FlyRules::Sound("BanditWin2Coins");
    }
    StartRoutine(CompleteAfterDelay());
}

Engine::Routine CoinsWinFxController::CompleteAfterDelay() {
    co_await Engine::WaitForSeconds(animDelay);
    Complete();
}

void CoinsWinFxController::Update() {
    const Engine::ParticleSystem* system = particles.Get();
    // The destroy check keeps later frames from asking again; without a particle system this never
    // destroys the object.
    if (system != nullptr && !system->IsAlive() && !GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
}

void CoinsWinFxController::OnDestroy() {
    // A burst shorter than `animDelay` must not leave a screen waiting.
    Complete();
    WinEffectBase::OnDestroy();
}

}  // namespace Varko::FX::Bandit
