#include "game/loading/StartupTemplates.h"

#include "game/GameDirector.h"
#include "game/loading/LoadingProgressView.h"
#include "game/loading/PreloadParrot.h"
#include "game/loading/VersionInfo.h"
#include "game/popups/PopUpCatalogue.h"
#include "assets/animation/FlagLayers.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/HudTemplates.h"
#include "hud/menu/MenuTemplates.h"
#include "shop/offers/ContextualOfferTemplates.h"
#include "shop/piggybank/view/PiggyBankTemplates.h"
#include "shop/promo/view/PromoTemplates.h"
#include "hud/effects/HudEffectTemplates.h"
#include "hud/effects/ScreenEffectTemplates.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/bonuses/views/BonusViewTemplates.h"
#include "slot/bonuses/views/ToolUseButton.h"
#include "hud/navigation/Curtain.h"
#include "hud/navigation/NavigationManager.h"
#include "hud/navigation/templates/NavigationTemplates.h"
#include "widgets/navigation/NavigationButtonTemplates.h"
#include "slot/screen/BanditTemplates.h"
#include "slot/screen/Bandit.h"
#include "slot/challenge/BanditChallenge.h"
#include "slot/jackpot/views/JackpotPopUps.h"
#include "engine/scene/SceneManager.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "progression/tutorial/HintObject.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/LocationBuildNew.h"
#include "locations/build/templates/BuildTemplates.h"
#include "slot/vip/VipPopUps.h"
#include "locations/attack/templates/AttackTemplates.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "locations/field/templates/FieldTemplates.h"
#include "challenges/minitournament/MiniTournamentTemplates.h"
#include "challenges/competition/view/CompetitionTemplates.h"
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "minigames/pyramid/templates/PyramidTemplates.h"
#include "minigames/varkowheel/templates/VarkoWheelTemplates.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "minigames/collecting/templates/CollectingTemplates.h"
#include "server/protocol/Enums.h"
#include "locations/map/templates/MapTemplates.h"
#include "challenges/leaderboard/view/NavigateToLeaderboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "minigames/varkobox/templates/VarkoBoxTemplates.h"
#include "shop/contracts/ContractTemplates.h"
#include "services/audio/AudioTemplates.h"

namespace Varko::Core {

namespace {

/// A hint marker: its animator's "State" shows it (and lets it take presses) only while the hint
/// is `Shown`; before any state and once `Hidden` it is gone.
Tutorial::HintObject& AddHintObject(Engine::GameObject& marker) {
    auto controller = Engine::AnimatorController::Create("HintArrow");
    controller->AddParameter("State", Engine::AnimatorControllerParameterType::Int);
    Framework::Animation::AddShowAtValueLayer(*controller, "State", static_cast<int>(Tutorial::HintObjectState::Shown));
    if (marker.GetComponent<Engine::CanvasGroup>() == nullptr) marker.AddComponent<Engine::CanvasGroup>();
    marker.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return *marker.AddComponent<Tutorial::HintObject>();
}

/// The splash parrot's skeleton: an idle loop while the client loads, then one of the four
/// endings the splash draws, each as long as it takes on screen.
std::shared_ptr<Engine::SkeletonData> PreloadParrotSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("PreloadParrot");
        built->AddAnimation("idle", 1.0F);
        for (const char* ending : {"loading_screen_energy", "loading_screen_rocket", "screen_gift_box", "screen_safe"}) {
            built->AddAnimation(ending, 1.5F);
        }
        return built;
    }();
    return data;
}

/// One of the splash's two parrots, idling until the splash plays its ending.
Engine::GameObject& AddPreloadSkeleton(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    auto* skeleton = object->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonDataAsset(PreloadParrotSkeleton());
    skeleton->SetStartingAnimation("idle");
    skeleton->SetStartingLoop(true);
    return *object;
}

/// The curtain, with the bar that shows over it while a bundle downloads after the start-up (the
/// screens behind it load their bundles first).
void BuildCurtain(Engine::GameObject& root) {
    FX::Curtain::BuildTemplate(root);
    Engine::GameObject* holder = Engine::GameObject::Create("BundleLoading", &root);
    Engine::GameObject* bar = Engine::GameObject::Create("Bar", holder);
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetInteractable(false);
    auto* view = holder->AddComponent<BundleLoadingProgressView>();
    view->slider = Engine::Ref<Engine::Slider>(slider);
    view->sliderRoot = Engine::Ref<Engine::GameObject>(bar);
    bar->SetActive(false);
}

/// The hint arrows are hint markers that stay on: their state alone shows or hides them.
void MakeHintMarker(Engine::GameObject& marker) {
    AddHintObject(marker);
    marker.SetActive(true);
}

}  // namespace

void StartupTemplates::RegisterClient() {
    PopUpCatalogue::RegisterAll();
    RegisterAll();
    Engine::SceneManager::RegisterScene(0, "Loading", [] { BuildLoadingScene(); });
}

void StartupTemplates::RegisterAll() {
    // The project's sorting layers in drawing order, before any template names one: the screens on
    // "Default", the win effects on "FX1" and "FX2", lifted to "FX3" to cross the curtain into a
    // minigame's screen, and the pop-ups (with what must show over them) on "PopUp".
    Engine::SortingLayer::SetLayers({"Default", "FX1", "FX2", "FX3", "PopUp"});
    // The project's named render layers (the jackpot wheel's and the reels' cameras draw them).
    Engine::LayerMask::SetLayerName(12, "JackpotRoulette");
    Engine::LayerMask::SetLayerName(13, "BanditDrums");
    Engine::Templates::Register(GameDirector::CurtainPath, &BuildCurtain);
    Navigation::NavigationTemplates::RegisterAll();
    // The sound channels' managers, which the bundles' audio configuration names.
    Audio::AudioTemplates::RegisterAll();
    DailyQuest::View::DailyQuestTemplates::RegisterAll();
    VarkoWheel::Templates::VarkoWheelTemplates::RegisterAll();
    Collecting::Templates::CollectingTemplates::RegisterAll();
    // The empty box's restart button, which pays with a restart tool, is greyed out ("Locked")
    // while the player holds none and no bonus of restart tools runs; that bonus shows its mark
    // on it.
    if (Engine::GameObject* collect = Engine::Templates::Find(Collecting::Templates::CollectingTemplates::ScreenPath)) {
        if (Engine::GameObject* restart = collect->Find("NoReward/ButtonRestart")) {
            auto* tool = restart->AddComponent<Bonuses::ToolUseButton>();
            tool->toolType = BrisenKovald::Enums::ItemType::toolCollectRestart;
            tool->bonusType = BrisenKovald::Enums::BonusType::BanditAddToolCollectRestart;
            const auto mark = [restart](const char* name, bool shown) {
                auto* group = Engine::GameObject::Create(name, restart)->AddComponent<Engine::CanvasGroup>();
                Framework::Animation::ShowGroupOnEnter::Apply(*group, shown);
                return Engine::Ref<Engine::CanvasGroup>(group);
            };
            tool->isActive.AddListener(mark("Locked", true), [](Engine::CanvasGroup& self, bool usable) {
                Framework::Animation::ShowGroupOnEnter::Apply(self, !usable);
            });
            tool->isBonusActive.AddListener(mark("Bonus", false), [](Engine::CanvasGroup& self, bool running) {
                Framework::Animation::ShowGroupOnEnter::Apply(self, running);
            });
        }
    }
    Pyramid::PyramidTemplates::RegisterAll();
    Locations::FieldTemplates::RegisterAll();
    MiniTournament::MiniTournamentTemplates::RegisterAll();
    Competition::View::CompetitionTemplates::RegisterAll();
    Challenge::ChallengeTemplates::RegisterAll();
    // The field's score effects show the tournament points, the gift variant's too: its gifts fly,
    // then its score effect counts the points and ends the flight.
    for (const char* path : {Locations::FieldTemplates::SCORES_FX, Locations::FieldTemplates::SCORES_DECOR_FX,
                             Locations::FieldTemplates::GIFT_FX2}) {
        if (Engine::GameObject* effect = Engine::Templates::Find(path)) Tournament::TournamentTemplates::AddScoresEffect(*effect);
    }
    FX::WinEffectTemplates::RegisterAll();
    FX::HudEffectTemplates::RegisterAll();
    Locations::BuildTemplates::RegisterAll();
    // The build screen covers the map and its HUD: its advert-coins prize flies into a coins bar
    // of its own, in the HUD's advert-coins effect.
    if (Engine::GameObject* build = Engine::Templates::Find(Locations::BuildTemplates::SCREEN)) {
        Hud::HudTemplates::BuildCoinsBar(*build);
        if (auto* screen = build->GetComponent<Locations::LocationBuildNew>()) {
            screen->adCoinsFxTemplate = Engine::Templates::Find(FX::HudEffectTemplates::ADV_COINS);
        }
        FX::ScreenEffectTemplates::AddBuildModeEffects(*build);
        // The "noEnergy" bubble: the panel switches it on in a card that can build, where it shows
        // itself, and hides it through its marker once the hint is over.
        if (auto* panel = build->GetComponentInChildren<Locations::BuildPanel>(true)) {
            if (Engine::GameObject* bubble = panel->noEnergyHintPopup.Get()) AddHintObject(*bubble).showOnStart = true;
        }
    }
    Locations::RaidTemplates::RegisterAll();
    Locations::AttackTemplates::RegisterAll();
    if (Engine::GameObject* attack = Engine::Templates::Find(Locations::AttackTemplates::SCREEN)) {
        FX::ScreenEffectTemplates::AddAttackModeEffects(*attack);
    }
    // The home screen's map: the towns, the strip and its decorations.
    if (Engine::GameObject* map = Engine::Templates::Find(Navigation::NavigationManager::GLOBAL_MAP_TEMPLATE)) {
        Locations::MapTemplates::AddMap(*map);
        if (Engine::GameObject* arrow = map->Find("NoEnergyArrow")) MakeHintMarker(*arrow);
        FX::ScreenEffectTemplates::AddMapEffects(*map);
    }
    Bandit::BanditTemplates::RegisterAll();
    // Both slot screens show a win's tournament points in the tournament's own score effect.
    Engine::Templates::Register(Bandit::BanditTemplates::SCORES_FX,
                                [](Engine::GameObject& root) { Tournament::TournamentTemplates::AddScoresEffect(root); });
    if (Engine::GameObject* screen = Engine::Templates::Find(Bandit::BanditTemplates::SCREEN)) {
        if (auto* bandit = screen->GetComponent<Bandit::Bandit>()) bandit->tournamentScoresEffectTemplate = Bandit::BanditTemplates::SCORES_FX;
    }
    if (Engine::GameObject* screen = Engine::Templates::Find(Bandit::BanditTemplates::CHALLENGE_SCREEN)) {
        if (auto* challenge = screen->GetComponent<Bandit::BanditChallenge>()) {
            challenge->tournamentScoresEffectTemplate = Bandit::BanditTemplates::SCORES_FX;
        }
    }
    if (Engine::GameObject* screen = Engine::Templates::Find(Bandit::BanditTemplates::SCREEN)) {
        Navigation::NavigationButtonTemplates::AddBackButton(*screen);
        FX::ScreenEffectTemplates::AddSlotScreenEffects(*screen);
        for (const char* arrow : {"TapToSpinArrow", "AutoSpinArrow", "NoEnergyArrow", "JackpotArrow"}) {
            if (Engine::GameObject* marker = screen->Find(arrow)) MakeHintMarker(*marker);
        }
        Hud::HudTemplates::BuildEnergyBar(*Engine::GameObject::Create("EnergyBar", screen));
        // A line of shields flies into the free icons of the shields bar.
        Hud::HudTemplates::BuildShieldsBar(*screen);
        // The jackpot's gold-bar win effect flies to the bar and takes the gold bonus's booster.
        Jackpot::JackpotPopUps::BuildJackpotBar(*Engine::GameObject::Create("JackpotBar", screen));
        Bonuses::BonusViewTemplates::BuildGoldBooster(*Engine::GameObject::Create("GoldBooster", screen));
        // A spin's mini-tournament tokens fly to the running style's icon.
        MiniTournament::MiniTournamentTemplates::BuildIconContainer(*screen);
    }
    // The challenge's screens carry the header its token flights and counts go to.
    Hud::HudTemplates::RegisterAll();
    if (Engine::GameObject* screen = Engine::Templates::Find(Bandit::BanditTemplates::CHALLENGE_SCREEN)) {
        Navigation::NavigationButtonTemplates::AddBackButton(*screen);
        Hud::HudTemplates::BuildChallengeHeader(*Engine::GameObject::Create("ChallengeHeader", screen));
    }
    if (Engine::GameObject* location = Engine::Templates::Find(Challenge::ChallengeTemplates::LOCATION)) {
        Hud::HudTemplates::BuildChallengeHeader(*Engine::GameObject::Create("ChallengeHeader", location));
    }
    // The map's HUD holds the daily quest's icon until the HUD's own template exists.
    if (Engine::GameObject* map = Engine::Templates::Find(Navigation::NavigationManager::GLOBAL_MAP_TEMPLATE)) {
        DailyQuest::View::DailyQuestTemplates::BuildIcon(*map);
        VarkoWheel::Templates::VarkoWheelTemplates::BuildButton(*map);
    }
    // The map carries the HUD's bars.
    if (Engine::GameObject* map = Engine::Templates::Find(Navigation::NavigationManager::GLOBAL_MAP_TEMPLATE)) {
        Engine::GameObject* hud = Engine::GameObject::Create("HUD", map);
        Hud::HudTemplates::BuildHud(*hud);
        // The menu's friends button carries the pyramid's badges.
        if (Engine::GameObject* friends = hud->Find("MainMenu/ButtonFriends")) Pyramid::PyramidTemplates::AddBadges(*friends);
        Bonuses::BonusViewTemplates::BuildCoinsBooster(*Engine::GameObject::Create("CoinsBooster", hud));
        Bonuses::BonusViewTemplates::BuildGoldBooster(*Engine::GameObject::Create("GoldBooster", hud));
        // The tournament's score effects find the score booster by its tag.
        Bonuses::BonusViewTemplates::BuildScoresBooster(*Engine::GameObject::Create("ScoresBooster", hud));
        // Collect-all of the locations' defence rewards, and the VIP offer while VIP can be bought.
        Bonuses::VipPopUps::BuildCollectAllButton(*Engine::GameObject::Create("ButtonCollectAll", hud));
        Bonuses::VipPopUps::BuildVipSwitch(*Engine::GameObject::Create("VipSale", hud));
        if (Engine::GameObject* banner = hud->Find("VipSale/ButtonVipOffer")) FX::ScreenEffectTemplates::AddVipBannerEffects(*banner);
        Jackpot::JackpotPopUps::BuildJackpotBar(*Engine::GameObject::Create(Hud::MenuTemplates::JACKPOT_BAR, hud));
        Hud::MenuTemplates::AddJackpotSwitch(*hud);
        Promo::PromoTemplates::BuildHud(*hud);
        PiggyBank::PiggyBankTemplates::BuildNotification(*hud);
        Challenge::ChallengeTemplates::BuildBadgesContainer(*Engine::GameObject::Create("ChallengeBadges", hud));
        MiniTournament::MiniTournamentTemplates::BuildIconContainer(*hud);
        Tournament::TournamentTemplates::BuildHudWidget(*hud);
        ContextualOffers::ContextualOfferTemplates::BuildHud(*hud);
        // The shield button opens the world shield's windows; the contract badges their offers.
        Locations::MapTemplates::BuildShieldButton(*hud);
        ContractOffers::ContractTemplates::BuildBadgePanel(*Engine::GameObject::Create("ContractBadges", hud));
        // The reward boxes' count and badge (a tap opens the shop on their page).
        VarkoBox::VarkoBoxTemplates::BuildCounter(*hud);
        VarkoBox::VarkoBoxTemplates::BuildNotification(*hud);
        // The team competition's badge, race and top-screen button; the regular leaderboards.
        Competition::View::CompetitionTemplates::BuildPanel(*hud);
        Engine::GameObject* leaderboards = Engine::GameObject::Create("ButtonLeaderboards", hud);
        leaderboards->AddComponent<Engine::RectTransform>();
        leaderboards->AddComponent<Engine::Button>();
        leaderboards->AddComponent<Leaderboard::NavigateToLeaderboard>();
    }
    // The build screen carries its own HUD: its menu's header follows the build panel.
    if (Engine::GameObject* screen = Engine::Templates::Find(Locations::BuildTemplates::SCREEN)) {
        Hud::HudTemplates::BuildHud(*Engine::GameObject::Create("HUD", screen));
    }
}

void StartupTemplates::BuildLoadingScene() {
    Engine::GameObject* screen = Engine::GameObject::Create("LoadingScreen");
    // The first navigation home removes it behind the curtain.
    screen->SetTag(Navigation::NavigationManager::SPLASH_TAG);
    screen->AddComponent<Engine::Slider>();
    auto* view = screen->AddComponent<LoadingProgressView>();
    view->stepsConfig = {{LoadingStep::ProgressStart, 5}, {LoadingStep::Manifest, 10},      {LoadingStep::BaseBundle, 20},
                         {LoadingStep::Initialized, 40},  {LoadingStep::Facebook, 45},      {LoadingStep::Environment, 55},
                         {LoadingStep::StartupBundles, 70}, {LoadingStep::Login, 85},       {LoadingStep::Items, 95},
                         {LoadingStep::Complete, 100}};
    // The splash: the start-up waits for its ending instead of a fixed minimum time.
    Engine::GameObject* preload = Engine::GameObject::Create("PreloadParrot", screen);
    preload->SetTag(GameDirector::PreloadAnimTag);
    auto* parrot = preload->AddComponent<Splash::PreloadParrot>();
    parrot->skeleton1 = Engine::Ref<Engine::GameObject>(&AddPreloadSkeleton(*preload, "Parrot1"));
    parrot->skeleton2 = Engine::Ref<Engine::GameObject>(&AddPreloadSkeleton(*preload, "Parrot2"));
    // The build's identity in the corner of the loading screen.
    Engine::GameObject* version = Engine::GameObject::Create("VersionInfo", screen);
    version->AddComponent<Engine::RichTextLabel>();
    version->AddComponent<Framework::TextFormatEntity>()->SetFormat("{version} {commit} {branch} {target}");
    version->AddComponent<VersionInfo>();
}

}  // namespace Varko::Core
