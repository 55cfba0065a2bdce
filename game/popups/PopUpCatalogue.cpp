/*
 * Joins the pop-up layer's own templates with those of the windows built above it. One table of
 * field names and build functions drives ConfigFields, the last loop of RegisterAll and
 * FillGameConfig, so a configured window's name, template and configuration entry stay in step.
 * Templates named by a bundle path come instead from the modules' own path lists, which
 * BundlePaths joins, and from their register calls. Some windows need parts from other modules:
 * small build functions add these for table rows, and RegisterAll adds them to a few templates
 * once they are registered.
 */
#include "game/popups/PopUpCatalogue.h"

#include <functional>
#include <string>

#include "assets/config/GameConfig.h"
#include "challenges/leaderboard/view/LeaderboardTemplates.h"
#include "cheats/console/CheatTemplates.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "minigames/shuffle/ShuffleTemplates.h"
#include "minigames/shuffle/templates/ShuffleScreenTemplates.h"
#include "minigames/pyramid/templates/PyramidTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/scene/SceneManager.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/build/BuildPopUps.h"
#include "locations/map/rewards/LocationRewardTemplates.h"
#include "locations/map/templates/MapTemplates.h"
#include "locations/model/LocationPopUps.h"
#include "minigames/cardswheel/templates/CardsWheelTemplates.h"
#include "minigames/cardswheel/view/CardsWheelMinigame.h"
#include "minigames/parrot/templates/ParrotTemplates.h"
#include "minigames/parrot/view/ParrotMinigame.h"
#include "minigames/varkobox/VarkoBoxInfoPopup.h"
#include "popups/templates/PopUpTemplates.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "progression/dailybonus/view/DailyBonusTemplates.h"
#include "progression/achievements/view/AchievementPopUps.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/news/view/NewsListPopup.h"
#include "progression/news/view/NewsPopUps.h"
#include "progression/profiles/ConfirmProfileLostPopup.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/profiles/ProfileSelectionForm.h"
#include "progression/questionnaire/view/QuestionnairePopUps.h"
#include "progression/rewardbox/RewardBoxPopup.h"
#include "services/rateapp/RateAppButton.h"
#include "services/settings/SettingsPopup.h"
#include "shop/cascade/CascadeTemplates.h"
#include "shop/contracts/ContractParrotView.h"
#include "shop/contracts/ContractTemplates.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/offers/ContextualOfferTemplates.h"
#include "shop/offers/LoginOfferPopup.h"
#include "shop/offers/LoginRewardPopup.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "minigames/varkobox/VarkoBoxWidget.h"
#include "progression/profiles/ConsumableItemView.h"
#include "shop/piggybank/view/PiggyBankTemplates.h"
#include "shop/piggybank/view/PiggyBankWidget.h"
#include "shop/promo/view/PromoTemplates.h"
#include "slot/events/BanditBonusBarPrizePopup.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "minigames/varkobox/templates/VarkoBoxTemplates.h"
#include "slot/bonusslots/BonusSlotPopups.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusTemplateView.h"
#include "slot/bonuses/views/BonusViewTemplates.h"
#include "slot/vip/VipBuyButton.h"
#include "slot/vip/VipPopUps.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"

namespace Varko::Core {

namespace {

/// A configured template built by the layer that owns its window.
struct Entry {
    // A view and not a copy, so the characters must outlive the table, which lasts until the
    // program ends. String literals such as "TournamentScreen" do.
    std::string_view field;
    // Receives the template's root object and builds the window onto it in place. Plain functions
    // and static member functions both fit, so a row can name a module's own builder or one of the
    // wrappers below.
    std::function<void(Engine::GameObject&)> build;
};

/// A bonus information window whose widget comes from the bonus widget table.
void BonusInfoTemplate(Engine::GameObject& root) {
    // The window's own builder runs first, because the lookup that follows finds the popup only
    // once it is on the root. The CONFIG_FIELD and CONFIG_FIELD_EX rows share this function, so
    // both windows take their widgets from the same table.
    Bonuses::BonusInfoPopup::BuildTemplate(root);
    if (auto* popup = root.GetComponent<Bonuses::BonusInfoPopup>()) {
        // The popup reaches its view through a reference that may be empty. In that case the table
        // is not assigned and the rest of the window stays as built.
        if (auto* view = popup->bonusTemplateView.Get()) view->bonusTemplates = Bonuses::BonusViewTemplates::WidgetTable();
    }
}

/// The offerwall rewards window with the contract offers' parrot, whose chest starts the reveal.
void OfferwallRewardTemplate(Engine::GameObject& root) {
    Ads::OfferwallRewardPopup::BuildTemplate(root);
    if (auto* popup = root.GetComponent<Ads::OfferwallRewardPopup>()) {
        // AddParrot puts the parrot on this same root and returns a reference to its view. The
        // popup keeps the address, so the parrot has to stay part of this window for as long as
        // the popup uses it.
        popup->parrotView = &ContractOffers::ContractTemplates::AddParrot(root);
    }
}

/// The factory's delivery pop-up, whose rewards fly to the HUD in the catalogue's HUD carrier
/// (without one, every flight of a prize window logged an error and nothing flew), and a build's
/// stars in the build screen's five carrier animations, the same carrier art.
void DeliveryPopupTemplate(Engine::GameObject& root) {
    Framework::Inventory::ItemOrBonusDeliveryPopup::BuildTemplate(root);
    if (auto* delivery = root.GetComponent<Framework::Inventory::ItemOrBonusDelivery>()) {
        // Only the path of the carrier is given here. RegisterAll registers the carrier's template
        // under the same constant, so the two uses have to keep naming the same path.
        delivery->UseCarrierTemplate(Ads::OfferwallRewardPopup::CARRIER_TYPE, Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH);
        // Each star carrier gets its own type, made of the shared prefix and its index. With five
        // carriers the types end in 0 to 4, and all of them use the one carrier template. Code
        // that asks for a star's carrier has to compose the type in the same way, counting from
        // zero.
        for (int i = 0; i < Locations::IBuildPopUps::STAR_CARRIERS; ++i) {
            delivery->AddCarrierTemplate(Locations::IBuildPopUps::STAR_CARRIER_TYPE + std::to_string(i),
                                         Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH);
        }
    }
}

/// The profile window, whose VIP button offers VIP through the VIP mode's own button behaviour.
/// It shows the piggy bank's widget too, which its close collects through and whose collected
/// rewards it flies to the HUD.
void ProfileTemplate(Engine::GameObject& root) {
    Profiles::View::ProfileForm::BuildTemplate(root);
    if (auto* form = root.GetComponent<Profiles::View::ProfileForm>()) {
        // The widget is built onto the profile window's own root, so form and widget belong to one
        // object tree. The form needs the pointer to reach the widget, and the listener carries
        // the news the other way, from the widget's collected event back to the form.
        PiggyBank::PiggyBankWidget& widget = PiggyBank::PiggyBankTemplates::BuildWidget(root);
        form->piggyBank = &widget;
        widget.collected.AddListener(*form, &Profiles::View::ProfileForm::OnSlotToCarrierTransfer);
    }
    // This step does not depend on the form lookup above, only on a child with this name. If the
    // window has no such child, it is left without the VIP behaviour and no error is raised.
    if (Engine::GameObject* vip = root.Find(Profiles::View::ProfileForm::VIP_BUY_BUTTON)) {
        // The behaviour is added beside the existing button on the same child and is handed that
        // button. A child without an Engine::Button would leave buyButton null.
        vip->AddComponent<Profiles::View::VipBuyButton>()->buyButton = vip->GetComponent<Engine::Button>();
    }
}

/// The configured templates of the windows above the pop-up layer, after the pop-up layer's own.
const std::vector<Entry>& HigherConfigEntries() {
    // Built on the first call and shared by every later one, so all users see the same rows in the
    // same order. Adding a row is enough to list, register and configure a window: the
    // "TournamentScreen" row puts that name in ConfigFields, registers BuildScreen under the path
    // made from it, and has FillGameConfig fill that field. Field names should stay distinct,
    // since each one decides the path its template is registered under.
    static const std::vector<Entry> entries = {
        {Settings::SettingsPopup::CONFIG_FIELD, &Settings::SettingsPopup::BuildTemplate},
        {Ads::OfferwallRewardPopup::CONFIG_FIELD, &OfferwallRewardTemplate},
        {Player::LevelUpPopup::CONFIG_FIELD, &Player::LevelUpPopup::BuildTemplate},
        {Player::View::RewardBoxPopup::CONFIG_FIELD, &Player::View::RewardBoxPopup::BuildTemplate},
        {DailyBonus::View::DailyBonusScreen::CONFIG_FIELD, &DailyBonus::View::DailyBonusTemplates::BuildScreen},
        {CardsWheel::CardsWheelMinigame::CONFIG_FIELD, &CardsWheel::Templates::CardsWheelTemplates::BuildWindow},
        {Parrot::ParrotMinigame::CONFIG_FIELD, &Parrot::Templates::ParrotTemplates::BuildWindow},
        {Framework::Inventory::ItemOrBonusDeliveryPopup::CONFIG_FIELD, &DeliveryPopupTemplate},
        {VarkoBox::VarkoBoxInfoPopup::CONFIG_FIELD, &VarkoBox::VarkoBoxInfoPopup::BuildTemplate},
        {Bonuses::BonusInfoPopup::CONFIG_FIELD, &BonusInfoTemplate},
        {Bonuses::BonusInfoPopup::CONFIG_FIELD_EX, &BonusInfoTemplate},
        {"TournamentScreen", &Tournament::TournamentTemplates::BuildScreen},
        {"TournamentNotification", &Tournament::TournamentTemplates::BuildNotification},
        {"TournamentResultPopup", &Tournament::TournamentTemplates::BuildResultPopup},
        {"TournamentLockedPopup", &Tournament::TournamentTemplates::BuildLockedPopup},
        {"NextTournamentPopup", &Tournament::TournamentTemplates::BuildNextTournamentPopup},
        {"TournamentRulesPopup", &Tournament::TournamentTemplates::BuildRulesPopup},
        {Jackpot::JackpotPopUps::ROULETTE_FIELD, &Jackpot::JackpotPopUps::BuildRouletteWindow},
        {Locations::BuildPopUps::LOCATION_COMPLETE_FIELD, &Locations::BuildPopUps::BuildCompleteTemplate},
        {Locations::MapTemplates::LOCKED_FIELD, &Locations::MapTemplates::BuildLockedTemplate},
        {"ShuffleNotification", &Shuffle::ShuffleTemplates::BuildInviteNotification},
        {"NoChipsPopup", &Shuffle::ShuffleTemplates::BuildNoChipsPopup},
        {"ShuffleRulesPopup", &Shuffle::ShuffleTemplates::BuildRulesPopup},
        {"ShuffleScreen", &Shuffle::Templates::ShuffleScreenTemplates::BuildScreen},
        {Pyramid::PyramidTemplates::SCREEN_FIELD, &Pyramid::PyramidTemplates::BuildScreen},
        {Leaderboard::LeaderboardTemplates::CONFIG_FIELD, &Leaderboard::LeaderboardTemplates::BuildScreen},
        {Pyramid::PyramidTemplates::INVITE_FIELD, &Pyramid::PyramidTemplates::BuildInvite},
        {Pyramid::PyramidTemplates::INVITE_OFFER_FIELD, &Pyramid::PyramidTemplates::BuildInviteOffer},
        {Locations::MinigameResultTemplates::ATTACK_FIELD, &Locations::MinigameResultTemplates::BuildAttackTemplate},
        {Locations::MinigameResultTemplates::RAID_FIELD, &Locations::MinigameResultTemplates::BuildRaidTemplate},
        {Locations::MinigameResultTemplates::FRIENDS_FIELD, &Locations::MinigameResultTemplates::BuildFriendsTemplate},
        {Journal::View::JournalPopUps::JOURNAL_FIELD, &Journal::View::JournalPopUps::BuildJournalTemplate},
        {Journal::View::JournalPopUps::REVENGE_FIELD, &Journal::View::JournalPopUps::BuildRevengeTemplate},
        {Journal::View::JournalPopUps::NOTIFICATION_FIELD, &Journal::View::JournalPopUps::BuildNotificationTemplate},
        {Achievements::AchievementPopUps::SCREEN_FIELD, &Achievements::AchievementPopUps::BuildScreenTemplate},
        {Achievements::AchievementPopUps::REWARD_FIELD, &Achievements::AchievementPopUps::BuildRewardTemplate},
        {Achievements::AchievementPopUps::NOTIFICATION_FIELD, &Achievements::AchievementPopUps::BuildNotificationTemplate},
        {Profiles::View::ProfileSelectionForm::CONFIG_FIELD, &Profiles::View::ProfileSelectionForm::BuildTemplate},
        {Profiles::View::ConfirmProfileLostPopup::CONFIG_FIELD, &Profiles::View::ConfirmProfileLostPopup::BuildTemplate},
        {Profiles::View::ProfileForm::CONFIG_FIELD, &ProfileTemplate},
        {Offers::ResourceOfferPopup::CONFIG_FIELD, &Offers::OfferWindowTemplates::BuildResourceOffer},
        {Offers::LoginOfferPopup::CONFIG_FIELD, &Offers::OfferWindowTemplates::BuildLoginOffer},
        {Offers::LoginRewardPopup::CONFIG_FIELD, &Offers::OfferWindowTemplates::BuildLoginReward},
    };
    // The reference stays valid until the program ends, so callers can loop over the rows without
    // copying them.
    return entries;
}

}  // namespace

const std::vector<std::string_view>& PopUpCatalogue::BundlePaths() {
    // The list is joined once, on the first call, and the same vector is returned afterwards. A
    // path that a module adds to its list later would not appear here.
    static const std::vector<std::string_view> paths = [] {
        // Starts from a copy, so the appends below leave the pop-up layer's own list unchanged.
        // Its paths come first and the other modules' follow in the order of the calls. Nothing
        // removes duplicates, so a path given by two modules would be listed twice.
        std::vector<std::string_view> all = PopUpTemplates::BundlePaths();
        // A module can take part in both ways of naming templates: BuildPopUps and
        // MinigameResultTemplates give bundle paths here and also have rows in the table of
        // configured fields.
        for (const std::string_view path : Locations::LocationPopUps::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Locations::BuildPopUps::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Locations::LocationRewardTemplates::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Locations::MinigameResultTemplates::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Shop::ShopWindowTemplates::BundlePaths()) all.push_back(path);
        for (const std::string_view path : Bonuses::BonusViewTemplates::BundlePaths()) all.push_back(path);
        for (const std::string_view path : Bonuses::VipPopUps::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Bandit::BonusSlotPopups::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Bandit::PersonalEventPopUps::TemplatePaths()) all.push_back(path);
        for (const std::string_view path : Jackpot::JackpotPopUps::TemplatePaths()) all.push_back(path);
        // The news module adds this single path instead of a list, though RegisterAll registers
        // its templates through NewsPopUps. The cascade, contract, promo, contextual offer and
        // survey modules are registered there too, but are not asked for paths here.
        all.push_back(News::NewsListPopup::TEMPLATE_PATH);
        for (const std::string_view path : Offers::OfferWindowTemplates::BundlePaths()) all.push_back(path);
        for (const std::string_view path : Cheats::CheatTemplates::TemplatePaths()) all.push_back(path);
        return all;
    }();
    return paths;
}

const std::vector<std::string_view>& PopUpCatalogue::ConfigFields() {
    static const std::vector<std::string_view> fields = [] {
        // The pop-up layer's fields come first, then the table's in row order, which is also the
        // order in which RegisterAll and FillGameConfig treat the two groups.
        std::vector<std::string_view> all = PopUpTemplates::ConfigFields();
        for (const Entry& entry : HigherConfigEntries()) all.push_back(entry.field);
        return all;
    }();
    return fields;
}

void PopUpCatalogue::RegisterAll() {
    // Has to run before the rate window is looked up: Find can only return a template that is
    // already registered, and a missing one is skipped without an error, which would leave the
    // Rate button with no added behaviour.
    PopUpTemplates::RegisterAll();
    // The rate window's Rate button records that the player rated (the prompt never returns) and
    // opens the store's review page, beside closing the window.
    if (Engine::GameObject* rate = Engine::Templates::Find(PopUpTemplates::ConfigTemplatePath("RateAppPopup"))) {
        // The component is added to the registered template itself and not to one shown window.
        // The child is found by name, so renaming "ButtonOk" in the template would quietly drop
        // this step.
        if (Engine::GameObject* button = rate->Find("ButtonOk")) button->AddComponent<RateApp::RateAppButton>();
    }
    Bonuses::VipPopUps::RegisterTemplates();
    Bandit::BonusSlotPopups::RegisterTemplates();
    // Must come before the prize window is looked up below, for the same reason as with the rate
    // window.
    Bandit::PersonalEventPopUps::RegisterTemplates();
    // The personal event's prize window shows the piggy bank's widget.
    if (Engine::GameObject* prize = Engine::Templates::Find(PopUpFactory::BundleTemplatePath(Bandit::PersonalEventPopUps::PRIZE))) {
        if (auto* popup = prize->GetComponent<Bandit::BanditBonusBarPrizePopup>()) {
            // BuildWidget adds the widget to the prize template and returns a reference to it,
            // whose address the popup keeps. The profile window gets its own widget from the same
            // builder, so a change to that builder shows in both windows.
            popup->piggyBank = &PiggyBank::PiggyBankTemplates::BuildWidget(*prize);
        }
    }
    Jackpot::JackpotPopUps::RegisterTemplates();
    // The carrier that the delivery pop-up uses for its rewards and for all the star types. It
    // belongs to no table row, so it needs this call of its own.
    Engine::Templates::Register(Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH, &Ads::OfferwallRewardPopup::BuildCarrierTemplate);
    Locations::LocationPopUps::RegisterTemplates();
    Locations::BuildPopUps::RegisterTemplates();
    Locations::LocationRewardTemplates::RegisterAll();
    Locations::MinigameResultTemplates::RegisterTemplates();
    // The shop's windows are named by the shop's own configuration asset.
    Shop::ShopWindowTemplates::RegisterAll();
    // The shop window's reward-box page holds a widget per box kind, each with the player's
    // diamonds, which hold an opened box's reward back until it closes.
    if (Engine::GameObject* shop = Engine::Templates::Find(Shop::ShopWindowTemplates::TemplatePath("ShopPopup"))) {
        // The page is found by its full path below the shop window. If any part of that path
        // changes, the page is no longer found, and neither the box widgets nor their diamond
        // counters are built.
        if (Engine::GameObject* page = shop->Find("Scroll/Viewport/Pages/VarkoBox")) {
            // Creates the box widgets that the loop below collects, so it has to come first. Run
            // the other way round, the loop would not see them and they would have no counter.
            VarkoBox::VarkoBoxTemplates::BuildShopPage(*page);
            for (VarkoBox::VarkoBoxWidget* widget : page->GetComponentsInChildren<VarkoBox::VarkoBoxWidget>(true)) {
                // Build is called once per widget, on the widget's own object, so every box has a
                // separate counter and none is shared between boxes.
                widget->diamondCounter = &Profiles::VIew::ConsumableItemView::Build(widget->GetGameObject(), "DiamondCounter",
                                                                                   BrisenKovald::Enums::ItemType::diamonds);
            }
        }
    }
    // So are the cascade and contract windows, by theirs.
    CascadeOffers::CascadeTemplates::RegisterAll();
    ContractOffers::ContractTemplates::RegisterAll();
    // Each promo style's bundle refers to the promo badge and window.
    Promo::PromoTemplates::RegisterAll();
    // And each contextual offer style's bundle to the offer window and badge.
    ContextualOffers::ContextualOfferTemplates::RegisterAll();
    // The scheduler's own offer windows.
    Offers::OfferWindowTemplates::RegisterAll();
    Bonuses::BonusViewTemplates::RegisterTemplates();
    News::NewsPopUps::RegisterTemplates();
    Cheats::CheatTemplates::RegisterTemplates();
    // The survey's templates belong to its own bundle, which the base bundle does not list.
    Questionnaire::QuestionnairePopUps::RegisterTemplates();
    // The configured windows come last, after the modules' own templates. The pop-up layer's
    // configured windows are not in this table; the first call of this method takes care of that
    // layer.
    for (const Entry& entry : HigherConfigEntries()) {
        // The path is made by the same ConfigTemplatePath that finds the rate window above, so a
        // configured template can be looked up again from its field name alone.
        Engine::Templates::Register(PopUpTemplates::ConfigTemplatePath(entry.field), entry.build);
    }
}

void PopUpCatalogue::FillGameConfig(GameConfig& config) {
    // The pop-up layer fills its own fields first, then the loop adds one per table row. Only the
    // field name is passed on, never the build function, so filling the configuration builds and
    // registers none of the table's templates; that is left to RegisterAll.
    PopUpTemplates::FillGameConfig(config);
    for (const Entry& entry : HigherConfigEntries()) PopUpTemplates::FillGameConfigField(config, entry.field);
}

}  // namespace Varko::Core
