/*
 * Binds a list row to one achievement model and draws it. Set subscribes to the model's
 * `rewardChanged`, and both lead to Repaint, which takes the waiting reward or else the
 * achievement itself as the source of the bar, the numbers and the prize, and restarts the idle
 * animation. PlayUpgradeAnimation puts the row in the Effect state, in which these two triggers do
 * not repaint; the animation's completion callback sets Idle again and repaints from what the
 * model then holds. Reset ends the subscription and unbinds the row.
 */
#include "progression/achievements/view/AchievementWidget.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/achievements/AchievementAspect.h"
#include "progression/achievements/AchievementRewardAspect.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Achievements {

using Framework::TextFormatItem;

// Copies the template's set-up only; the references still mean the source's children until
// OnCloned maps them.
AchievementWidget::AchievementWidget(const AchievementWidget& other)
    : GameBehaviour(other),
      skeleton(other.skeleton),
      idleAnimationsByLevel(other.idleAnimationsByLevel),
      upgradeAnimationsByLevel(other.upgradeAnimationsByLevel),
      labelTitle(other.labelTitle),
      labelDesc(other.labelDesc),
      progressLabel(other.progressLabel),
      progressBar(other.progressBar),
      nodeIdle(other.nodeIdle),
      nodeClaim(other.nodeClaim),
      nodeReceived(other.nodeReceived),
      itemOrBonusViews(other.itemOrBonusViews),
      claimButton(other.claimButton) {}

void AchievementWidget::OnCloned(const Engine::CloneMap& map) {
    skeleton = map.Map(skeleton);
    labelTitle = map.Map(labelTitle);
    labelDesc = map.Map(labelDesc);
    progressLabel = map.Map(progressLabel);
    progressBar = map.Map(progressBar);
    nodeIdle = map.Map(nodeIdle);
    nodeClaim = map.Map(nodeClaim);
    nodeReceived = map.Map(nodeReceived);
    for (auto& view : itemOrBonusViews) view = map.Map(view);
    claimButton = map.Map(claimButton);
}

bool AchievementWidget::Set(const AchievementWidgetModelPtr& value) {
    // Has to come before `model` changes, because the stored id belongs to the old model's event.
    Unsubscribe();
    model = value;
    if (model) {
        // The callback captures `this`, so the subscription must end before the row does;
        // OnDestroy sees to that through Reset.
        modelSubscription = model->rewardChanged.Subscribe([this] {
            if (state != AchievementWidgetState::Effect) Repaint();
        });
    }
    // During an upgrade animation the new model is only stored, and the completion callback paints
    // it. A null model is accepted too, but Repaint then returns without touching what is shown.
    if (state != AchievementWidgetState::Effect) Repaint();
    return true;
}

void AchievementWidget::Unsubscribe() {
    if (model && modelSubscription != 0) model->rewardChanged.Unsubscribe(modelSubscription);
    modelSubscription = 0;
}

void AchievementWidget::Reset() {
    Unsubscribe();
    model.reset();
    // Lets a reused row repaint at its next Set, even if the reset came in the middle of an
    // upgrade animation.
    state = AchievementWidgetState::Idle;
    for (auto& view : itemOrBonusViews) {
        if (auto* shown = view.Get()) shown->SetItemOrBonus(nullptr);
    }
}

std::optional<BrisenKovald::Enums::AchievementId> AchievementWidget::AchievementId() const {
    if (!model || model->Aspect == nullptr) return std::nullopt;
    return model->Aspect->AchievementId();
}

void AchievementWidget::Start() {
    if (auto* button = claimButton.Get()) click = button->OnClick().AddListener([this] { ClaimClick(); });
}

void AchievementWidget::OnDestroy() {
    if (auto* button = claimButton.Get()) button->OnClick().RemoveListener(click);
    Reset();
}

void AchievementWidget::ClaimClick() {
    if (model && model->Reward() != nullptr) model->Reward()->Collect();
    // The nodes are switched at once, without waiting for the model to change, which takes the
    // claim button away after one press. The next Repaint sets them from the model again.
    if (auto* node = nodeIdle.Get()) node->SetActive(true);
    if (auto* node = nodeClaim.Get()) node->SetActive(false);
}

void AchievementWidget::Repaint() {
    if (!model || model->Aspect == nullptr) return;
    AchievementAspect& achievement = *model->Aspect;
    AchievementRewardAspect* reward = model->Reward();
    const bool waiting = reward != nullptr;
    // Exactly one of the three nodes ends up active. With 50 of 50 points and no reward the row is
    // received, with a waiting reward it is claimable whatever the points, and with 20 of 50 it is
    // idle.
    const bool done = !waiting && achievement.Points() >= achievement.FinishPoints();
    if (auto* node = nodeIdle.Get()) node->SetActive(!waiting && !done);
    if (auto* node = nodeClaim.Get()) node->SetActive(waiting);
    if (auto* node = nodeReceived.Get()) node->SetActive(done);
    PlayIdleAnimation();
    // A waiting reward comes first, so the row shows the level that can be claimed and not the
    // progress made since.
    IAchievement& source = waiting ? static_cast<IAchievement&>(*reward) : static_cast<IAchievement&>(achievement);
    const std::int64_t points = source.Points();
    const std::int64_t finish = source.FinishPoints();
    // 20 of 50 gives 0.4, and a waiting reward gives 1. A finish of zero gives an empty bar in
    // place of a division by zero.
    if (auto* bar = progressBar.Get()) bar->SetValue(finish != 0 ? static_cast<float>(points) / static_cast<float>(finish) : 0.0F);
    if (auto* text = progressLabel.Get()) {
        text->SetFormatItem(TextFormatItem::FromNumber("points", points, 0));
        text->SetFormatItem(TextFormatItem::FromNumber("maxPoints", finish, 0));
    }
    if (auto* text = labelTitle.Get()) text->SetFormatItem(TextFormatItem::FromTextId("text", model->Desc.textNameId));
    if (auto* text = labelDesc.Get()) text->SetFormatItem(TextFormatItem::FromTextId("text", model->Desc.textDescId));
    const BrisenKovald::Server::ItemOrBonus& prize = source.Reward();
    if (!prize.IsEmpty()) {
        // One copy is made and shared by all the views, so they do not depend on how long the
        // aspect keeps its reward.
        auto shown = std::make_shared<const BrisenKovald::Server::ItemOrBonus>(prize);
        for (auto& view : itemOrBonusViews) {
            if (auto* target = view.Get()) target->SetItemOrBonus(shown);
        }
    }
}

void AchievementWidget::PlayIdleAnimation() {
    if (!model || model->Aspect == nullptr) return;
    AchievementAspect& achievement = *model->Aspect;
    Engine::Log::InfoF("[AchievementWidget] [PlayIdleAnimation] {0} {1}", BrisenKovald::Enums::ToString(achievement.AchievementId()),
                       achievement.Level());
    std::int64_t index = 0;
    if (AchievementRewardAspect* reward = model->Reward()) {
        index = reward->Level();
    } else {
        // A negative achievement level selects the last idle animation: with five names the index
        // is 4. With an empty list it becomes -1, which the range check below turns into a logged
        // error.
        index = achievement.Level() < 0 ? static_cast<std::int64_t>(idleAnimationsByLevel.size()) - 1 : achievement.Level();
    }
    if (index >= 0 && index < static_cast<std::int64_t>(idleAnimationsByLevel.size())) {
        SetAnimation(idleAnimationsByLevel[static_cast<std::size_t>(index)], model->Desc.skinName, {});
    } else {
        Engine::Log::ErrorF("[AchievementWidget] [PlayIdleAnimation] Idle animation is missing for level {0}", index);
    }
}

void AchievementWidget::PlayUpgradeAnimation(std::int32_t level) {
    const std::string name = model && model->Aspect != nullptr ? BrisenKovald::Enums::ToString(model->Aspect->AchievementId()) : "";
    Engine::Log::InfoF("[AchievementWidget] [PlayUpgradeAnimation] {0} {1}", name, level);
    if (!model) return;
    // Without a skin the animation is skipped, but the row is still repainted so that it shows the
    // current state.
    if (model->Desc.skinName.empty()) {
        Engine::Log::Error("[AchievementWidget] [PlayUpgradeAnimation] Skin name is missing for " + name);
        Repaint();
        return;
    }
    // The level is used directly as an index: with five names, 0 to 4 pass, and other values are
    // logged and leave the state alone.
    if (level < 0 || level >= static_cast<std::int32_t>(upgradeAnimationsByLevel.size())) {
        Engine::Log::ErrorF("[AchievementWidget] [PlayUpgradeAnimation] Upgrade animation is missing for level {0}", level);
        return;
    }
    state = AchievementWidgetState::Effect;
    // The row may be destroyed while the animation plays, so the callback tests a reference
    // instead of capturing `this`.
    Engine::Ref<AchievementWidget> self = this;
    SetAnimation(upgradeAnimationsByLevel[static_cast<std::size_t>(level)], model->Desc.skinName, [self] {
        if (auto* widget = self.Get()) {
            // Idle is set before Repaint, which starts the idle animation in place of the finished
            // one.
            widget->state = AchievementWidgetState::Idle;
            widget->Repaint();
        }
    });
}

void AchievementWidget::SetAnimation(const std::string& name, const std::string& skin, std::function<void()> onComplete) {
    Engine::SkeletonAnimation* animation = skeleton.Get();
    if (animation == nullptr) return;
    if (Engine::Skeleton* bones = animation->GetSkeleton()) bones->TrySetSkin(skin);
    Engine::AnimationState* tracks = animation->GetAnimationState();
    if (tracks == nullptr) return;
    auto entry = tracks->SetAnimation(0, name, false);
    // Idle animations pass an empty callback and need no subscription.
    if (!entry || !onComplete) return;
    // The callback sits in a shared holder, so every copy of the handler sees when it has been
    // used and it runs at most once.
    auto once = std::make_shared<std::function<void()>>(std::move(onComplete));
    entry->Complete.Subscribe([once](Engine::TrackEntry&) {
        if (!*once) return;
        // Taken out and cleared before it runs, because it may start another animation through
        // Repaint; a repeated event then finds the holder empty. The explicit null is needed since
        // a moved-from std::function has no specified value.
        auto run = std::move(*once);
        *once = nullptr;
        run();
    });
}

}  // namespace Varko::Achievements
