/*
 * Plays a timed appearance at each enable: one routine shows the shadow, waits, then starts the
 * closing states of shadow and unit.
 */
#include "hud/effects/UniversalAppearance_FX_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::FX::Dev {

namespace {
void Play(Engine::GameObject* object, const char* state) {
    if (object == nullptr) return;
    if (auto* anim = object->GetComponent<Engine::Animator>()) anim->Play(state);
}
}  // namespace

void UniversalAppearance_FX_Controller::OnEnable() {
    Component::OnEnable();
    StartRoutine(Appear());
}

Engine::Routine UniversalAppearance_FX_Controller::Appear() {
    if (Engine::GameObject* object = shadow.Get()) object->SetActive(true);
    Play(shadow.Get(), "Shadow_In");
    co_await Engine::WaitForSeconds(1.85F);
    // Both references are resolved again here, since either object may have gone during the wait;
    // Play skips a null one.
    Play(shadow.Get(), "Shadow_Out");
    Play(unit.Get(), "Unit_in_UniversalAppearanceFX_Out");
}

void UniversalAppearance_FX_Controller::OnCloned(const Engine::CloneMap& map) {
    unit = map.Map(unit);
    shadow = map.Map(shadow);
}

}  // namespace Varko::FX::Dev
