/*
 * Runs the round's chest and its rewards as timed tween sequences. An appear marks the widget
 * active at once and shows the chest after a delay; a win opens the chest, makes a hidden copy of
 * a sample view for each reward, and lets each copy come out, hover in a row and fly to its
 * target; a draw just plays the chest away. Callbacks hold Refs and resolve them when they run,
 * because the widget or a copy may be gone by then. Sequences are kept in one list so that
 * disabling can kill them, and the copies in another so that the next appear or win can destroy
 * leftovers.
 */
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/flights/ChipFlight.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Server::ItemOrBonus;
using Engine::GameObject;
using Framework::Inventory::ItemOrBonusView;

namespace {
// Chips are items of type credits. IsItem comes first, so the item type is asked only of a reward
// that is an item.
bool IsChips(const ItemOrBonus& reward) { return reward.IsItem() && reward.ItemType() == BrisenKovald::Enums::ItemType::credits; }
}  // namespace

// A field added to the class must be added here too, unless a copy should start without it.
// lootEffects and running are left out, so a copy never destroys or kills what the original has in
// flight.
RoundRewardWidget::RoundRewardWidget(const RoundRewardWidget& other)
    : Framework::GameBehaviour(other),
      faderAnimator(other.faderAnimator),
      faderEnabledAnimatorParameter(other.faderEnabledAnimatorParameter),
      skeleton(other.skeleton),
      skins(other.skins),
      boxAppearAnimation(other.boxAppearAnimation),
      boxDisappearAnimation(other.boxDisappearAnimation),
      boxOpenAnimation(other.boxOpenAnimation),
      boxOpenIdleAnimation(other.boxOpenIdleAnimation),
      boxIdleAnimation(other.boxIdleAnimation),
      itemSampleWin(other.itemSampleWin),
      itemSampleLoose(other.itemSampleLoose),
      lootLayer(other.lootLayer),
      boxAppearDelay(other.boxAppearDelay),
      rewardsAppearDelay(other.rewardsAppearDelay),
      rewardsAppearIntervalInSec(other.rewardsAppearIntervalInSec),
      rewardsDisappearIntervalInSec(other.rewardsDisappearIntervalInSec),
      rewardsIdleDurationInSec(other.rewardsIdleDurationInSec),
      flyDuration(other.flyDuration),
      finalScale(other.finalScale),
      rewardsLevitation(other.rewardsLevitation),
      rewardsSpacing(other.rewardsSpacing),
      hideFaderPause(other.hideFaderPause),
      ownAvatar(other.ownAvatar),
      enemyAvatar(other.enemyAvatar),
      chipWidgets(other.chipWidgets),
      roundOwnRewardChoreographyComplete(other.roundOwnRewardChoreographyComplete),
      roundEnemyRewardChoreographyComplete(other.roundEnemyRewardChoreographyComplete),
      active(other.active) {}

// The copy constructor took over the original's Refs as they were; each one has to go through the
// map here to follow the clone. A new Ref field needs its own line.
void RoundRewardWidget::OnCloned(const Engine::CloneMap& map) {
    faderAnimator = map.Map(faderAnimator);
    skeleton = map.Map(skeleton);
    itemSampleWin = map.Map(itemSampleWin);
    itemSampleLoose = map.Map(itemSampleLoose);
    lootLayer = map.Map(lootLayer);
    ownAvatar = map.Map(ownAvatar);
    enemyAvatar = map.Map(enemyAvatar);
    for (auto& chip : chipWidgets) chip = map.Map(chip);
}

void RoundRewardWidget::Start() {
    // If an appear was requested before Start ran, active is already true and the chest is left
    // alone.
    if (Engine::SkeletonAnimation* chest = skeleton.Get(); chest != nullptr && !active) chest->GetGameObject().SetActive(false);
}

// The copies are not destroyed here: they stay listed in lootEffects until the next
// DestroyInFlight.
void RoundRewardWidget::OnDisable() {
    for (const auto& sequence : running) sequence->Kill();
    running.clear();
}

std::string RoundRewardWidget::SkinFor(std::size_t rewardsCount) const {
    // This check must come before the clamp, whose upper bound of zero would otherwise lie below
    // its lower bound, which is undefined behaviour.
    if (skins.empty()) return {};
    // With three skins, counts 0 and 1 give index 0, 2 gives index 1, and 3 or 5 give index 2.
    const std::size_t index = std::clamp<std::size_t>(rewardsCount, 1, skins.size()) - 1;
    return skins[index];
}

// Landed rewards are destroyed but keep their entry in lootEffects, so only Refs that still
// resolve are counted.
std::size_t RoundRewardWidget::InFlight() const {
    return static_cast<std::size_t>(std::count_if(lootEffects.begin(), lootEffects.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
}

// Chips go to the back and each other reward to the front. For A, chip 1, B, chip 2 the result is
// B, A, chip 1, chip 2.
std::vector<ItemOrBonus> RoundRewardWidget::Ordered(const std::vector<ItemOrBonus>& rewards) {
    std::vector<ItemOrBonus> ordered;
    for (const ItemOrBonus& reward : rewards) {
        if (IsChips(reward)) {
            ordered.push_back(reward);
        } else {
            ordered.insert(ordered.begin(), reward);
        }
    }
    return ordered;
}

// Finished sequences are dropped on each call, which keeps the list from growing round after
// round. Whatever starts a sequence in this class has to pass it here, or OnDisable cannot stop
// it.
void RoundRewardWidget::Track(std::shared_ptr<Engine::Sequence> sequence) {
    std::erase_if(running, [](const auto& tween) { return !tween->IsActive(); });
    running.push_back(std::move(sequence));
}

void RoundRewardWidget::DestroyInFlight() {
    for (const auto& ref : lootEffects) {
        if (GameObject* reward = ref.Get()) Engine::Object::Destroy(reward);
    }
    lootEffects.clear();
}

void RoundRewardWidget::SetFader(bool on) {
    if (auto* fader = faderAnimator.Get()) fader->SetBool(faderEnabledAnimatorParameter, on);
}

void RoundRewardWidget::ShowChest(std::size_t rewardsCount) {
    Engine::SkeletonAnimation* chest = skeleton.Get();
    if (chest == nullptr) return;
    chest->GetGameObject().SetActive(true);
    if (Engine::Skeleton* bones = chest->GetSkeleton()) bones->TrySetSkin(SkinFor(rewardsCount));
}

void RoundRewardWidget::PlayAppearChoreography(std::int32_t rewardsCount) {
    DestroyInFlight();
    // Set before the delay rather than with the chest, so Active() already holds while the box is
    // still awaited and Start does not hide it.
    active = true;
    const Engine::Ref<RoundRewardWidget> self(this);
    auto sequence = Engine::Tween::CreateSequence();
    sequence->AppendInterval(boxAppearDelay);
    sequence->AppendCallback([self, rewardsCount] {
        RoundRewardWidget* widget = self.Get();
        if (widget == nullptr) return;
        // A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge
        // unsigned number and pick the last skin.
        widget->ShowChest(static_cast<std::size_t>(std::max(rewardsCount, 0)));
        if (Engine::SkeletonAnimation* chest = widget->skeleton.Get(); chest != nullptr && chest->GetAnimationState() != nullptr) {
            chest->GetAnimationState()->SetAnimation(0, widget->boxAppearAnimation, false);
            chest->GetAnimationState()->AddAnimation(0, widget->boxIdleAnimation, true, 0);
        }
        widget->SetFader(false);
    });
    Track(sequence);
}

void RoundRewardWidget::PlayMeWin(const std::vector<ItemOrBonus>& rewards) {
    PlayRewardEffect(rewards, itemSampleWin.Get(), ownAvatar, true, true);
}

void RoundRewardWidget::PlayEnemyWin(const std::vector<ItemOrBonus>& rewards) {
    PlayRewardEffect(rewards, itemSampleLoose.Get(), enemyAvatar, false, false);
}

// Without a chest the length stays 0, so the closing callback has no wait before it. active drops
// only once the disappear animation has had its time.
void RoundRewardWidget::PlayDraw() {
    Engine::SkeletonAnimation* chest = skeleton.Get();
    float length = 0;
    if (chest != nullptr && chest->GetAnimationState() != nullptr) {
        chest->GetAnimationState()->SetAnimation(0, boxDisappearAnimation, false);
        length = chest->AnimationDuration(boxDisappearAnimation, 0);
    }
    const Engine::Ref<RoundRewardWidget> self(this);
    auto sequence = Engine::Tween::CreateSequence();
    sequence->AppendInterval(length);
    sequence->AppendCallback([self] {
        RoundRewardWidget* widget = self.Get();
        if (widget == nullptr) return;
        if (Engine::SkeletonAnimation* box = widget->skeleton.Get()) box->GetGameObject().SetActive(false);
        widget->active = false;
    });
    Track(sequence);
}

// Builds the whole win on one timeline: a sequence per reward and a closing one, all inserted at
// time 0 so that they run side by side. Without a sample or a loot layer no reward flies, but the
// chest still opens and the fader still goes off at the time worked out for n rewards.
void RoundRewardWidget::PlayRewardEffect(const std::vector<ItemOrBonus>& rewards, const ItemOrBonusView* sample,
                                         const Engine::Ref<GameObject>& avatar, bool chipTargets, bool own) {
    DestroyInFlight();
    const std::vector<ItemOrBonus> ordered = Ordered(rewards);
    const std::size_t n = ordered.size();
    ShowChest(n);
    if (Engine::SkeletonAnimation* chest = skeleton.Get(); chest != nullptr && chest->GetAnimationState() != nullptr) {
        chest->GetAnimationState()->SetAnimation(0, boxOpenAnimation, false);
        chest->GetAnimationState()->AddAnimation(0, boxOpenIdleAnimation, false, 0);
        // Once it has gone the chest is no longer drawn, until the next round brings it in (a
        // new round's appear replaces the queue, and this one never completes).
        const Engine::Ref<Engine::SkeletonAnimation> box(chest);
        chest->GetAnimationState()->AddAnimation(0, boxDisappearAnimation, false, 0)->Complete.Subscribe([box](Engine::TrackEntry&) {
            if (Engine::SkeletonAnimation* gone = box.Get()) gone->GetGameObject().SetActive(false);
        });
    }
    FX::FlyRules::Sound("ShuffleChestOpen");
    SetFader(true);

    const Engine::Ref<RoundRewardWidget> self(this);
    auto whole = Engine::Tween::CreateSequence();
    // Centres the row on the chest. With a spacing of 60, three rewards stand at -60, 0 and 60,
    // and two at -30 and 30. n is made a float before the subtraction, since 1 - n would wrap
    // around as an unsigned value.
    const float rowStart = n > 0 ? rewardsSpacing * (1.0F - static_cast<float>(n)) / 2.0F : 0.0F;
    GameObject* layer = lootLayer.Get();
    const Engine::Vector3 chestAt =
        skeleton.Get() != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(skeleton.Get()->GetGameObject()) : Engine::Vector3{};
    for (std::size_t i = 0; i < n && sample != nullptr && layer != nullptr; ++i) {
        const ItemOrBonus& reward = ordered[i];
        Engine::Ref<ChipWidget> chipTarget;
        if (chipTargets && IsChips(reward)) {
            // A missing or out-of-range sub-index leaves chipTarget empty, and the chip then flies
            // to the avatar like any other reward.
            const int kind = reward.Item()->TypeSubIndex().value_or(-1);
            if (kind >= 0 && kind < 3) chipTarget = chipWidgets[static_cast<std::size_t>(kind)];
        }
        GameObject* copy = Engine::Object::Instantiate(sample->GetGameObject(), layer);
        // All copies are made up front and stay hidden until their own turn comes.
        copy->SetActive(false);
        if (auto* view = copy->GetComponent<ItemOrBonusView>()) view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(reward));
        // Listed at once, so that a new appear or win can also destroy copies that have not come
        // out yet.
        lootEffects.emplace_back(copy);
        const Engine::Ref<GameObject> piece(copy);
        const auto index = static_cast<float>(i);
        const Engine::Vector3 place = chestAt + Engine::Vector3{rowStart + rewardsSpacing * index, rewardsLevitation, 0};
        auto one = Engine::Tween::CreateSequence();
        one->AppendInterval(rewardsAppearDelay + rewardsAppearIntervalInSec * index);
        one->AppendCallback([self, piece, chestAt, place] {
            RoundRewardWidget* widget = self.Get();
            GameObject* shown = piece.Get();
            if (widget == nullptr || shown == nullptr) return;
            shown->SetActive(true);
            FX::FlyRules::PlaceAt(*shown, chestAt);
            FX::FlyRules::Sound("ShuffleChipFlight");
            // The rise lasts one appear interval, so a reward reaches its place just as the next
            // one comes out.
            widget->Track(ChipFlight::MoveAlongBentPath(*shown, place, widget->rewardsAppearIntervalInSec));
        });
        // It rises to its place while it waits: the wait counts from its coming out.
        one->AppendInterval(rewardsIdleDurationInSec + rewardsAppearIntervalInSec * static_cast<float>(n - 1 - i) +
                            rewardsDisappearIntervalInSec * index);
        one->AppendCallback([self, piece, avatar, chipTarget, reward, own] {
            RoundRewardWidget* widget = self.Get();
            GameObject* shown = piece.Get();
            if (widget == nullptr || shown == nullptr) return;
            // The target is looked up at take-off, so its position at that moment counts. With
            // neither a chip widget nor an avatar, the reward's own position is the destination.
            const GameObject* target = chipTarget.Get() != nullptr ? &chipTarget.Get()->GetGameObject() : avatar.Get();
            const Engine::Vector3 to = target != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*target) : Framework::Inventory::TransformSpace::WorldPosition(*shown);
            FX::FlyRules::Sound("ShuffleChipFlight");
            auto flight = ChipFlight::MoveAlongBentPath(*shown, to, widget->flyDuration);
            const auto scaleGet = [piece] { return piece.Get() != nullptr ? piece.Get()->GetTransform().localScale : Engine::Vector3::One(); };
            const auto scaleSet = [piece](Engine::Vector3 value) {
                if (GameObject* object = piece.Get()) object->GetTransform().localScale = value;
            };
            // Joined to the flight, so the shrinking and the movement share the same duration.
            flight->Join(Engine::Tween::Scale(scaleGet, scaleSet, widget->finalScale, widget->flyDuration));
            flight->AppendCallback([self, piece, chipTarget, reward, own] {
                RoundRewardWidget* landed = self.Get();
                // Comes before the widget check, so the copy is removed even when the widget has
                // gone.
                if (GameObject* object = piece.Get()) Engine::Object::Destroy(object);
                if (landed == nullptr) return;
                (own ? landed->roundOwnRewardChoreographyComplete : landed->roundEnemyRewardChoreographyComplete).Invoke();
                // The chip count grows only on landing, after the event, so listeners to the event
                // still see the old count. The event is raised once per landed reward, not once
                // per round.
                if (ChipWidget* chip = chipTarget.Get()) {
                    chip->ApplyDelta(static_cast<std::int32_t>(reward.ItemCount()));
                    chip->PlayBubbleFX();
                }
            });
            // The flight is started from a callback and is not part of the whole sequence, so it
            // needs tracking of its own.
            widget->Track(flight);
        });
        whole->Insert(0, one);
    }
    // The longest reward's sequence, then the fader's pause.
    const float longest = n > 0 ? rewardsAppearDelay + rewardsIdleDurationInSec +
                                      (rewardsAppearIntervalInSec + rewardsDisappearIntervalInSec) * static_cast<float>(n - 1) + flyDuration
                                : 0.0F;
    auto end = Engine::Tween::CreateSequence();
    // With the defaults and three rewards, the last one leaves at 4 seconds and lands at 5, so the
    // fader goes off at 5.8. With no rewards only the pause remains, and a negative pause counts
    // as zero.
    end->AppendInterval(longest + (hideFaderPause > 0 ? hideFaderPause : 0.0F));
    end->AppendCallback([self] {
        RoundRewardWidget* widget = self.Get();
        if (widget == nullptr) return;
        widget->SetFader(false);
        widget->active = false;
    });
    whole->Insert(0, end);
    Track(whole);
}

}  // namespace Varko::Shuffle::View
