/*
 * Turns the flags handed to UpdateView into one town's animator parameters and overlay visibility,
 * and passes taps and the end of the bubble animation on to callbacks. Awake records the position
 * that MoveToBasePos restores, so it has to run first. Object references may be empty: each is
 * checked before use, and the rest of the town is still drawn.
 */
#include "locations/map/MapObject.h"

#include "assets/bundles/Sprite.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "locations/model/LocationShieldView.h"

namespace Varko::Locations {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(active);
}
}  // namespace

// Copies only the name and the references, which OnCloned then remaps. Icon, base position, state
// flags, bubble callback and click subscribers start empty in the copy.
MapObject::MapObject(const MapObject& other)
    : GameBehaviour(other),
      locationName(other.locationName),
      animator(other.animator),
      damageEffect(other.damageEffect),
      rewardPic(other.rewardPic),
      notificationPic(other.notificationPic),
      hammerPic(other.hammerPic),
      upgradePic(other.upgradePic),
      adsSpeedupPic(other.adsSpeedupPic),
      resizedObject(other.resizedObject),
      shield(other.shield),
      townSpriteRenderer(other.townSpriteRenderer) {}

void MapObject::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    damageEffect = map.Map(damageEffect);
    rewardPic = map.Map(rewardPic);
    notificationPic = map.Map(notificationPic);
    hammerPic = map.Map(hammerPic);
    upgradePic = map.Map(upgradePic);
    adsSpeedupPic = map.Map(adsSpeedupPic);
    resizedObject = map.Map(resizedObject);
    shield = map.Map(shield);
    townSpriteRenderer = map.Map(townSpriteRenderer);
}

void MapObject::Awake() {
    // A function-local static runs the registration once, however many towns wake.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<MapObject>("OnBubblePlayed", &MapObject::OnBubblePlayed);
        return true;
    }();
    (void)registered;
    basePos = GetGameObject().GetTransform().localPosition;
}

void MapObject::SetLocationId(std::int32_t id, std::shared_ptr<Framework::Bundles::Sprite> locationIcon) {
    if (LocationShieldView* badge = shield.Get()) badge->SetLocationId(id);
    // Replaced even by null, so Icon() can be null while the renderer still shows an earlier
    // sprite.
    icon = std::move(locationIcon);
    Engine::SpriteRenderer* renderer = townSpriteRenderer.Get();
    if (renderer == nullptr || !icon) return;
    renderer->SetSprite(icon->ViewSprite());
    Engine::Log::InfoF("[MapObject] [SetLocationId] {0} (id {1}) shows icon {2}", locationName, id, icon->name);
}

void MapObject::UpdateView(bool last, bool enter, bool isDamaged, bool built, bool reward, bool toBuild, bool upgradeArrow,
                           bool cantUpgrade, bool adsSpeedup, bool see) {
    hasReward = reward;
    canSee = see;
    fullBuilded = built;
    damaged = isDamaged;
    canEnter = enter;
    isLast = last;
    // Hidden up front because the locked branch's overlay list leaves the hammer out.
    SetActive(hammerPic, false);
    Engine::Animator* anim = animator.Get();
    // An unseen town gets 0. A seen one gets 2 only when built, undamaged and with nothing to
    // build or collect; a waiting reward, for example, drops it to 1.
    const int scale = isDamaged || !(built && see) ? (see ? 1 : 0) : (toBuild || reward ? 1 : 2);
    if (anim != nullptr) anim->SetInteger("Scale", scale);
    if (enter) {
        SetActive(damageEffect, isDamaged);
        // Damage outranks built, and built outranks last; an unbuilt town that is not the last is
        // "Red" too.
        if (anim != nullptr) anim->SetTrigger(isDamaged ? "Red" : built ? "Green" : last ? "Yellow" : "Red");
        SetActive(rewardPic, reward && built && !isDamaged && !toBuild);
        SetActive(hammerPic, toBuild);
        SetActive(adsSpeedupPic, adsSpeedup && built && !reward && !toBuild);
        SetActive(upgradePic, upgradeArrow && built && !toBuild && !reward && !adsSpeedup);
    } else {
        if (anim != nullptr) anim->SetTrigger("Lock");
        for (const auto* overlay : {&damageEffect, &rewardPic, &notificationPic, &upgradePic, &adsSpeedupPic}) SetActive(*overlay, false);
    }
    // Set for locked towns as well, which clears a value left from an earlier update.
    if (anim != nullptr) anim->SetBool("FullGrade", enter && cantUpgrade && (built || !reward));
}

void MapObject::SetScale(float sc) {
    if (Engine::GameObject* resized = resizedObject.Get()) resized->GetTransform().localScale = {sc, sc, 1};
}

void MapObject::MoveToBasePos() { GetGameObject().GetTransform().localPosition = basePos; }

void MapObject::AnimateBubble(std::function<void()> onComplete) {
    // A second call before the animation ends replaces the first callback, which then never runs.
    onBubbleCompleteHandlerOrNull = std::move(onComplete);
    if (auto* anim = GetGameObject().GetComponent<Engine::Animator>()) anim->Play("Bubble");
}

void MapObject::OnBubblePlayed() {
    // The member is emptied before the call, so the handler may start another bubble and a
    // repeated event does nothing.
    if (auto handler = std::exchange(onBubbleCompleteHandlerOrNull, nullptr)) handler();
}

void MapObject::OnClick() {
    if (!evOnClick.Empty()) evOnClick.Invoke(locationName);
}

}  // namespace Varko::Locations
