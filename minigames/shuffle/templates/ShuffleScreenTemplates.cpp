#include "minigames/shuffle/templates/ShuffleScreenTemplates.h"

#include <functional>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
#include "popups/templates/TemplateParts.h"
#include "server/protocol/Enums.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/items/RewardViewTemplate.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/avatars/AvatarLoader.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetTemplate.h"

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

// The screen's panels, one per phase: each phase state shows its own and hides the others, so
// the lobby's start, the roulette, the duel's chips and the result's claim are each seen and
// pressable only in their phase.
constexpr const char* kLobby = "Lobby";
constexpr const char* kMatching = "Matching";
constexpr const char* kDuel = "Duel";
constexpr const char* kResult = "Result";
constexpr const char* kPanels[] = {kLobby, kMatching, kDuel, kResult};
/// The finish notice of the result panel: shown by the screen's event, gone when a new duel starts.
constexpr const char* kFinishNotice = "Result/FinishReason";

/// The result's win effect: shown by the screen's event, gone when a new duel starts.
constexpr const char* kWinFx = "Result/WinFx";

/// A phase state that shows `panel` alone.
Engine::AnimatorState& Phase(Engine::AnimatorControllerLayer& layer, const char* state, Engine::AnimationClipPtr clip, const char* panel) {
    auto& added = layer.AddState(state, std::move(clip));
    for (const char* each : kPanels) added.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(each, std::string(each) == panel);
    // The chat's messages play in the duel's places, or on the result panel once it is shown.
    for (const char* place : {"Duel/OwnEmoji", "Duel/EnemyEmoji"}) {
        added.AddBehaviour<Framework::Animation::SetActiveOnEnter>(place, std::string(panel) != kResult);
    }
    return added;
}

/// A state that starts afresh: the last result's notice and win effect are gone.
void ClearsResult(Engine::AnimatorState& state) {
    state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kFinishNotice, false);
    state.AddBehaviour<Framework::Animation::ShowGroupOnEnter>(kWinFx, false);
}

/// The phases of the screen; each clip calls the screen's operations at its moments.
std::shared_ptr<Engine::AnimatorController> ScreenController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShuffleScreen");
        auto& layer = built->AddLayer("Base Layer");
        ClearsResult(Phase(layer, "Disabled", Clip("Disabled", 0.5F), kLobby));
        Phase(layer, "Matching", Clip("Matching", 0.5F), kMatching);
        ClearsResult(Phase(layer, "MatchingToGameStartTransition",
                           Clip("MatchingToGameStart", 1.0F, {{0.2F, "PromoteDuelsCounter"}, {0.8F, "OnGameStartComplete"}}), kDuel));
        ClearsResult(Phase(layer, "GameStart", Clip("GameStart", 1.0F, {{0.2F, "PromoteDuelsCounter"}, {0.8F, "OnGameStartComplete"}}), kDuel));
        Phase(layer, "RoundStart", Clip("RoundStart", 0.5F), kDuel);
        Phase(layer, "GameStartToRoundActiveTransition", Clip("GameStartToRoundActive", 0.5F), kDuel);
        Phase(layer, "RoundActive", Clip("RoundActive", 0.5F), kDuel);
        Phase(layer, "RoundFinishedDraw", Clip("RoundFinishedDraw", 1.0F, {{ShuffleScreenTemplates::BetOpensAt, "PlayEnemyBetOpeningFX"}}), kDuel);
        for (const char* won : {"RoundFinishedMeWin", "RoundFinishedEnemyWin"}) {
            Phase(layer, won,
                  Clip(won, 3.5F,
                       {{ShuffleScreenTemplates::BetOpensAt, "PlayEnemyBetOpeningFX"}, {ShuffleScreenTemplates::ScoresMoveAt, "PromoteScoreWidget"}}),
                  kDuel);
        }
        Phase(layer, "RoundFinishedToGameFinishedTransition", Clip("RoundFinishedToGameFinished", 1.0F, {{0.5F, "PlayGameWinEffect"}}), kResult);
        Phase(layer, "GameFinished", Clip("GameFinished", 1.0F, {{0.5F, "PlayGameWinEffect"}}), kResult);
        Phase(layer, "GameOver", Clip("GameOver", 0.5F), kResult);
        return built;
    }();
    return controller;
}

/// The lobby's purchase panel: seen while idle or appearing, gone while hidden or disappearing.
std::shared_ptr<Engine::AnimatorController> PurchaseController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShufflePurchase");
        auto& layer = built->AddLayer("Base Layer");
        for (const auto& [state, shown] : {std::pair{"Hidden", false}, std::pair{"Idle", true}, std::pair{"Appear", true}, std::pair{"Disappear", false}}) {
            layer.AddState(state, AnimationClip::Create(state, 0.5F)).AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", shown);
        }
        return built;
    }();
    return controller;
}

/// The chat: its panel of messages is seen while "IsVisible" is set.
std::shared_ptr<Engine::AnimatorController> ChatController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShuffleChat");
        built->AddParameter("IsVisible", AnimatorControllerParameterType::Bool);
        built->AddLayer("Base Layer").AddState("Idle");
        Framework::Animation::AddShowLayer(*built, "IsVisible", "Panel");
        return built;
    }();
    return controller;
}

/// A bet box: "Final" shows the round's final bets once they open; the own box trades its running
/// bet for its final one, the opponent's box shows nothing else. "Bubble" bounces it.
std::shared_ptr<Engine::AnimatorController> BetBoxController(bool own) {
    const auto build = [](bool ownBox) {
        auto built = std::make_shared<Engine::AnimatorController>("BetBox");
        built->AddParameter("Final", AnimatorControllerParameterType::Bool);
        built->AddParameter("Bubble", AnimatorControllerParameterType::Trigger);
        built->AddLayer("Base Layer").AddState("Idle");
        if (ownBox) {
            Framework::Animation::AddSwitchLayer(*built, "Final", "FinalBet", "Bet");
        } else {
            Framework::Animation::AddShowLayer(*built, "Final", "FinalBet");
        }
        Framework::Animation::AddFlagLayers(*built);
        return built;
    };
    static const auto ownController = build(true);
    static const auto enemyController = build(false);
    return own ? ownController : enemyController;
}

/// The fader behind the round's chest: it dims the duel while "Active" is set (the chest's rewards
/// are out).
std::shared_ptr<Engine::AnimatorController> FaderController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("Fader");
        built->AddParameter("Active", AnimatorControllerParameterType::Bool);
        built->AddLayer("Base Layer").AddState("Idle");
        Framework::Animation::AddShowLayer(*built, "Active");
        return built;
    }();
    return controller;
}

/// A duellist's picture: "Bubble" bounces it as a reward or a chip lands on it.
std::shared_ptr<Engine::AnimatorController> AvatarController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("DuelAvatar");
        built->AddParameter("Bubble", AnimatorControllerParameterType::Trigger);
        built->AddLayer("Base Layer").AddState("Idle");
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

/// A reward of the result panel: shown, until the game over's "Disappear" takes it away.
std::shared_ptr<Engine::AnimatorController> ResultRewardController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShuffleResultReward");
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle").AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", true);
        layer.AddState("Disappear", AnimationClip::Create("Disappear", 0.5F)).AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", false);
        return built;
    }();
    return controller;
}

/// The countdown before a round: "Run" covers its last seconds.
std::shared_ptr<Engine::AnimatorController> CountdownController() {
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ShuffleCountdown");
        auto& layer = built->AddLayer("Base Layer");
        layer.AddState("Idle");
        layer.AddState("Run", AnimationClip::Create("Run", static_cast<float>(View::ShuffleScreen::COUNTDOWN_MS) / 1000.0F));
        return built;
    }();
    return controller;
}

/// The round's chest: a skin per number of rewards (one to three and more), and what it plays as
/// it comes in, waits, opens, stays open and goes.
std::shared_ptr<Engine::SkeletonData> RoundChestSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("ShuffleRoundChest");
        built->skins = {"chest_1", "chest_2", "chest_3"};
        built->AddAnimation("appear", 0.5F);
        built->AddAnimation("idle", 1.0F);
        built->AddAnimation("open", 0.5F);
        built->AddAnimation("open_idle", 1.0F);
        built->AddAnimation("disappear", 0.5F);
        return built;
    }();
    return data;
}

/// The duel's character: it idles, cheers a won duel and sulks over a lost one, each in a loop.
std::shared_ptr<Engine::SkeletonData> CharacterSkeleton() {
    static const auto data = [] {
        auto built = Engine::SkeletonData::Create("ShuffleCharacter");
        built->AddAnimation("idle", 2.0F);
        built->AddAnimation("happy", 1.5F);
        built->AddAnimation("sad", 1.5F);
        return built;
    }();
    return data;
}

Engine::Animator& Animate(GameObject& object, std::shared_ptr<Engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return *animator;
}

/// A canvas group on `object`, shown or hidden from the start.
Engine::CanvasGroup& Group(GameObject& object, bool shown) {
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = object.AddComponent<Engine::CanvasGroup>();
    Framework::Animation::ShowGroupOnEnter::Apply(*group, shown);
    return *group;
}

/// `object` is seen and takes presses while the last value of `event` is `shownWhen`.
void ShowWhile(Util::SerializableEvent<bool>& event, GameObject& object, bool shownWhen = true) {
    event.AddListener(Ref<Engine::CanvasGroup>(&Group(object, false)), [shownWhen](Engine::CanvasGroup& group, bool value) {
        Framework::Animation::ShowGroupOnEnter::Apply(group, value == shownWhen);
    });
}

/// A label under `parent` that `event` fills.
void FillWith(Util::SerializableEvent<const Framework::TextFormatItem&>& event, GameObject& parent, const char* name) {
    event.AddListener(Core::TemplateParts::Format(parent, name, "{text}"), &Framework::TextFormatEntity::SetFormatItem);
}

Counter& AddCounter(GameObject& parent, const std::string& name) { return *Child(parent, name).AddComponent<Counter>(); }

/// A button whose click reaches the screen above it.
GameObject& Bind(GameObject& parent, const std::string& name, std::function<void(View::ShuffleScreen&)> action) {
    GameObject& button = Child(parent, name);
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([action = std::move(action)](GameObject& self) {
        if (auto* screen = self.GetComponentInParent<View::ShuffleScreen>()) action(*screen);
    });
    return button;
}

template <typename T>
void BindTo(GameObject& button, std::function<void(T&)> action) {
    button.AddComponent<Core::ClickBinding>([action = std::move(action)](GameObject& self) {
        if (auto* target = self.GetComponentInParent<T>()) action(*target);
    });
}

void BuildChips(GameObject& root, GameObject& duel, View::ShuffleScreen& screen) {
    GameObject& chips = Child(duel, "Chips");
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
        // The stock's chips fill up to its share of the capacity; the missing ones stand out in
        // the lobby while less than half is there.
        GameObject& normal = Child(stockObject, "NormalChips");
        ShowWhile(stock->showNormalChips, normal);
        auto* fill = Child(normal, "Fill").AddComponent<Engine::Image>();
        fill->SetType(Engine::Image::Type::Filled);
        fill->SetFillMethod(Engine::Image::FillMethod::Vertical);
        stock->updateProgressNormal.AddListener(Ref<Engine::Image>(fill), &Engine::Image::SetFillAmount);
        GameObject& extra = Child(stockObject, "ExtraChips");
        ShowWhile(stock->showExtraChips, extra);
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

/// The purchase panel: the chips each purchase gives, and one buy button with its price, for
/// coins while the player can pay them, else for diamonds.
void BuildPurchase(GameObject& lobby, View::ShuffleScreen& screen) {
    GameObject& panel = Child(lobby, "Purchase");
    Group(panel, false);
    auto* purchase = panel.AddComponent<View::ShuffleChipPurchaseWidget>();
    purchase->coinsCounter = Ref<Counter>(&AddCounter(panel, "Coins"));
    purchase->animator = Ref<Engine::Animator>(&Animate(panel, PurchaseController()));
    purchase->animator.Get()->SetKeepAnimatorStateOnDisable(true);
    for (int i = 0; i < 3; ++i) {
        GameObject& place = Child(panel, "Chips" + std::to_string(i));
        auto* counter = place.AddComponent<View::ShuffleChipPurchaseCounter>();
        ShowWhile(counter->isAvailable, place);
        FillWith(counter->updateCount, place, "Count");
        purchase->chipsCounter[static_cast<std::size_t>(i)] = Ref<View::ShuffleChipPurchaseCounter>(counter);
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
        ShowWhile(coins ? purchase->purchaseForCoinsAvailable : purchase->purchaseForDiamondsAvailable, button);
        FillWith(coins ? purchase->updatePriceInCoins : purchase->updatePriceInDiamonds, button, "Price");
    }
    screen.chipPurchaseWidget = Ref<View::ShuffleChipPurchaseWidget>(purchase);
}

void BuildLobby(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& lobby = Child(root, kLobby);
    Group(lobby, false);
    BuildPurchase(lobby, screen);
    auto* tips = Child(lobby, "Tips").AddComponent<View::TipsWidget>();
    tips->tipIds = {"shuffle_tip_bet", "shuffle_tip_chest", "shuffle_tip_prize"};
    screen.minBetLabel = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(lobby, "MinBet", "{bet}"));
    ShowWhile(screen.canStartMatching, Bind(lobby, "ButtonStart", [](View::ShuffleScreen& s) { s.StartGameClick(); }));
    // Too few chips even with those still in a duel: the lobby says so next to the purchase.
    auto& notEnough = Core::TemplateParts::Format(lobby, "NotEnoughChips", "{text}");
    notEnough.SetFormatItem(Framework::TextFormatItem::FromTextId("text", "shuffle_not_enough_chips"));
    ShowWhile(screen.hasEnoughChipsToPlayGame, notEnough.GetGameObject(), false);
    Bind(lobby, "ButtonInfo", [](View::ShuffleScreen& s) { s.InfoClick(); });

    GameObject& matching = Child(root, kMatching);
    Group(matching, false);
    GameObject& rouletteObject = Child(matching, "Roulette");
    auto* roulette = rouletteObject.AddComponent<View::Roulette::RouletteWidget>();
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = Child(rouletteObject, "Cell" + std::to_string(i));
        roulette->animators.emplace_back(&Animate(cell, ShuffleViewParts::States("RouletteCell", {"Run"})));
        auto* face = cell.AddComponent<View::Roulette::RouletteUserWidget>();
        auto& user = Framework::Users::UserWidgetTemplate::Build(cell, "User");
        face->userWidget = Ref<Framework::Users::UserWidget>(&user);
        ShowWhile(face->hasUser, user.GetGameObject());
        roulette->widgets.emplace_back(face);
    }
    screen.rouletteWidget = Ref<View::Roulette::RouletteWidget>(roulette);
}

/// The opponent's name and picture; the picture is where lost chips fly.
void BuildEnemy(GameObject& duel, View::ShuffleScreen& screen) {
    GameObject& enemy = Child(duel, "Enemy");
    GameObject& avatar = Child(enemy, "Avatar");
    auto* user = avatar.AddComponent<Framework::Users::UserWidget>();
    user->labelName = Ref<Framework::TextFormatEntity>(&Core::TemplateParts::Format(avatar, "Name", "{name}"));
    user->labelLevel = Ref<Framework::TextFormatEntity>(&Core::TemplateParts::Format(avatar, "Level", "{level}"));
    GameObject& picture = Child(avatar, "Picture");
    auto* loader = picture.AddComponent<Util::UI::AvatarLoader>();
    loader->image = Ref<Engine::Image>(picture.AddComponent<Engine::Image>());
    Util::UI::AvatarLoader::AddLoadingSpinner(*loader);
    user->avatar = Ref<Util::UI::AvatarLoader>(loader);
    screen.enemyUpdated.AddListener(Ref<Framework::Users::UserWidget>(user), &Framework::Users::UserWidget::SetFormat);
    screen.enemyUserWidget = Ref<GameObject>(&avatar);
    // The player's chips lost in a round bounce the opponent's picture as each lands there.
    screen.enemyReceivedMyChip.AddListener(Ref<Engine::Animator>(&Animate(avatar, AvatarController())),
                                           [](Engine::Animator& picture) { picture.SetTrigger("Bubble"); });
    screen.enemyDuelsCounter = Ref<Counter>(&AddCounter(enemy, "Duels"));
    screen.enemyDuelsWinCounter = Ref<Counter>(&AddCounter(enemy, "DuelsWon"));
}

/// The chat: a button opens the panel of messages while the chat is enabled, the panel's close
/// hides it again.
void BuildChat(GameObject& duel) {
    GameObject& chatObject = Child(duel, "Chat");
    chatObject.SetActive(false);
    auto* chat = chatObject.AddComponent<View::Chat::ChatWidget>();
    chat->animator = Ref<Engine::Animator>(&Animate(chatObject, ChatController()));
    chat->animator.Get()->SetKeepAnimatorStateOnDisable(true);
    GameObject& open = Child(chatObject, "ButtonChat");
    open.AddComponent<Engine::Button>();
    BindTo<View::Chat::ChatWidget>(open, [](View::Chat::ChatWidget& widget) { widget.Show(); });
    ShowWhile(chat->canShowChatButton, open);
    GameObject& panel = Child(chatObject, "Panel");
    Group(panel, false);
    GameObject& close = Child(panel, "ButtonChatClose");
    close.AddComponent<Engine::Button>();
    BindTo<View::Chat::ChatWidget>(close, [](View::Chat::ChatWidget& widget) { widget.Hide(); });
    View::Chat::MessageSet set;
    GameObject& variants = Child(chatObject, "Variants");
    variants.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        GameObject& variant = Child(variants, "Emoji" + std::to_string(i));
        auto* message = variant.AddComponent<View::Chat::MessageView>();
        message->animator = Ref<Engine::Animator>(&Animate(variant, ShuffleViewParts::States("Emoji", {"FxLeft", "FxRight"})));
        set.variants.emplace_back(message);
        GameObject& slot = Child(panel, "Slot" + std::to_string(i));
        slot.AddComponent<Engine::Button>();
        const int index = i;
        BindTo<View::Chat::ChatWidget>(slot, [index](View::Chat::ChatWidget& widget) { widget.SendMessage(index); });
        chat->slots.emplace_back(&slot);
    }
    chat->emojiSets.push_back(set);
    chat->ownInGameEmojiFXSlot = Ref<GameObject>(&Child(duel, "OwnEmoji"));
    chat->enemyInGameEmojiFXSlot = Ref<GameObject>(&Child(duel, "EnemyEmoji"));
    chatObject.SetActive(true);
}

/// The turn's time bar, seen during the rounds, and the countdown of the last seconds before a
/// round: its label counts the whole seconds down with the turn timer.
void BuildTimers(GameObject& duel, View::ShuffleScreen& screen) {
    GameObject& bar = Child(duel, "TurnProgress");
    ShowWhile(screen.isGameActive, bar);
    auto* progress = bar.AddComponent<View::TimeProgress>();
    GameObject& fillObject = Child(bar, "Fill");
    auto* fill = fillObject.AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    progress->updateValue.AddListener(Ref<Engine::Image>(fill), &Engine::Image::SetFillAmount);

    GameObject& countdown = Child(duel, "Countdown");
    auto* countdownAnimator = &Animate(countdown, CountdownController());
    screen.gameStartTimerAnimator = Ref<Engine::Animator>(countdownAnimator);
    screen.roundNumberCounter = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(countdown, "RoundCounter", "{round}"));
    auto* trigger = countdown.AddComponent<View::TimerTrigger>();
    Engine::TextLabel& seconds = Core::PopUpTemplates::Label(countdown, "Seconds", "3");
    // The label counts the second being lived through: 3, 2, 1 over the last three.
    trigger->secondsChanged.AddListener(Ref<Engine::TextLabel>(&seconds), [](Engine::TextLabel& label) {
        if (const auto* timer = label.GetGameObject().GetComponentInParent<View::TimerTrigger>()) label.SetText(std::to_string(timer->Seconds() + 1));
    });
}

void BuildDuel(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& duel = Child(root, kDuel);
    Group(duel, false);
    BuildChips(root, duel, screen);
    // The bet boxes: the running bet while the round is open, both final bets once they open.
    GameObject& ownBox = Child(duel, "OwnBet");
    screen.ownBetWidget = Ref<Engine::Animator>(&Animate(ownBox, BetBoxController(true)));
    screen.ownBetCounter = Ref<Counter>(&AddCounter(ownBox, "Bet"));
    Group(screen.ownBetCounter.Get()->GetGameObject(), true);
    screen.finalOwnBetCounter = Ref<Counter>(&AddCounter(ownBox, "FinalBet"));
    Group(screen.finalOwnBetCounter.Get()->GetGameObject(), false);
    GameObject& enemyBox = Child(duel, "EnemyBet");
    screen.enemyBetWidget = Ref<Engine::Animator>(&Animate(enemyBox, BetBoxController(false)));
    screen.finalEnemyBetCounter = Ref<Counter>(&AddCounter(enemyBox, "FinalBet"));
    Group(screen.finalEnemyBetCounter.Get()->GetGameObject(), false);
    BuildEnemy(duel, screen);
    // A bet changed on either side bounces its box.
    screen.ownBetChanged.AddListener(Ref<View::ShuffleScreen>(&screen), &View::ShuffleScreen::PlayOwnBetChangedFX);
    screen.enemyBetChanged.AddListener(Ref<View::ShuffleScreen>(&screen), &View::ShuffleScreen::PlayEnemyBetChangedFX);
    screen.roundNumberTitle = Ref<Framework::TextFormatEntity>(&Core::PopUpTemplates::ComposedLabel(duel, "RoundTitle", "{round}/{total}"));
    screen.ownScore = Ref<View::Score::ScoreWidget>(&ShuffleViewParts::BuildScore(duel, "OwnScore", 2));
    screen.enemyScore = Ref<View::Score::ScoreWidget>(&ShuffleViewParts::BuildScore(duel, "EnemyScore", 2));
    ShowWhile(screen.canUndoBet, Bind(duel, "ButtonUndo", [](View::ShuffleScreen& s) { s.UndoBet(); }));

    GameObject& loot = Child(root, "Loot");
    screen.lootLayer = Ref<GameObject>(&loot);
    GameObject& chestObject = Child(duel, "Chest");
    auto* chest = chestObject.AddComponent<View::RoundRewardWidget>();
    // The fader dims the duel behind the open chest; it takes no touch of its own. Like the bet
    // boxes' "Final", it starts clear when the screen comes back: the chest's sequences end with
    // the screen, and the screen rebuilds its bets at every start.
    GameObject& fader = Child(chestObject, "Fader");
    Group(fader, false);
    fader.AddComponent<Engine::Image>()->SetRaycastTarget(false);
    chest->faderAnimator = Ref<Engine::Animator>(&Animate(fader, FaderController()));
    // The chest itself, drawn over its fader; it hides itself until a round brings it in.
    auto* box = Child(chestObject, "Box").AddComponent<Engine::SkeletonAnimation>();
    box->SetSkeletonDataAsset(RoundChestSkeleton());
    chest->skeleton = Ref<Engine::SkeletonAnimation>(box);
    chest->skins = RoundChestSkeleton()->skins;
    chest->boxAppearAnimation = "appear";
    chest->boxIdleAnimation = "idle";
    chest->boxOpenAnimation = "open";
    chest->boxOpenIdleAnimation = "open_idle";
    chest->boxDisappearAnimation = "disappear";
    for (const auto& [name, win] : {std::pair{"RewardWin", true}, std::pair{"RewardLoose", false}}) {
        GameObject& sample = Child(chestObject, name);
        auto* view = sample.AddComponent<Framework::Inventory::ItemOrBonusView>();
        sample.SetActive(false);
        (win ? chest->itemSampleWin : chest->itemSampleLoose) = Ref<Framework::Inventory::ItemOrBonusView>(view);
    }
    chest->lootLayer = Ref<GameObject>(&loot);
    GameObject& ownAvatar = Child(duel, "OwnAvatar");
    chest->ownAvatar = Ref<GameObject>(&ownAvatar);
    chest->enemyAvatar = screen.enemyUserWidget;
    // Each reward that lands bounces the winner's picture.
    const auto bounce = [](Engine::Animator& avatar) { avatar.SetTrigger("Bubble"); };
    chest->roundOwnRewardChoreographyComplete.AddListener(Ref<Engine::Animator>(&Animate(ownAvatar, AvatarController())), bounce);
    chest->roundEnemyRewardChoreographyComplete.AddListener(
        Ref<Engine::Animator>(screen.enemyUserWidget.Get()->GetComponent<Engine::Animator>()), bounce);
    chest->chipWidgets = screen.chipWidgets;
    screen.roundRewardWidget = Ref<View::RoundRewardWidget>(chest);

    GameObject& line = Child(duel, "SuperPrize");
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

    GameObject& journalObject = Child(duel, "Journal");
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

    BuildChat(duel);
    BuildTimers(duel, screen);
}

void BuildResult(GameObject& root, View::ShuffleScreen& screen) {
    GameObject& panel = Child(root, kResult);
    Group(panel, false);
    auto* earned = panel.AddComponent<View::ShuffleGameRewardResultWidget>();
    screen.earnedRewardsWidget = Ref<View::ShuffleGameRewardResultWidget>(earned);
    // The duel's rewards to take, in two rows, while there are any; the super prize while won.
    GameObject& rewards = Child(panel, "Rewards");
    ShowWhile(earned->hasRewardsToClaim, rewards);
    for (const char* row : {"Row1", "Row2"}) {
        GameObject& rowObject = Child(rewards, row);
        auto* pack = rowObject.AddComponent<Framework::Inventory::ItemOrBonusPackView>();
        GameObject& sample = Child(rowObject, "Sample");
        pack->itemSample = Ref<Framework::Inventory::ItemOrBonusView>(&Framework::Inventory::RewardViewTemplate::Build(sample));
        Group(sample, true);
        Animate(sample, ResultRewardController());
        sample.SetActive(false);
        (std::string(row) == "Row1" ? earned->earnedBaseRewardsRow1 : earned->earnedBaseRewardsRow2) =
            Ref<Framework::Inventory::ItemOrBonusPackView>(pack);
    }
    GameObject& superPrize = Child(panel, "SuperPrize");
    ShowWhile(earned->hasWonSuperPrize, superPrize);
    earned->wonSuperPrizeView = Ref<Framework::Inventory::ItemOrBonusView>(&Framework::Inventory::RewardViewTemplate::Build(Child(superPrize, "Prize")));
    screen.finalOwnScore = Ref<Engine::TextLabel>(&Core::PopUpTemplates::Label(panel, "OwnScore", "00"));
    screen.finalEnemyScore = Ref<Engine::TextLabel>(&Core::PopUpTemplates::Label(panel, "EnemyScore", "00"));
    auto& reason = Core::PopUpTemplates::ComposedLabel(panel, "FinishReason", "{text}");
    screen.gameFinishReasonLabels.emplace_back(&reason);
    // Shown by the screen's notice; the next duel's start (or the lobby) hides it again.
    GameObject& notice = reason.GetGameObject();
    Group(notice, false);
    screen.showGameFinishNotification.AddListener(Ref<Engine::CanvasGroup>(notice.GetComponent<Engine::CanvasGroup>()), [](Engine::CanvasGroup& group) {
        Framework::Animation::ShowGroupOnEnter::Apply(group, true);
    });
    // The winner's side is marked, and a won duel plays its effect, until the next duel.
    ShowWhile(screen.isMeWonTheGame, Child(panel, "OwnWinner"));
    ShowWhile(screen.isEnemyWonTheGame, Child(panel, "EnemyWinner"));
    GameObject& winFx = Child(panel, "WinFx");
    Group(winFx, false);
    screen.playGameWinFX.AddListener(Ref<Engine::CanvasGroup>(winFx.GetComponent<Engine::CanvasGroup>()),
                                     [](Engine::CanvasGroup& group) { Framework::Animation::ShowGroupOnEnter::Apply(group, true); });
    Bind(panel, "ButtonClaim", [](View::ShuffleScreen& s) { s.ClaimReward(); });
}

}  // namespace

void ShuffleScreenTemplates::BuildScreen(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* screen = root.AddComponent<View::ShuffleScreen>();
    screen->animator = Ref<Engine::Animator>(&Animate(root, ScreenController()));
    // A screen left and restored shows the phase it showed.
    screen->animator.Get()->SetKeepAnimatorStateOnDisable(true);
    using Reason = BrisenKovald::Enums::ShuffleFinishReason;
    screen->finishNotifications = {{Reason::PlayerOffline, "shuffle_finish_offline"},
                                   {Reason::RefuseToPlay, "shuffle_finish_refused"},
                                   {Reason::NoActivity, "shuffle_finish_inactive"},
                                   {Reason::MaxScore, "shuffle_finish_max_score"},
                                   {Reason::AllRounds, "shuffle_finish_all_rounds"}};
    screen->winFinishNotifications = {{Reason::RefuseToPlay, "shuffle_finish_enemy_refused"}};
    screen->gameNotificationNoChipsOwn = "shuffle_finish_no_chips_own";
    screen->gameNotificationNoChipsEnemy = "shuffle_finish_no_chips_enemy";
    BuildLobby(root, *screen);
    BuildDuel(root, *screen);
    BuildResult(root, *screen);
    if (auto* chat = root.Find("Duel/Chat")->GetComponent<View::Chat::ChatWidget>()) {
        chat->ownGameOverEmojiFXSlot = Ref<GameObject>(&Child(*root.Find(kResult), "OwnEmoji"));
        chat->enemyGameOverEmojiFXSlot = Ref<GameObject>(&Child(*root.Find(kResult), "EnemyEmoji"));
    }
    screen->coinsCounter = Ref<Counter>(&AddCounter(root, "Coins"));
    GameObject& characterObject = Child(root, "Character");
    auto* character = characterObject.AddComponent<View::CharacterWidget>();
    // It idles from the start, so a screen opened on a running duel shows it alive too.
    auto* figure = Child(characterObject, "Skeleton").AddComponent<Engine::SkeletonAnimation>();
    figure->SetSkeletonDataAsset(CharacterSkeleton());
    figure->SetStartingAnimation("idle");
    figure->SetStartingLoop(true);
    character->skeleton = Ref<Engine::SkeletonAnimation>(figure);
    character->idleAnimation = "idle";
    character->happyAnimation = "happy";
    character->sadAnimation = "sad";
    screen->characterWidget = Ref<View::CharacterWidget>(character);
    Bind(root, "ButtonBack", [](View::ShuffleScreen& s) { s.ButtonBackClick(); });
    Bind(root, "ButtonClose", [](View::ShuffleScreen& s) { s.CloseButtonClick(); });
}

}  // namespace Varko::Shuffle::Templates
