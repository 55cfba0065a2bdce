/*
 * Builds, opens and paints the player's profile window. Show instantiates the configured template
 * and hands it the profile and the player's data; the setters only mark the form, and the next
 * Update repaints it from the player's level. The level decides between two states: no prize
 * waiting, when the next prize is previewed, or a prize waiting, when that prize is shown instead.
 * The close button may collect a piggy bank before it hides the window, and destroying the form
 * raises DeactivateEvent.
 */
#include "progression/profiles/ProfileForm.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPiggyBank.h"
#include "core/features/IPiggyBankWidget.h"
#include "core/types/PackedType.h"
#include "server/protocol/Enums.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ConsumableItemView.h"
#include "popups/templates/TemplateParts.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"

namespace Varko::Profiles::View {

namespace Inventory = Framework::Inventory;
using Framework::TextFormatItem;

namespace {

// Number of prize slots the template's reward row is built with, named Reward0 to Reward2.
constexpr int kRewardViews = 3;

}  // namespace

ProfileForm& ProfileForm::Show(Core::PopUpFactory& factory, Player::PlayerData* playerData, const Services::UserDesc& profile) {
    Core::PopUpFactory::LogShow("ShowProfilePopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->ProfilePopup));
    auto& form = Core::PopUpFactory::Require<ProfileForm>(object);
    form.SetProfile(profile);
    // The form keeps this pointer without owning it, so the data has to outlive the form or be
    // replaced through SetPlayerData. Null is accepted and paints level 0 with an empty bar.
    form.SetPlayerData(playerData);
    return form;
}

// Builds the window's tree in code and stores in the form the parts that UpdateState paints. The
// piggyBank reference is not set here, so a form made from this template alone collects through
// the progression context when it closes.
void ProfileForm::BuildTemplate(Engine::GameObject& root) {
    auto* form = &Core::TemplateParts::Window<ProfileForm>(root, "Profile");
    form->levelTextFormat = &Core::TemplateParts::Format(root, "Level", "Level {level}");
    Engine::GameObject* bar = Engine::GameObject::Create("ScoreBar", &root);
    bar->AddComponent<Engine::RectTransform>();
    form->scoreBar = bar->AddComponent<Engine::Image>();
    form->scoreTextFormat = &Core::TemplateParts::Format(root, "Score", "{cur}/{max}");
    // The label's game object is kept rather than the label, because UpdateState switches it on
    // and off and does not change its text.
    form->scoreLabel = &Core::PopUpTemplates::Label(root, "ScoreLabel", "Next level").GetGameObject();
    Engine::GameObject* rewards = Engine::GameObject::Create("Rewards", &root);
    rewards->AddComponent<Engine::RectTransform>();
    auto* row = rewards->AddComponent<Inventory::ItemOrBonusFixedListView>();
    for (int i = 0; i < kRewardViews; ++i) {
        Engine::GameObject* view = Engine::GameObject::Create("Reward" + std::to_string(i), rewards);
        view->AddComponent<Engine::RectTransform>();
        // The row paints through this list, so a slot has to be added to it as well as to the
        // tree.
        row->itemOrBonusViews.emplace_back(view->AddComponent<Inventory::ItemOrBonusView>());
    }
    form->rewardView = row;
    form->noRewardLabel = &Core::PopUpTemplates::Label(root, "NoReward", "No prize").GetGameObject();
    // The player's own stock beside the level: coins, diamonds and energy.
    Engine::GameObject* stock = Engine::GameObject::Create("Consumables", &root);
    stock->AddComponent<Engine::RectTransform>();
    for (const auto& [name, type] : {std::pair{"Coins", BrisenKovald::Enums::ItemType::coins},
                                     std::pair{"Diamonds", BrisenKovald::Enums::ItemType::diamonds},
                                     std::pair{"Energy", BrisenKovald::Enums::ItemType::energy}}) {
        // These views are not kept in the form: each follows the player by itself once exposed, so
        // UpdateState does not touch them.
        VIew::ConsumableItemView::Build(*stock, name, type);
    }
    // The VIP offer's button; the VIP mode's own behaviour on it is added where the game puts the
    // window together, since VIP lives above the player's progression.
    Core::TemplateParts::Button(root, ProfileForm::VIP_BUY_BUTTON, "VIP", {});
    // The handler looks for the form among the button's parents when clicked. A captured form
    // pointer would name the template's form, even in a clone.
    Core::TemplateParts::Button(root, "ButtonFollowers", "Friends", [](Engine::GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ProfileForm>()) owner->OnFollowersButton();
    });
    Core::TemplateParts::Button(root, "ButtonClose", "Close", [](Engine::GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ProfileForm>()) owner->OnCloseButton();
    });
}

// DeactivateEvent and invalidateState are not copied: a clone starts without subscribers and
// marked for repainting, so its first Update paints it even if no setter is called.
ProfileForm::ProfileForm(const ProfileForm& other)
    : WindowBaseView(other),
      levelTextFormat(other.levelTextFormat),
      scoreBar(other.scoreBar),
      scoreTextFormat(other.scoreTextFormat),
      scoreLabel(other.scoreLabel),
      rewardView(other.rewardView),
      noRewardLabel(other.noRewardLabel),
      piggyBank(other.piggyBank),
      playerData(other.playerData),
      profile(other.profile) {}

void ProfileForm::OnCloned(const Engine::CloneMap& map) {
    // The base maps its own references first; those below are the form's, and one left out would
    // keep pointing into the template. playerData is not part of the tree, so it needs no mapping.
    WindowBaseView::OnCloned(map);
    levelTextFormat = map.Map(levelTextFormat);
    scoreBar = map.Map(scoreBar);
    scoreTextFormat = map.Map(scoreTextFormat);
    scoreLabel = map.Map(scoreLabel);
    rewardView = map.Map(rewardView);
    noRewardLabel = map.Map(noRewardLabel);
    piggyBank = map.Map(piggyBank);
}

Features::IPiggyBankWidget* ProfileForm::PiggyBankOrNull() const {
    // Gives null both for an unset reference and for a component that does not implement the
    // interface.
    return dynamic_cast<Features::IPiggyBankWidget*>(piggyBank.Get());
}

void ProfileForm::SetPlayerData(Player::PlayerData* value) {
    // The same pointer does not mark the form; changes inside the same player data are painted
    // through UpdateState(true) or the next mark.
    if (playerData == value) return;
    playerData = value;
    invalidateState = true;
}

void ProfileForm::SetProfile(const Services::UserDesc& value) {
    profile = value;
    invalidateState = true;
}

void ProfileForm::Update() {
    UpdateState(false);
}

void ProfileForm::UpdateState(bool forcing) {
    // Several setter calls in one frame end in one repaint. Forcing paints without a mark, and
    // also uses up a pending one.
    if (!forcing && !invalidateState) return;
    invalidateState = false;
    const Player::LevelData* level = playerData != nullptr ? &playerData->LevelInfo() : nullptr;
    const auto raw = [](const char* id, std::int64_t value) { return TextFormatItem::FromRawText(id, std::to_string(value)); };
    if (auto* text = levelTextFormat.Get()) text->SetFormatItem(raw("level", level != nullptr ? level->CommittedLevel() : 0));
    if (auto* bar = scoreBar.Get()) bar->SetFillAmount(level != nullptr ? level->VisibleProgress() : 0.0F);
    if (auto* text = scoreTextFormat.Get()) {
        // Scores are totals over all levels, so the level's start is subtracted from both. With a
        // start of 100, a score of 130 and the next level at 200, the text reads 30/100.
        const std::int64_t start = level != nullptr ? level->StartLevelScore() : 0;
        text->SetFormatItem(raw("cur", level != nullptr ? level->Score() - start : 0));
        text->SetFormatItem(raw("max", level != nullptr ? level->NextLevelScore() - start : 0));
    }
    // The two levels differ while a reached level's prize is still to be collected. Without player
    // data this is false too, which hides the score label.
    const bool levelCommitted = level != nullptr && level->CurrentLevel() == level->CommittedLevel();
    if (auto* label = scoreLabel.Get()) label->SetActive(levelCommitted);
    auto pack = std::make_shared<std::vector<Inventory::ItemOrBonusPtr>>();
    if (level != nullptr) {
        // While a prize waits, the row shows the one to collect; otherwise it shows the prize of
        // the level to come.
        for (const auto& reward : levelCommitted ? level->NextReward() : level->NextRewardForCollect()) {
            pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        }
    }
    if (auto* row = rewardView.Get()) row->SetPack(pack);
    // Without player data the pack is empty as well, so the no-prize label appears.
    if (auto* label = noRewardLabel.Get()) label->SetActive(pack->empty());
}

void ProfileForm::OnFollowersButton() {
    // Without a progression context the button does nothing.
    if (auto* context = Tutorial::ProgressionContextOrNull()) context->NavigateToPyramidInvite();
}

void ProfileForm::OnCloseButton() {
    // A full piggy bank is collected first, through the form's widget when it has one; the window
    // stays while it is.
    if (Features::IPiggyBankWidget* widget = PiggyBankOrNull()) {
        if (widget->TryCollect()) return;
    } else {
        auto* context = Tutorial::ProgressionContextOrNull();
        Features::IPiggyBank* bank = context != nullptr ? context->ProfilePiggyBankOrNull() : nullptr;
        // Without a context or a bank nothing is collected and the window closes at once.
        if (bank != nullptr && bank->TryCollect()) return;
    }
    HideAndDestroy();
}

void ProfileForm::OnSlotToCarrierTransfer() {
    if (Features::IPiggyBankWidget* widget = PiggyBankOrNull()) widget->OnSlotToCarrierTransfer();
}

void ProfileForm::OnDestroy() {
    WindowBaseView::OnDestroy();
    // Raised after the base has been torn down, so subscribers should not rely on the window still
    // working.
    DeactivateEvent.Invoke();
}

}  // namespace Varko::Profiles::View
