/*
 * Drives the two panels of the attack screen through animator triggers and fills them with the
 * target, the reward factors and the shot's outcome. The panels are independent: each has its own
 * show and hide calls, and the caller decides their order. Bet and chain factor are read from the
 * attack controller when the top panel is shown, so a later change appears only after another
 * `Showtop`.
 */
#include "locations/attack/AttackHud.h"

#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/IMinigameResultContext.h"
#include "services/friends/IUserInfoDirectory.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/RewardAndComboView.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Locations {

namespace {
constexpr std::int32_t kRewardDigits = 18;

// A missing panel or one without an animator is skipped.
void Trigger(Engine::GameObject* panel, const char* trigger) {
    if (auto* anim = panel != nullptr ? panel->GetComponent<Engine::Animator>() : nullptr) anim->SetTrigger(trigger);
}
}  // namespace

// The click events are left out, so a clone starts with no listeners.
AttackHud::AttackHud(const AttackHud& other)
    : GameBehaviour(other),
      topPanel(other.topPanel),
      bottomPanel(other.bottomPanel),
      userwidget(other.userwidget),
      textInfo(other.textInfo),
      header(other.header),
      rewardMultiplierView(other.rewardMultiplierView) {}

void AttackHud::Showtop(std::int64_t userId) {
    Trigger(topPanel.Get(), "Show");
    if (auto* user = userwidget.Get()) user->ShowUser(userId);
    IMinigameResultContext* context = InstalledMinigameResultContextOrNull();
    const ActionAttack* attack = context != nullptr ? context->AttackControllerOrNull() : nullptr;
    // Without an attack controller the factors view stays as it was, while the panel and user are
    // still shown.
    if (auto* factors = rewardMultiplierView.Get(); factors != nullptr && attack != nullptr) factors->Init(attack->Bet, attack->ChainFactor());
}

void AttackHud::HideTop() {
    Trigger(topPanel.Get(), "Hide");
    if (auto* factors = rewardMultiplierView.Get()) factors->Hide();
}

// A null `user` still shows the outcome and reward, with an empty name and the flag for a known
// user set to false. The text is filled before the panel is triggered, and only a success also
// triggers the header.
void AttackHud::ShowBotttom(bool isSuccess, std::int64_t reward, const Services::IUserInfo* user) {
    if (auto* text = textInfo.Get()) {
        text->SetFormatItems({Framework::TextFormatItem::FromTextId("text", isSuccess ? SUCCESS_TEXT : BLOCKED_TEXT),
                              Framework::TextFormatItem::FromNumber("coins", reward, kRewardDigits)});
        Util::StringUtil::SetUserName(text, user != nullptr, false, user != nullptr ? user->Name() : std::string{},
                                      Framework::Widgets::LocalizationOrNull(), "name", false);
    }
    Trigger(bottomPanel.Get(), "Show");
    if (isSuccess) ShowCongrad();
}

// Hides the bottom panel its name says. Triggering the top panel's "Hide" instead would take the
// target's name off the screen and leave the result panel over it; the top panel has HideTop.
void AttackHud::HideBotttom() { Trigger(bottomPanel.Get(), "Hide"); }

void AttackHud::ShowCongrad() {
    if (Engine::Animator* anim = header.Get()) anim->SetTrigger("Show");
}

// Each reference copied by the constructor must be mapped here, or the clone would drive the
// source's panels.
void AttackHud::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    topPanel = map.Map(topPanel);
    bottomPanel = map.Map(bottomPanel);
    userwidget = map.Map(userwidget);
    textInfo = map.Map(textInfo);
    header = map.Map(header);
    rewardMultiplierView = map.Map(rewardMultiplierView);
}

}  // namespace Varko::Locations
