#include "minigames/shuffle/templates/ShuffleScreenTemplates.h"

#include <functional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "assets/text/TextFormatEntity.h"
#include "minigames/shuffle/templates/ShuffleViewParts.h"
#include "minigames/shuffle/view/CharacterWidget.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "minigames/shuffle/view/TimeProgress.h"
#include "minigames/shuffle/view/TimerTrigger.h"
#include "minigames/shuffle/view/TipsWidget.h"
#include "minigames/shuffle/view/chat/ChatWidget.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseCounter.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/chips/ShuffleExtraChipsPile.h"
#include "minigames/shuffle/view/flights/ChipLootFX.h"
#include "minigames/shuffle/view/journal/ShuffleGameRewardResultWidget.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"
#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"
#include "minigames/shuffle/view/roulette/RouletteUserWidget.h"
#include "minigames/shuffle/view/roulette/RouletteWidget.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "server/protocol/Enums.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shuffle::Templates {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;
using Engine::Ref;
namespace View = Varko::Shuffle::View;
using Counter = Util::Components::TweenCounter;

namespace {

GameObject& Child(GameObject& parent, const std::string& name) { return ShuffleViewParts::Child(parent, name); }

/// Coin piles of the opponent's side of a journal entry, small to large.
constexpr int kCoinPiles = 5;

/// One side's rewards of a journal entry: a pooled list over a hidden sample whose item sub-view
/// is fixed. The opponent's sample draws its coins as a pile (`ShuffleItemUnitCoinsView`).
Framework::Inventory::ItemOrBonusPackView& JournalRewards(GameObject& entry, const char* name, bool coinPiles) {
    GameObject& object = Child(entry, name);
    auto* pack = object.AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    GameObject& sample = Child(object, "Sample");
    auto* view = sample.AddComponent<Framework::Inventory::ItemOrBonusView>();
    GameObject& item = Child(sample, "Item");
    if (coinPiles) {
        auto* coins = item.AddComponent<View::Journal::ShuffleItemUnitCoinsView>();
        for (int i = 0; i < kCoinPiles; ++i) {
            GameObject& pile = Child(item, "Pile" + std::to_string(i + 1));
            pile.AddComponent<Engine::Image>();
            pile.SetActive(false);
            coins->entries.emplace_back(&pile);
        }
        view->itemUnitView = Ref<Framework::Inventory::ItemUnitView>(coins);
    } else {
        view->itemUnitView = Ref<Framework::Inventory::ItemUnitView>(item.AddComponent<Framework::Inventory::ItemUnitView>());
    }
    sample.SetActive(false);
    pack->itemSample = Ref<Framework::Inventory::ItemOrBonusView>(view);
    return *pack;
}

Engine::AnimationClipPtr Clip(const char* name, float seconds, std::initializer_list<std::pair<float, const char*>> events = {}) {
    std::vector<AnimationEvent> list;
    for (const auto& [at, method] : events) list.push_back(AnimationEvent{at, method, 0, 0, {}});
    return AnimationClip::Create(name, seconds, false, std::move(list));
}

/// The phases of the screen; each clip calls the screen's operations at its moments.
std::shared_ptr<Engine::AnimatorController> ScreenController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShuffleScreen");
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Disabled", Clip("Disabled", 0.5F));
        layer.AddState("Matching", Clip("Matching", 0.5F));
        layer.AddState("MatchingToGameStartTransition",
                       Clip("MatchingToGameStart", 1.0F, {{0.2F, "PromoteDuelsCounter"}, {0.8F, "OnGameStartComplete"}}));
        layer.AddState("GameStart", Clip("GameStart", 1.0F, {{0.2F, "PromoteDuelsCounter"}, {0.8F, "OnGameStartComplete"}}));
        layer.AddState("RoundStart", Clip("RoundStart", 0.5F));
        layer.AddState("GameStartToRoundActiveTransition", Clip("GameStartToRoundActive", 0.5F));
        layer.AddState("RoundActive", Clip("RoundActive", 0.5F));
        layer.AddState("RoundFinishedDraw", Clip("RoundFinishedDraw", 1.0F, {{ShuffleScreenTemplates::BetOpensAt, "PlayEnemyBetOpeningFX"}}));
        for (const char* won : {"RoundFinishedMeWin", "RoundFinishedEnemyWin"}) {
            layer.AddState(won, Clip(won, 3.5F,
                                     {{ShuffleScreenTemplates::BetOpensAt, "PlayEnemyBetOpeningFX"},
                                      {ShuffleScreenTemplates::ScoresMoveAt, "PromoteScoreWidget"}}));
        }
        layer.AddState("RoundFinishedToGameFinishedTransition", Clip("RoundFinishedToGameFinished", 1.0F, {{0.5F, "PlayGameWinEffect"}}));
        layer.AddState("GameFinished", Clip("GameFinished", 1.0F, {{0.5F, "PlayGameWinEffect"}}));
        layer.AddState("GameOver", Clip("GameOver", 0.5F));
        return built;
    }();
    return controller;
}

Engine::Animator& Animate(GameObject& object, std::shared_ptr<Engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return *animator;
}

Counter& AddCounter(GameObject& parent, const std::string& name) { return *Child(parent, name).AddComponent<Counter>(); }

/// A button whose click reaches the screen above it.
void Bind(GameObject& parent, const std::string& name, std::function<void(View::ShuffleScreen&)> action) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([action = std::move(action)](GameObject& self) {
        if (auto* screen = self.GetComponentInParent<View::ShuffleScreen>()) action(*screen);
    });
}

template <typename T>
void BindTo(GameObject& button, std::function<void(T&)> action) {
    button.AddComponent<Core::ClickBinding>([action = std::move(action)](GameObject& self) {
        if (auto* target = self.GetComponentInParent<T>()) action(*target);
    });
}

void BuildChips(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& chips = Child(root, "Chips");
    GameObject& stocks = Child(root, "Stock");
    for (int i = 0; i < 3; ++i) {
        const std::string kind = std::to_string(i);
        GameObject& chipObject = Child(chips, "Chip" + kind);
        auto* chip = chipObject.AddComponent<View::ChipWidget>();
        chip->counter = Ref<Counter>(&AddCounter(chipObject, "Count"));
        GameObject& press = Child(chipObject, "ButtonChip" + kind);
        chip->button = Ref<Engine::Button>(press.AddComponent<Engine::Button>());
        BindTo<View::ChipWidget>(press, [](View::ChipWidget& widget) { widget.DoBet(); });
        chip->animator = Ref<Engine::Animator>(&Animate(chipObject, ShuffleViewParts::States("Chip", {"Idle"}, {"HighlightedNormal"}, {"Bubble"})));
        screen.chipWidgets[static_cast<std::size_t>(i)] = Ref<View::ChipWidget>(chip);

        GameObject& stockObject = Child(stocks, "Stock" + kind);
        auto* stock = stockObject.AddComponent<View::ShuffleChipStockpileWidget>();
        stock->topChip = Ref<GameObject>(&Child(stockObject, "TopChip"));
        stock->counter = Ref<Counter>(&AddCounter(stockObject, "Count"));
        stock->counterTotal = Ref<Counter>(&AddCounter(stockObject, "Total"));
        stock->animator = Ref<Engine::Animator>(&Animate(stockObject, ShuffleViewParts::States("Stock", {"Idle", "NeedFillUp", "Disabled"})));
        GameObject& extra = Child(stockObject, "ExtraChips");
        auto* pile = extra.AddComponent<View::ShuffleExtraChipsPile>();
        pile->mask = Ref<Engine::RectTransform>(extra.GetComponent<Engine::RectTransform>());
        stock->extraChipsPile = Ref<View::ShuffleExtraChipsPile>(pile);
        screen.chipStockWidgets[static_cast<std::size_t>(i)] = Ref<View::ShuffleChipStockpileWidget>(stock);

        GameObject& loot = Child(root, "ChipLoot" + kind);
        loot.AddComponent<View::ChipLootFX>()->image = Ref<Engine::Image>(loot.AddComponent<Engine::Image>());
        loot.SetActive(false);
        screen.chipLootEffects[static_cast<std::size_t>(i)] = Ref<GameObject>(&loot);
    }
}

void BuildLobby(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& panel = Child(root, "Purchase");
    auto* purchase = panel.AddComponent<View::ShuffleChipPurchaseWidget>();
    purchase->coinsCounter = Ref<Counter>(&AddCounter(panel, "Coins"));
    purchase->animator = Ref<Engine::Animator>(&Animate(panel, ShuffleViewParts::States("Purchase", {"Hidden", "Idle", "Appear", "Disappear"})));
    for (int i = 0; i < 3; ++i) {
        purchase->chipsCounter[static_cast<std::size_t>(i)] =
            Ref<View::ShuffleChipPurchaseCounter>(Child(panel, "Chips" + std::to_string(i)).AddComponent<View::ShuffleChipPurchaseCounter>());
    }
    for (const auto& [name, forCoins] : {std::pair{"ButtonBuyCoins", true}, std::pair{"ButtonBuyDiamonds", false}}) {
        GameObject& button = Child(panel, name);
        button.AddComponent<Engine::Button>();
        const bool coins = forCoins;
        BindTo<View::ShuffleChipPurchaseWidget>(button, [coins](View::ShuffleChipPurchaseWidget& widget) {
            if (coins) {
                widget.DoPurchaseForCoins();
            } else {
                widget.DoPurchaseForDiamonds();
            }
        });
    }
    screen.chipPurchaseWidget = Ref<View::ShuffleChipPurchaseWidget>(purchase);
    auto* tips = Child(root, "Tips").AddComponent<View::TipsWidget>();
    tips->tipIds = {"shuffle_tip_bet", "shuffle_tip_chest", "shuffle_tip_prize"};
    screen.minBetLabel = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(root, "MinBet", "{bet}"));
    Bind(root, "ButtonStart", [](View::ShuffleScreen& s) { s.StartGameClick(); });
    Bind(root, "ButtonInfo", [](View::ShuffleScreen& s) { s.InfoClick(); });

    GameObject& rouletteObject = Child(root, "Roulette");
    auto* roulette = rouletteObject.AddComponent<View::Roulette::RouletteWidget>();
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = Child(rouletteObject, "Cell" + std::to_string(i));
        roulette->animators.emplace_back(&Animate(cell, ShuffleViewParts::States("RouletteCell", {"Run"})));
        roulette->widgets.emplace_back(cell.AddComponent<View::Roulette::RouletteUserWidget>());
    }
    screen.rouletteWidget = Ref<View::Roulette::RouletteWidget>(roulette);
}

void BuildDuel(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& ownBox = Child(root, "OwnBet");
    screen.ownBetWidget = Ref<Engine::Animator>(&Animate(ownBox, ShuffleViewParts::States("BetBox", {"Idle"}, {"Final"}, {"Bubble"})));
    screen.ownBetCounter = Ref<Counter>(&AddCounter(ownBox, "Bet"));
    screen.finalOwnBetCounter = Ref<Counter>(&AddCounter(ownBox, "FinalBet"));
    GameObject& enemyBox = Child(root, "EnemyBet");
    screen.enemyBetWidget = Ref<Engine::Animator>(&Animate(enemyBox, ShuffleViewParts::States("BetBox", {"Idle"}, {"Final"}, {"Bubble"})));
    screen.finalEnemyBetCounter = Ref<Counter>(&AddCounter(enemyBox, "FinalBet"));
    GameObject& enemy = Child(root, "Enemy");
    screen.enemyUserWidget = Ref<GameObject>(&Child(enemy, "Avatar"));
    screen.enemyDuelsCounter = Ref<Counter>(&AddCounter(enemy, "Duels"));
    screen.enemyDuelsWinCounter = Ref<Counter>(&AddCounter(enemy, "DuelsWon"));
    screen.coinsCounter = Ref<Counter>(&AddCounter(root, "Coins"));
    screen.roundNumberTitle = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(root, "RoundTitle", "{round}/{total}"));
    screen.roundNumberCounter = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(root, "RoundCounter", "{round}"));
    screen.ownScore = Ref<View::Score::ScoreWidget>(&ShuffleViewParts::BuildScore(root, "OwnScore", 2));
    screen.enemyScore = Ref<View::Score::ScoreWidget>(&ShuffleViewParts::BuildScore(root, "EnemyScore", 2));
    screen.characterWidget = Ref<View::CharacterWidget>(Child(root, "Character").AddComponent<View::CharacterWidget>());
    Bind(root, "ButtonUndo", [](View::ShuffleScreen& s) { s.UndoBet(); });

    GameObject& loot = Child(root, "Loot");
    screen.lootLayer = Ref<GameObject>(&loot);
    GameObject& chestObject = Child(root, "Chest");
    auto* chest = chestObject.AddComponent<View::RoundRewardWidget>();
    chest->faderAnimator = Ref<Engine::Animator>(&Animate(Child(chestObject, "Fader"), ShuffleViewParts::States("Fader", {"Idle"}, {"Active"})));
    for (const auto& [name, win] : {std::pair{"RewardWin", true}, std::pair{"RewardLoose", false}}) {
        GameObject& sample = Child(chestObject, name);
        auto* view = sample.AddComponent<Framework::Inventory::ItemOrBonusView>();
        sample.SetActive(false);
        (win ? chest->itemSampleWin : chest->itemSampleLoose) = Ref<Framework::Inventory::ItemOrBonusView>(view);
    }
    chest->lootLayer = Ref<GameObject>(&loot);
    chest->ownAvatar = Ref<GameObject>(&Child(root, "OwnAvatar"));
    chest->enemyAvatar = screen.enemyUserWidget;
    chest->chipWidgets = screen.chipWidgets;
    screen.roundRewardWidget = Ref<View::RoundRewardWidget>(chest);

    GameObject& line = Child(root, "SuperPrize");
    auto* prize = line.AddComponent<View::SuperPrizeWidget>();
    GameObject& prizeChest = Child(line, "PrizeChest");
    Animate(prizeChest, ShuffleViewParts::States("PrizeChest", {"Idle"}, {"moving"}));
    prize->chest = Ref<View::SuperPrizeChestWidget>(prizeChest.AddComponent<View::SuperPrizeChestWidget>());
    prize->zeroPoint = Ref<GameObject>(&Child(line, "Zero"));
    prize->ownPoint = Ref<GameObject>(&Child(line, "Own"));
    prize->enemyPoint = Ref<GameObject>(&Child(line, "Enemy"));
    prize->slot = Ref<GameObject>(&Child(prizeChest, "Slot"));
    GameObject& coinsPrize = Child(line, "PrizeCoins");
    auto* coinsView = coinsPrize.AddComponent<View::ItemOrBonusCounterView>();
    coinsView->packedType = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);
    coinsView->counter = Ref<Counter>(&AddCounter(coinsPrize, "Count"));
    coinsPrize.SetActive(false);
    prize->rewards.emplace_back(coinsView);
    screen.prizeBalanceLine = Ref<View::SuperPrizeWidget>(prize);

    GameObject& journalObject = Child(root, "Journal");
    GameObject& list = Child(journalObject, "List");
    GameObject& entry = Child(journalObject, "Entry");
    auto* entryView = entry.AddComponent<View::Journal::ShuffleJournalEntryWidget>();
    entryView->animator = Ref<Engine::Animator>(&Animate(entry, ShuffleViewParts::States("JournalEntry", {"Appear"})));
    entryView->ownReward = Ref<Framework::Inventory::ItemOrBonusPackView>(&JournalRewards(entry, "OwnRewards", false));
    entryView->enemyReward = Ref<Framework::Inventory::ItemOrBonusPackView>(&JournalRewards(entry, "EnemyRewards", true));
    entryView->ownEmptyReward = Ref<GameObject>(&Child(entry, "OwnEmpty"));
    entryView->enemyEmptyReward = Ref<GameObject>(&Child(entry, "EnemyEmpty"));
    // The journal makes its pool when it wakes up: its sample is set while it is inactive.
    journalObject.SetActive(false);
    auto* journal = journalObject.AddComponent<View::Journal::ShuffleJournal>();
    journal->journalEntrySample = Ref<View::Journal::ShuffleJournalEntryWidget>(entryView);
    journal->journalContainer = Ref<GameObject>(&list);
    journalObject.SetActive(true);
    screen.journal = Ref<View::Journal::ShuffleJournal>(journal);

    GameObject& chatObject = Child(root, "Chat");
    chatObject.SetActive(false);
    auto* chat = chatObject.AddComponent<View::Chat::ChatWidget>();
    chat->animator = Ref<Engine::Animator>(&Animate(chatObject, ShuffleViewParts::States("Chat", {"Idle"}, {"IsVisible"})));
    View::Chat::MessageSet set;
    GameObject& variants = Child(chatObject, "Variants");
    variants.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        GameObject& variant = Child(variants, "Emoji" + std::to_string(i));
        auto* message = variant.AddComponent<View::Chat::MessageView>();
        message->animator = Ref<Engine::Animator>(&Animate(variant, ShuffleViewParts::States("Emoji", {"FxLeft", "FxRight"})));
        set.variants.emplace_back(message);
        GameObject& slot = Child(chatObject, "Slot" + std::to_string(i));
        slot.AddComponent<Engine::Button>();
        const int index = i;
        BindTo<View::Chat::ChatWidget>(slot, [index](View::Chat::ChatWidget& widget) { widget.SendMessage(index); });
        chat->slots.emplace_back(&slot);
    }
    chat->emojiSets.push_back(set);
    chat->ownInGameEmojiFXSlot = Ref<GameObject>(&Child(root, "OwnEmoji"));
    chat->enemyInGameEmojiFXSlot = Ref<GameObject>(&Child(root, "EnemyEmoji"));
    chatObject.SetActive(true);

    GameObject& countdown = Child(root, "Countdown");
    screen.gameStartTimerAnimator = Ref<Engine::Animator>(&Animate(countdown, ShuffleViewParts::States("Countdown", {"Idle", "Run"})));
    countdown.AddComponent<View::TimerTrigger>();
    Child(root, "TurnProgress").AddComponent<View::TimeProgress>();
}

void BuildResult(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& panel = Child(root, "Result");
    screen.earnedRewardsWidget = Ref<View::ShuffleGameRewardResultWidget>(panel.AddComponent<View::ShuffleGameRewardResultWidget>());
    screen.finalOwnScore = Ref<Engine::TextLabel>(&Core::PopUpTemplates::Label(panel, "OwnScore", "00"));
    screen.finalEnemyScore = Ref<Engine::TextLabel>(&Core::PopUpTemplates::Label(panel, "EnemyScore", "00"));
    screen.gameFinishReasonLabels.emplace_back(&Core::PopUpTemplates::ComposedLabel(panel, "FinishReason", "{text}"));
    Bind(panel, "ButtonClaim", [](View::ShuffleScreen& s) { s.ClaimReward(); });
}

}  // namespace

void ShuffleScreenTemplates::BuildScreen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* screen = root.AddComponent<View::ShuffleScreen>();
    screen->animator = Ref<Engine::Animator>(&Animate(root, ScreenController()));
    using Reason = BrisenKovald::Enums::ShuffleFinishReason;
    screen->finishNotifications = {{Reason::PlayerOffline, "shuffle_finish_offline"},
                                   {Reason::RefuseToPlay, "shuffle_finish_refused"},
                                   {Reason::NoActivity, "shuffle_finish_inactive"},
                                   {Reason::MaxScore, "shuffle_finish_max_score"},
                                   {Reason::AllRounds, "shuffle_finish_all_rounds"}};
    screen->winFinishNotifications = {{Reason::RefuseToPlay, "shuffle_finish_enemy_refused"}};
    screen->gameNotificationNoChipsOwn = "shuffle_finish_no_chips_own";
    screen->gameNotificationNoChipsEnemy = "shuffle_finish_no_chips_enemy";
    BuildChips(root, *screen);
    BuildLobby(root, *screen);
    BuildDuel(root, *screen);
    BuildResult(root, *screen);
    Bind(root, "ButtonBack", [](View::ShuffleScreen& s) { s.ButtonBackClick(); });
    Bind(root, "ButtonClose", [](View::ShuffleScreen& s) { s.CloseButtonClick(); });
}

}  // namespace Varko::Shuffle::Templates
