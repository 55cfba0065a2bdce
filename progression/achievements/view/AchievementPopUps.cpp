/*
 * Opens the achievement windows and builds the templates they are cloned from. The Show functions
 * instantiate a template named in the game config and pass the data to the window's Init, the
 * toast through the pop-up queue and the reward dialog at once. The Build functions put the
 * components on a root object and store references to its children in them; those references are
 * mapped to the copy's own children when a template is cloned. The placeholder names in the text
 * formats have to match the names the views set.
 */
#include "progression/achievements/view/AchievementPopUps.h"

#include <string>

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "core/actions/ActionPriority.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "progression/achievements/view/AchievementNotification.h"
#include "progression/achievements/view/AchievementRewardPopup.h"
#include "progression/achievements/view/AchievementWidget.h"
#include "progression/achievements/view/AchievementsScreen.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/navigation/NavigationButtonTemplates.h"

namespace Varko::Achievements {

using Core::PopUpFactory;
using Core::TemplateParts;
using Engine::GameObject;

namespace {

Engine::Slider* Bar(GameObject& parent, const char* name) { return TemplateParts::Child(parent, name).AddComponent<Engine::Slider>(); }

}  // namespace

void AchievementPopUps::ShowAchievementNotification(PopUpFactory& factory, std::int32_t achievementId, std::int64_t finishPoints) {
    PopUpFactory::LogShow("ShowAchievementNotification");
    // The action may run much later: the id and points are captured by value, while the factory is
    // captured by reference and has to outlive the queue entry.
    factory.EnqueuePopUp(Core::ActionPriority::LOWEST, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES_NO_NOTIFICATIONS,
                         [&factory, achievementId, finishPoints] {
                             // The toast is created only when its turn comes, so the delay started
                             // by Init does not run down while it waits in the queue.
                             GameObject& object = PopUpFactory::Instantiate(
                                 PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->AchievementNotification));
                             PopUpFactory::Require<AchievementNotification>(object).Init(achievementId, finishPoints);
                         });
}

void AchievementPopUps::ShowAchievementRewardPopup(PopUpFactory& factory, const BrisenKovald::Server::ItemOrBonus& reward,
                                                   std::function<void()> hideAction) {
    PopUpFactory::LogShow("ShowAchievementRewardPopup");
    GameObject& object = PopUpFactory::Instantiate(PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->AchievementRewardPopup));
    auto& popup = PopUpFactory::Require<AchievementRewardPopup>(object);
    // Init makes its own copy of the reward, so the caller's reference needs to last only for this
    // call.
    popup.Init(reward);
    PopUpFactory::WhenHidden(popup, std::move(hideAction), true);
}

void AchievementPopUps::BuildScreenTemplate(GameObject& root) {
    TemplateParts::Rect(root, "Background", {1080, 1920});
    auto* screen = root.AddComponent<AchievementsScreen>();
    // The way home a player takes: the screen is one of the navigation's contents.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
    // Stored in the template, so the screen has its descriptions without a lookup elsewhere.
    screen->descs = AchievementDescriptions::Defaults();
    Core::PopUpTemplates::Label(root, "Title", "Achievements");
    // The callback furnishes the row that the list shows for each model; what is set here is the
    // part of AchievementWidget that its copy constructor carries over.
    screen->scroll = &TemplateParts::VerticalList(root, "Achievements", {900, 1500}, {900, 200}, [](GameObject& row) {
        auto* widget = row.AddComponent<AchievementWidget>();
        widget->skeleton = TemplateParts::Child(row, "Skeleton").AddComponent<Engine::SkeletonAnimation>();
        // The position in each vector is the level: "idle_0" is at index 0 and "idle_4" at index
        // 4. The widget logs an error for level 5, so more levels need a higher bound here and
        // matching animations in the skeleton.
        for (int level = 0; level < 5; ++level) {
            widget->idleAnimationsByLevel.push_back("idle_" + std::to_string(level));
            widget->upgradeAnimationsByLevel.push_back("upgrade_" + std::to_string(level));
        }
        widget->labelTitle = &TemplateParts::Format(row, "Title", "{text}");
        widget->labelDesc = &TemplateParts::Format(row, "Description", "{text}");
        // Both names are set by AchievementWidget::Repaint; with 20 of 50 points the label reads
        // 20/50. Renaming one here means renaming it there.
        widget->progressLabel = &TemplateParts::Format(row, "Progress", "{points}/{maxPoints}");
        widget->progressBar = Bar(row, "ProgressBar");
        widget->nodeIdle = &TemplateParts::Child(row, "Idle");
        // The button is a child of this node, so switching the node off takes the button away with
        // it.
        GameObject& claim = TemplateParts::Child(row, "Claim");
        widget->nodeClaim = &claim;
        // No handler is given here because AchievementWidget::Start adds its own listener to this
        // button and OnDestroy removes it.
        widget->claimButton = TemplateParts::Button(claim, "ButtonClaim", "Claim", {}).GetComponent<Engine::Button>();
        widget->nodeReceived = &TemplateParts::Child(row, "Received");
        widget->itemOrBonusViews.emplace_back(TemplateParts::Child(row, "Reward").AddComponent<Framework::Inventory::ItemOrBonusView>());
    });
}

void AchievementPopUps::BuildRewardTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    auto* popup = root.AddComponent<AchievementRewardPopup>();
    popup->showAudioId = "PopupShow";
    Core::PopUpTemplates::Label(root, "Title", "Reward");
    popup->prizePic = TemplateParts::Child(root, "Prize").AddComponent<Framework::Inventory::ItemOrBonusView>();
    // Bound to the method, so pressing the button hides the dialog and plays the prize effect.
    TemplateParts::BoundButton(root, "ButtonTake", "Take", &AchievementRewardPopup::OnClick);
}

void AchievementPopUps::BuildNotificationTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    // Relies on the root having a PopUp by now, so it has to stay after the Root call.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    auto* toast = root.AddComponent<AchievementNotification>();
    // The toast's copy constructor copies this table, so Init can look up the title in the clone's
    // own data.
    toast->descs = AchievementDescriptions::Defaults();
    toast->labelTitle = &TemplateParts::Format(root, "Title", "{text}");
    toast->progressLabel = &TemplateParts::Format(root, "Progress", "{points}/{maxPoints}");
    toast->progressBar = Bar(root, "ProgressBar");
    // The toast is looked up from the pressed object at the time of the press. A captured `toast`
    // pointer would still mean the template's component after cloning.
    TemplateParts::Button(root, "Button", "", [](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<AchievementNotification>()) owner->Click();
    });
}

}  // namespace Varko::Achievements
