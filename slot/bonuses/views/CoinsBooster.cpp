/*
 * Connects the coin factor bonus with its HUD booster: finds the bonus, remembers its factor,
 * opens its window and plays the effect of a boosted win. UpdateState lets the base class refresh
 * first and then reads the factor from the bonus kept there. AnimateBooster works in two stages,
 * as the flight begins only when the effect's own animation reports its end.
 */
#include "slot/bonuses/views/CoinsBooster.h"

#include <cmath>
#include <string>

#include "assets/animation/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Bonuses {

using Kind = BrisenKovald::Enums::BonusType;

// The remembered factor is not copied; a clone starts again at 1.
CoinsBooster::CoinsBooster(const CoinsBooster& other)
    : BonusPresentation(other), animTemplate(other.animTemplate), flyTime(other.flyTime) {}

void CoinsBooster::OnCloned(const Engine::CloneMap& map) { BonusPresentation::OnCloned(map); }

BonusAspectBase* CoinsBooster::GetBonusAspect() const {
    BonusAspectBase* bonus = nullptr;
    // The result is ignored because the pointer, preset to null, carries the answer.
    if (BonusHolder* holder = Holder()) (void)holder->TryGetOneBonus(Kind::BanditCoinsFactor, bonus);
    return bonus;
}

bool CoinsBooster::IsValidBonus(Kind type) const { return type == Kind::BanditCoinsFactor; }

void CoinsBooster::UpdateState() {
    BonusPresentation::UpdateState();
    // When the bonus is gone the cast gives null and the old value stays, so after a factor of 2
    // has ended Factor() still answers 2.
    if (const auto* simple = dynamic_cast<const BonusSimpleAspect*>(bonusAspect)) factor = simple->Factor();
}

void CoinsBooster::ShowBonusInfo() {
    IBonusViewContext* context = BonusContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (factory == nullptr) return;
    BonusHolder* holder = Holder();
    // The bonus may have been removed since the last update, so the holder confirms the pointer
    // before it is handed on; otherwise the window gets null.
    BonusAspectBase* bonus = holder != nullptr && holder->Holds(bonusAspect) ? bonusAspect : nullptr;
    BonusInfoPopup::ShowCoinsBoosterInfo(*factory, bonus);
}

void CoinsBooster::AnimateBooster(Engine::GameObject* targetPanel, float coinsBoosterFactor) {
    if (Engine::Animator* shown = animator.Get()) shown->SetTrigger("Effect");
    // The trigger above has fired by now, so a booster without a fly template still plays its own
    // effect.
    if (animTemplate.empty()) return;
    Engine::GameObject* effect = Engine::Templates::Instantiate(animTemplate, &GetGameObject());
    if (effect == nullptr) return;
    if (auto* label = effect->GetComponentInChildren<Engine::RichTextLabel>(true)) {
        // The fraction is cut off, not rounded: 2.9 is shown as "×2".
        label->SetText("\u00d7" + std::to_string(static_cast<long long>(std::trunc(coinsBoosterFactor))));
    }
    auto* extensions = effect->GetComponent<Varko::Framework::Animation::AnimatorExtensions>();
    if (extensions == nullptr || targetPanel == nullptr) return;
    // The listener runs later, when either object may have been destroyed, so it holds references
    // that can be tested and a copy of the fly time instead of this booster.
    const Engine::Ref<Engine::GameObject> flying(effect);
    const Engine::Ref<Engine::GameObject> target(targetPanel);
    const float seconds = flyTime;
    extensions->OnAnimationCompleteEvent().AddListener([flying, target, seconds] {
        Engine::GameObject* object = flying.Get();
        Engine::GameObject* to = target.Get();
        if (object == nullptr || to == nullptr) return;
        using Varko::Framework::Inventory::TransformSpace;
        const Engine::Vector3 world = TransformSpace::WorldPosition(*to);
        // The tween writes localPosition, so the target must be expressed in the space of the
        // effect's parent. With an unscaled, unrotated parent at x 100 and a panel at world x 300,
        // the end is x 200. It is worked out once, so a panel that moves during the flight is not
        // followed.
        const Engine::Vector3 end =
            object->Parent() != nullptr ? TransformSpace::InverseTransformPoint(*object->Parent(), world) : world;
        Engine::Tween::Move(
            [flying] {
                // Resolved again at each step, since the effect can be destroyed in mid-flight;
                // the setter then writes nothing.
                Engine::GameObject* at = flying.Get();
                return at != nullptr ? at->GetTransform().localPosition : Engine::Vector3{};
            },
            [flying](Engine::Vector3 position) {
                if (Engine::GameObject* at = flying.Get()) at->GetTransform().localPosition = position;
            },
            end, seconds);
    });
}

}  // namespace Varko::Bonuses
