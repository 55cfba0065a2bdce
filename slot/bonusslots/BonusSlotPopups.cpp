/*
 * Runs three windows around extra reel symbols: the celebration that drops new symbols onto the
 * reels, the multi-attack notice and the list of running symbols. Their Start methods read the
 * bonuses through the holder in BonusSlotLinks::Current. The celebration marks bonuses read in
 * Start, plays its timeline in the Falling routine and, when destroyed, opens the notice if a
 * multi-attack was among them. RegisterTemplates binds the paths the Show functions ask for to
 * builders that assemble the windows in code. Placeholder names, animator states and sprite keys
 * set by those builders must match the ones used at run time.
 */
#include "slot/bonusslots/BonusSlotPopups.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonusslots/BonusSlotLinks.h"
#include "slot/bonusslots/IBonusSlotReels.h"
#include "slot/bonusslots/NewBanditTokenAnimation.h"
#include "slot/machine/BanditManager.h"
#include "slot/reels/BanditSymbols.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::BonusType;
using Engine::GameObject;
namespace Enums = BrisenKovald::Enums;

/// The running simple bonuses of a type, oldest first.
std::vector<Bonuses::BonusSimpleAspect*> SimpleBonuses(BonusType type) {
    // A missing holder, a type without bonuses and bonuses of another class all give an empty
    // list, so callers test only for empty. Activity is not checked here;
    // BonusSlotInfoPopup::Start filters on it itself. The pointers are borrowed from the holder
    // and are not kept across a routine's waits.
    std::vector<Bonuses::BonusSimpleAspect*> found;
    Bonuses::BonusHolder* holder = BonusSlotLinks::Current().bonusHolder;
    const std::vector<Bonuses::BonusAspectBase*>* list = nullptr;
    if (holder == nullptr || !holder->TryGetBonuses(type, list) || list == nullptr) return found;
    for (Bonuses::BonusAspectBase* bonus : *list) {
        if (auto* simple = dynamic_cast<Bonuses::BonusSimpleAspect*>(bonus)) found.push_back(simple);
    }
    return found;
}

// Whole minutes by integer division: 5400 seconds shows 90, 119 shows 1 and 45 shows 0. The item
// name must equal the {minutes} placeholder in the formats given to the labels.
void Minutes(Framework::TextFormatEntity* text, std::int32_t durationSec) {
    if (text != nullptr) text->SetFormatItem(Framework::TextFormatItem::FromNumber("minutes", durationSec / 60, 0));
}

// Either the view context or its counters may be missing, so the result is tested at each use.
Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}


}  // namespace

// One instance for the whole program, created on the first call with its four links null. The
// links can be set later, so code here reads them at the time of use instead of caching them.
BonusSlotLinks& BonusSlotLinks::Current() {
    static BonusSlotLinks links;
    return links;
}

// BonusSlotPopup ------------------------------------------------------------------------------------

BonusSlotPopup::BonusSlotPopup(const BonusSlotPopup& other)
    : WindowBaseView(other),
      banditSlotsConfig(other.banditSlotsConfig),
      banditConfig(other.banditConfig),
      flyAnimation(other.flyAnimation),
      parrot(other.parrot),
      timeTf(other.timeTf),
      container(other.container) {}

// Raises the counter before Start decides whether there is anything to show. The flag records that
// the increment really happened, and the copy constructor leaves it out, so a clone counts for
// itself.
void BonusSlotPopup::Awake() {
    WindowBaseView::Awake();
    if (Core::Counters* counters = CountersOrNull()) {
        counters->Increment(Core::CounterID::NumImportantAnimations, 1);
        counted = true;
    }
}

// Also runs when Start destroys an empty pop-up, which keeps the counter balanced. Only a counted
// pop-up lowers it, and clearing the flag prevents a second decrement.
void BonusSlotPopup::OnDestroy() {
    if (counted) {
        if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
        counted = false;
    }
    // Set only when Start found a new multi-attack. The row's symbol picks the double or the
    // triple notice, since both share one bonus type.
    if (attackBonusInfoOrNull) {
        if (Core::PopUpFactory* factory = BonusSlotLinks::Current().popUpFactory) {
            BonusSlotPopups::ShowBonusSlotAttackPopup(*factory, attackBonusInfoOrNull->type == BanditSlot::AttackX2);
        }
    }
    WindowBaseView::OnDestroy();
}

void BonusSlotPopup::Start() {
    WindowBaseView::Start();
    // Without a manager the strip is empty, no row passes the test below and the pop-up destroys
    // itself.
    BanditManager* bandit = BonusSlotLinks::Current().bandit;
    const std::vector<BanditSlot> strip = bandit != nullptr ? bandit->BanditSlots(BanditManager::BASE_BANDIT_ID) : std::vector<BanditSlot>{};
    for (const BanditBonusSlotInfo& row : banditConfig.BonusSlots) {
        // Only symbols present on the base machine's strip count. This is also what tells AttackX2
        // from AttackX3 here, because their rows carry the same bonus type.
        if (std::find(strip.begin(), strip.end(), row.type) == strip.end()) continue;
        for (Bonuses::BonusSimpleAspect* bonus : SimpleBonuses(row.bonusType)) {
            // Each row takes at most one new bonus and marks it read at once, so a later row of
            // the same type does not pick that bonus again and the next pop-up does not celebrate
            // it twice.
            if (!bonus->IsNew()) continue;
            bonusTypes.push_back(row);
            bonus->MarkRead();
            if (row.bonusType == BonusType::BanditMultiAttacks) attackBonusInfoOrNull = row;
            break;
        }
    }
    // The return matters: the code below calls front() on this vector, which needs at least one
    // row.
    if (bonusTypes.empty()) {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // Marked read all the same; a removed multi-attack row still opens its notice.
    if (bonusTypes.size() > 3) bonusTypes.resize(3);
    // One label serves all the symbols, so it shows the duration for the first row only.
    const auto first = SimpleBonuses(bonusTypes.front().bonusType);
    if (!first.empty()) Minutes(timeTf.Get(), first.front()->DurationSec());
    StartRoutine(Falling());
}

// The timeline, nominally 3.82 seconds for three symbols: 0.02 to start, 0.5 of falling tokens,
// 0.3 and 0.2 around the stop, 0.6 for landing the winners, 1.6 to look at them and 0.6 for
// sending them to the reels.
Engine::Routine BonusSlotPopup::Falling() {
    GameObject* screenObject = nullptr;
    // The last root with the tag wins. If none has it, or it lacks the reels component, the show
    // still plays and only the flight to the reels is left out.
    for (GameObject* root : Engine::SceneManager::RootObjects()) {
        if (root->CompareTag(IBonusSlotReels::TAG)) screenObject = root;
    }
    IBonusSlotReels* reels = screenObject != nullptr ? screenObject->GetComponent<IBonusSlotReels>() : nullptr;
    std::vector<BanditSlot> symbols;
    for (const BanditBonusSlotInfo& row : banditConfig.BonusSlots) symbols.push_back(row.type);
    // Points into this window's own configuration, which must stay unchanged while the routine
    // runs.
    const BanditSymbols::SpriteCollections base{&banditSlotsConfig.baseSlotSprites};
    const std::vector<Engine::SpritePtr> sprites = BanditSymbols::GetBarrelSprites(symbols, base);
    co_await Engine::WaitForSeconds(0.02F);

    const auto makeToken = [&](GameObject* parent) -> NewBanditTokenAnimation* {
        GameObject* token = Engine::Templates::Instantiate(flyAnimation, parent);
        return token != nullptr ? token->GetComponent<NewBanditTokenAnimation>() : nullptr;
    };
    // Decoration only: 25 tokens, one every 0.02 seconds, with sprites drawn at random from all
    // configured rows and not just from the new ones.
    for (int i = 0; i < 25; ++i) {
        if (NewBanditTokenAnimation* token = makeToken(&GetGameObject())) {
            itemsFall.emplace_back(token);
            // The empty check guards the random index, which has no valid value for zero sprites.
            // The index relies on the integer range leaving out its upper bound.
            if (!sprites.empty()) token->Init(sprites[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())))]);
            token->FallAnim();
        }
        co_await Engine::WaitForSeconds(0.02F);
    }
    if (Engine::SkeletonAnimation* character = parrot.Get()) {
        if (Engine::AnimationState* state = character->GetAnimationState()) state->SetAnimation(0, "select", false);
    }
    co_await Engine::WaitForSeconds(0.3F);
    // Tokens are held as references that can turn null, because a token may be destroyed during
    // the waits; each one is therefore checked before use.
    for (const auto& token : itemsFall) {
        if (NewBanditTokenAnimation* falling = token.Get()) falling->Stop();
    }
    co_await Engine::WaitForSeconds(0.2F);

    const auto count = static_cast<int>(bonusTypes.size());
    for (int i = 0; i < count; ++i) {
        // Winners go under the container if there is one, otherwise under the window itself.
        if (NewBanditTokenAnimation* token = makeToken(container.Get() != nullptr ? container.Get() : &GetGameObject())) {
            items.emplace_back(token);
            token->Init(BanditSymbols::GetSlotSprite(bonusTypes[static_cast<std::size_t>(i)].type, base));
            token->Fallwin(i);
            // Centres the row around zero: one symbol sits at 0, two at -40 and 40, three at -65,
            // 0 and 65. The last formula fits exactly three, which the limit in Start guarantees.
            const float x = count == 1 ? 0.0F : count == 2 ? 80.0F * static_cast<float>(i) - 40.0F : 65.0F * static_cast<float>(i - 1);
            token->GetGameObject().GetTransform().localPosition = {x, 0, 0};
        }
        co_await Engine::WaitForSeconds(0.2F);
    }
    co_await Engine::WaitForSeconds(1.6F);

    if (reels != nullptr) {
        for (int j = 0; j < 3 && j < static_cast<int>(items.size()); ++j) {
            const BanditSlot symbol = bonusTypes[static_cast<std::size_t>(j)].type;
            // The reel is emptied first and refills after 1 second. The token leaves 0.2 seconds
            // later and flies for 0.5, so it arrives at about 0.7, some 0.3 seconds before the
            // refill.
            reels->AnimateDrumsToEmpty(symbol, BanditSymbols::GetSlotSprite(symbol, base), j, 1.0F);
            co_await Engine::WaitForSeconds(0.2F);
            if (NewBanditTokenAnimation* token = items[static_cast<std::size_t>(j)].Get()) token->FlyToDrums(*reels, j, 0.5F);
        }
    }
    // Reached with or without reels. The destruction that follows leads to OnDestroy, so a
    // multi-attack notice opens after the symbols have been sent off.
    HideAndDestroy();
}

// Copied references still point at the source's objects. Mapping them to the clone's own keeps
// Start from writing the minutes into the source's label. Strings and configurations are plain
// copies and need no mapping.
void BonusSlotPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    parrot = map.Map(parrot);
    timeTf = map.Map(timeTf);
    container = map.Map(container);
}

// BonusSlotAttackPopup ------------------------------------------------------------------------------

void BonusSlotAttackPopup::Start() {
    WindowBaseView::Start();
    // The bonus can have ended before the notice starts, in which case there is no duration to
    // show and the window removes itself.
    const auto attacks = SimpleBonuses(BonusType::BanditMultiAttacks);
    if (attacks.empty()) {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Minutes(timeTf.Get(), attacks.front()->DurationSec());
    Minutes(time2Tf.Get(), attacks.front()->DurationSec());
}

// Both labels need mapping, since Start fills each of them with the same number of minutes.
void BonusSlotAttackPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    timeTf = map.Map(timeTf);
    time2Tf = map.Map(time2Tf);
}

// BonusSlotInfoPopup --------------------------------------------------------------------------------

void BonusSlotInfoItem::Init(const Engine::SpritePtr& sprite, const std::string& timerId) {
    if (Framework::TextFormatEntity* text = timer.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::DHMorHMS));
    }
    // One sprite goes to all three images. It may be null when the list finds no small image for
    // the symbol; the countdown is set regardless.
    for (const auto& image : {img1, img2, img3}) {
        if (Engine::Image* shown = image.Get()) shown->SetSprite(sprite);
    }
}

void BonusSlotInfoItem::OnCloned(const Engine::CloneMap& map) {
    timer = map.Map(timer);
    img1 = map.Map(img1);
    img2 = map.Map(img2);
    img3 = map.Map(img3);
}

// Rows are tried in configuration order and the first match wins. When nothing matches, the output
// row is left untouched, so callers must check the result first.
bool BonusSlotInfoPopup::TryGetBonusSlotInfOrNull(const Bonuses::BonusSimpleAspect& bonus, BanditBonusSlotInfo& row) const {
    for (const BanditBonusSlotInfo& candidate : banditConfig.BonusSlots) {
        if (bonus.BonusType() == BonusType::BanditMultiAttacks) {
            const float factor = bonus.Factor();
            // Both attack rows share a bonus type, so the factor decides: 1.0 gives AttackX2, 2.0
            // or 3.0 gives AttackX3, and 1.5 matches neither and returns false.
            if ((candidate.type == BanditSlot::AttackX2 && factor == 1.0F) || (candidate.type == BanditSlot::AttackX3 && factor >= 2.0F)) {
                row = candidate;
                return true;
            }
        } else if (candidate.bonusType == bonus.BonusType()) {
            row = candidate;
            return true;
        }
    }
    return false;
}

void BonusSlotInfoPopup::Start() {
    WindowBaseView::Start();
    std::vector<Bonuses::BonusSimpleAspect*> running;
    for (const BanditBonusSlotInfo& row : banditConfig.BonusSlots) {
        for (Bonuses::BonusSimpleAspect* bonus : SimpleBonuses(row.bonusType)) {
            if (!bonus->Active() || bonus->Finished()) continue;
            // The default rows name the multi-attack type twice, so the same bonus turns up in two
            // passes; the search keeps it from being listed twice.
            if (std::find(running.begin(), running.end(), bonus) == running.end()) running.push_back(bonus);
        }
    }
    for (Bonuses::BonusSimpleAspect* bonus : running) {
        if (entries >= 9) break;
        BanditBonusSlotInfo row;
        // A bonus without a row is skipped before the count goes up, so it leaves no gap in the
        // grid.
        if (!TryGetBonusSlotInfOrNull(*bonus, row)) continue;
        // Three entries per row: counts 0 to 2 go to the first container, 3 to 5 to the second and
        // 6 to 8 to the third.
        const auto rowIndex = static_cast<std::size_t>(entries / 3);
        GameObject* parent = rowIndex < containers.size() ? containers[rowIndex].Get() : nullptr;
        GameObject* entry = parent != nullptr ? Engine::Templates::Instantiate(itemTemplate, parent) : nullptr;
        // No container or no entry object ends the listing, and the entries made so far stay.
        if (entry == nullptr) break;
        entry->SetActive(true);
        const auto sprite = smallBanditImages.find(Enums::ToString(row.type));
        if (auto* item = entry->GetComponent<BonusSlotInfoItem>()) {
            item->Init(sprite != smallBanditImages.end() ? sprite->second : nullptr, bonus->TimerId());
        }
        ++entries;
    }
    // The seventh entry opens the third row, so from there the whole list is shrunk, by default to
    // 0.85.
    if (entries >= 7) {
        if (GameObject* list = container.Get()) list->GetTransform().localScale = {scaleformore6, scaleformore6, scaleformore6};
    }
}

void BonusSlotInfoPopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    container = map.Map(container);
    // The loop variable is a reference, so the mapped row replaces the old one in place and the
    // row order stays.
    for (auto& row : containers) row = map.Map(row);
}

// Show functions and templates ----------------------------------------------------------------------

namespace {

GameObject& Child(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

// Returns a pointer so that the result can be assigned straight to the windows' reference fields.
Framework::TextFormatEntity* Composed(GameObject& parent, const char* name, const char* format) {
    return &Core::PopUpTemplates::ComposedLabel(parent, name, format);
}


void CloseButton(GameObject& root) {
    GameObject& object = Child(root, "ButtonClose");
    object.AddComponent<Engine::Button>();
    // A dialog records the close; the information window is a plain window, which only closes.
    object.AddComponent<Core::ClickBinding>([](GameObject& self) {
        // The window is looked up from the object passed in at the click and nothing is captured
        // from the builder, so no pointer to the template's root is kept.
        if (auto* dialog = self.GetComponentInParent<Core::DialogWindowView>()) {
            dialog->OnButtonClickedAndHide(Core::DialogCompleteState::CLOSE);
        } else if (auto* window = self.GetComponentInParent<Core::WindowBaseView>()) {
            window->HideAndDestroy();
        }
    });
    Core::PopUpTemplates::Label(object, "Caption", "Close");
}

// Covers the enumeration values 1 to 19; 0 gets no sprite. Each sprite is named after its symbol
// and measures 100 by 100.
BanditSlots SymbolSprites() {
    BanditSlots slots;
    for (int value = 1; value <= 19; ++value) {
        const auto symbol = static_cast<BanditSlot>(value);
        slots.baseSlotSprites.push_back({symbol, Engine::Sprite::Create(Enums::ToString(symbol), 100, 100)});
    }
    return slots;
}

// The parrot reference is not set here, and Falling then skips the "select" animation.
void BuildBonusSlot(GameObject& root) {
    auto& window = Core::TemplateParts::Window<BonusSlotPopup>(root, "New symbols on the reels");
    window.banditSlotsConfig = SymbolSprites();
    window.banditConfig.BonusSlots = BonusSlotPopups::DefaultRows();
    window.flyAnimation = BonusSlotPopups::TOKEN_TEMPLATE;
    window.timeTf = Composed(root, "Time", "for {minutes} minutes");
    window.container = &Child(root, "Tokens");
}

// Shared by the double and the triple notice, which differ only in their title.
void BuildAttack(GameObject& root, const char* title) {
    auto& window = Core::TemplateParts::Window<BonusSlotAttackPopup>(root, title);
    window.timeTf = Composed(root, "Time", "{minutes} minutes");
    window.time2Tf = Composed(root, "Time2", "for {minutes} minutes");
    CloseButton(root);
}

void BuildInfo(GameObject& root) {
    auto& window = Core::TemplateParts::Window<BonusSlotInfoPopup>(root, "Extra symbols");
    window.banditConfig.BonusSlots = BonusSlotPopups::DefaultRows();
    // The loop binds to a data member of the temporary, which keeps the whole temporary alive
    // until the loop ends. The keys come from the same ToString call that
    // BonusSlotInfoPopup::Start uses for its lookup.
    for (const auto& entry : SymbolSprites().baseSlotSprites) window.smallBanditImages[Enums::ToString(entry.type)] = entry.sprite;
    window.itemTemplate = BonusSlotPopups::INFO_ITEM_TEMPLATE;
    GameObject& list = Child(root, "List");
    window.container = &list;
    // The order of the names is the order in which the rows fill up.
    for (const char* name : {"Row1", "Row2", "Row3"}) window.containers.emplace_back(&Child(list, name));
    CloseButton(root);
}

}  // namespace

void BonusSlotPopups::ShowBonusSlotPopup(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowBonusSlotPopup");
    Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(BONUS_SLOT));
}

void BonusSlotPopups::ShowBonusSlotAttackPopup(Core::PopUpFactory& factory, bool isAttackX2) {
    Core::PopUpFactory::LogShow("ShowBonusSlotAttackPopup");
    Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(isAttackX2 ? ATTACK_X2 : ATTACK_X3));
}

void BonusSlotPopups::ShowBonusSlotInfo(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowBonusSlotInfo");
    Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(INFO));
}

// The order has an effect: the celebration keeps the first three matches. If Diamond, Cards,
// ToolCollectRestart and AttackX2 are all new, AttackX2 gets no token.
std::vector<BanditBonusSlotInfo> BonusSlotPopups::DefaultRows() {
    return {{BanditSlot::Diamond, BonusType::BanditAddDiamonds},
            {BanditSlot::Cards, BonusType::BanditAddCards},
            {BanditSlot::ToolCollectRestart, BonusType::BanditAddToolCollectRestart},
            {BanditSlot::VarkoBoxStd, BonusType::BanditAddVarkoBox},
            {BanditSlot::AttackX2, BonusType::BanditMultiAttacks},
            {BanditSlot::AttackX3, BonusType::BanditMultiAttacks}};
}

const std::vector<std::string_view>& BonusSlotPopups::TemplatePaths() {
    // Lists the windows only, not the token and list-entry templates. The views refer to string
    // literals, so they stay valid for the life of the program.
    static const std::vector<std::string_view> paths = {BONUS_SLOT, ATTACK_X2, ATTACK_X3, INFO};
    return paths;
}

void BonusSlotPopups::RegisterTemplates() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(BONUS_SLOT), &BuildBonusSlot);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ATTACK_X2),
                                [](GameObject& root) { BuildAttack(root, "Double attack"); });
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ATTACK_X3),
                                [](GameObject& root) { BuildAttack(root, "Triple attack"); });
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(INFO), &BuildInfo);
    // Registered under the plain name, without BundleTemplatePath, because flyAnimation holds
    // exactly this string and Falling instantiates by it. The list entry below works the same way
    // through itemTemplate.
    Engine::Templates::Register(TOKEN_TEMPLATE, [](GameObject& root) {
        auto* token = root.AddComponent<NewBanditTokenAnimation>();
        token->r = root.AddComponent<Engine::SpriteRenderer>();
        token->a = root.AddComponent<Engine::Animator>();
        auto controller = Engine::AnimatorController::Create("BonusSlotToken");
        auto& layer = controller->AddLayer("Base");
        // These names must match the ones NewBanditTokenAnimation passes to Play; Fallwin puts its
        // name together from "FallWin" and 0 or 1.
        for (const char* state : {"Idle", "Fall", "FallWin0", "FallWin1", "MoveToDrum"}) layer.AddState(state);
        token->a.Get()->SetRuntimeAnimatorController(controller);
    });
    Engine::Templates::Register(INFO_ITEM_TEMPLATE, [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        auto* item = root.AddComponent<BonusSlotInfoItem>();
        // The {timer} placeholder has to match the item name set in BonusSlotInfoItem::Init.
        item->timer = Composed(root, "Timer", "{timer}");
        item->img1 = Child(root, "Img1").AddComponent<Engine::Image>();
        item->img2 = Child(root, "Img2").AddComponent<Engine::Image>();
        item->img3 = Child(root, "Img3").AddComponent<Engine::Image>();
    });
}

}  // namespace Varko::Bandit
