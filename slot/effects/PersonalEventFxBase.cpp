/*
 * Gives the personal-event effects their common steps: finding a sprite for a symbol, locating the
 * event bar, showing the amount and destroying the object late. It also holds the shared link
 * through which the event's score is read.
 */
#include "slot/effects/PersonalEventFxBase.h"

#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "slot/effects/EffectLinks.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::FX {

EffectLinks& EffectLinks::Current() {
    static EffectLinks links;
    return links;
}

std::int64_t EffectLinks::PersonalEventScores() {
    const auto& source = Current().personalEventScores;
    // With no source set the score is 0.
    return source ? source() : 0;
}

PersonalEventFxBase::PersonalEventFxBase(const PersonalEventFxBase& other)
    : WinEffectBase(other), PersonalEventFxBaseAuthored(other) {}

Varko::Bandit::ViewTicker* PersonalEventFxBase::TargetOrNull() const { return targetOrNull.Get(); }

void PersonalEventFxBase::FillSprites() {
    for (const auto& entry : banditSlotsConfig.baseSlotSprites) collectSprites[entry.type] = entry.sprite;
}

Engine::SpritePtr PersonalEventFxBase::GetSprite(BrisenKovald::Enums::BanditSlot slot) const {
    // An entry with a null sprite counts as missing.
    if (const auto found = collectSprites.find(slot); found != collectSprites.end() && found->second) return found->second;
    Engine::Log::Error("No sprite in dictionary for " + std::string(BrisenKovald::Enums::ToString(slot)) + " ");
    // Built once, on the first miss, and shared by later ones.
    static const Engine::SpritePtr placeholder = [] {
        auto texture = std::make_shared<Engine::Texture2D>(10, 10, "white");
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) texture->SetPixel(x, y, Engine::Color{1, 1, 1, 1});
        }
        auto sprite = Engine::Sprite::Create("white", 10, 10);
        sprite->texture = texture;
        return Engine::SpritePtr(sprite);
    }();
    return placeholder;
}

bool PersonalEventFxBase::FindBar(const char* missingLine) {
    Engine::GameObject* bar = Engine::GameObject::FindWithTag(BAR_TAG);
    targetOrNull = bar != nullptr ? bar->GetComponent<Varko::Bandit::ViewTicker>() : nullptr;
    // Catches both a missing tag and an object without a ViewTicker, so bar is not null below. On
    // failure pointToFly keeps its old value.
    if (targetOrNull.Get() == nullptr) {
        Engine::Log::Error(missingLine);
        return false;
    }
    pointToFly = Framework::Inventory::TransformSpace::WorldPosition(*bar);
    return true;
}

void PersonalEventFxBase::ShowCount(std::int64_t count) {
    if (Varko::Bandit::ViewTicker* bar = targetOrNull.Get()) FlyRules::CountSplash(countSplashTemplate, &bar->GetGameObject(), count);
}

void PersonalEventFxBase::DestroyLater() {
    // self is a parameter, not a capture: the lambda object dies at the end of this statement,
    // while a coroutine keeps its parameters in its own frame. A captured this would dangle after
    // the wait.
    StartRoutine([](PersonalEventFxBase* self) -> Engine::Routine {
        co_await Engine::WaitForSeconds(0.9F);
        if (!self->GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&self->GetGameObject());
    }(this));
}

}  // namespace Varko::FX
