/*
 * Passes a locale change on to the labels in two steps: the subscribed handler only raises
 * `localeChanged` and requests an update, and `OnUpdate` later takes the flag down and tags the
 * labels. Several changes raised before that update collapse into one pass.
 */
#include "assets/text/TextFormatInvalidationSystem.h"

#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "core/views/framework/Tags.h"
#include "engine/ecs/World.h"

namespace Varko::Framework {

TextFormatInvalidationSystem::TextFormatInvalidationSystem(Localization::LocalizationManager& localization)
    : SystemBase(Engine::SystemGroup::Simulation), localization(localization) {
    // Its one input is the flag, and the handler wakes it.
    SetSleepsBetweenChanges(true);
}

// The manager outlives the world; unsubscribing twice is harmless.
TextFormatInvalidationSystem::~TextFormatInvalidationSystem() { localization.UnsubscribeLocaleChange(this); }

void TextFormatInvalidationSystem::OnCreate() {
    validLabels = &GetEntityQuery(Engine::All<Engine::Ref<TextFormatEntity>>{}, Engine::None<Invalid>{});
    // The handler captures `this`, so the subscription must not outlive the system; `OnDestroy`
    // and the destructor both end it.
    localization.SubscribeLocaleChange(this, [this](Localization::LocalizationManager&) {
        localeChanged = true;
        RequestUpdate();
    });
}

void TextFormatInvalidationSystem::OnDestroy() { localization.UnsubscribeLocaleChange(this); }

void TextFormatInvalidationSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    if (!localeChanged) return;
    localeChanged = false;
    GetWorld().AddComponent<Invalid>(*validLabels);
}

}  // namespace Varko::Framework
