/*
 * Reads a building's state from its server item and sends the player's actions on it back to the
 * server. The plain getters read the item directly, while the level table, decorations, prices and
 * card total are derived and kept. OnUpdate renews or drops all of these and reopens BuildNext, so
 * local state follows the server's answer and not the request.
 */
#include "locations/model/FieldItemAspect.h"

#include "engine/Log.h"
#include "locations/model/LevelParser.h"
#include "server/items/Item.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemUnit;

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

std::int32_t FieldItemAspect::LocationId() const { return Item().Num1(); }
FieldItemPosition FieldItemAspect::Position() const { return FieldItemPosition::FromIndex(Item().GetNum("position", 0)); }
std::int32_t FieldItemAspect::Level() const { return Item().Num2(); }
std::int32_t FieldItemAspect::BuiltDecorations() const { return Item().GetNum("decorations", 0); }
// The item's keys differ from the method names: "mark" stands for NeedFix, "active" for Completed
// and "claim" for NeedCollectGift.
bool FieldItemAspect::Locked() const { return Item().DescBool("disabled"); }
bool FieldItemAspect::NeedFix() const { return Item().DescBool("mark"); }
bool FieldItemAspect::Completed() const { return Item().DescBool("active"); }
bool FieldItemAspect::NeedCollectGift() const { return Item().DescBool("claim"); }
// The cache keeps the price between calls, and OnUpdate invalidates it; this is why the price
// getters are not const.
const ItemUnit& FieldItemAspect::NextCost() { return nextCost.Get(Item()); }
const ItemUnit& FieldItemAspect::EffectiveNextCost() { return effectiveNextCost.Get(Item()); }
std::int32_t FieldItemAspect::BonusItemType() const { return Item().GetNum("buildBonusType", 0); }

const FieldItemLevelData& FieldItemAspect::LevelData(std::int32_t level) const {
    // Level 0, an unbuilt slot, ends here too. With three levels, 1 reads index 0 and 4 gives the
    // empty level. A reference into the table is good only until the next update replaces it.
    if (level < 1 || level > MaxLevel()) return FieldItemLevelData::Empty;
    return levels[static_cast<std::size_t>(level - 1)];
}

std::int32_t FieldItemAspect::NumberOfCards() {
    // The optional tells "not counted yet" from a true total of 0, so a building without cards is
    // not summed again on each call.
    if (!numberOfCards) {
        std::int32_t sum = 0;
        for (const auto& level : levels) sum += level.NumberOfCards();
        numberOfCards = sum;
    }
    return *numberOfCards;
}

bool FieldItemAspect::BuildNext() {
    if (isUnderConstruction.Value()) {
        Engine::Log::InfoF("[FieldItemAspect] [BuildNext] isUnderConstruction {0}/{1}/{2}", LocationId(),
                           Position().ToString(), Level());
        return false;
    }
    Engine::Log::InfoF("[FieldItemAspect] [BuildNext] ApplyAction {0}/{1}/{2}/{3}/{4} ", LocationId(), Position().ToString(),
                       Level(), BuiltDecorations(), Bool(NeedFix()));
    ApplyAction(Enums::ActionChoice::BuyAndActivate);
    // Closes the guard once the request is sent. Level and decorations stay as they were until the
    // item's update arrives.
    isUnderConstruction.SetValue(true);
    return true;
}

void FieldItemAspect::CollectGift() {
    Engine::Log::InfoF("[FieldItemAspect] [CollectGift] ApplyAction {0}/{1}/{2}/{3}/{4}", LocationId(), Position().ToString(),
                       Level(), BuiltDecorations(), Bool(NeedFix()));
    // Collecting uses `Activate`, while building uses `BuyAndActivate`. The construction guard is
    // not consulted, so a gift can be collected while a build request is waiting.
    ApplyAction(Enums::ActionChoice::Activate);
}

void FieldItemAspect::ResetNewCards() {
    Engine::Log::InfoF("[FieldItemAspect] [ResetNewCards] ApplyAction {0}/{1}", LocationId(), Position().ToString());
    ApplyAction(Enums::ActionChoice::MarkRead);
}

void FieldItemAspect::CheatApplyAttack() {
    Engine::Log::InfoF("[FieldItemAspect] [CheatApplyAttack] ApplyAction {0}/{1}/{2}/{3}/{4}", LocationId(),
                       Position().ToString(), Level(), BuiltDecorations(), Bool(NeedFix()));
    ApplyAction(Enums::ActionChoice::Cheat);
}

void FieldItemAspect::OnCreate() {
    numberOfCards.reset();
    AspectBase::OnCreate();
}

// The order matters: the prices are invalidated before the log line reads them, and the levels are
// parsed before the current one is looked up.
void FieldItemAspect::OnUpdate() {
    nextCost.Invalidate();
    effectiveNextCost.Invalidate();
    levels = LevelParser::Parse(Item().Name());
    isUnderConstruction.SetValue(false);
    const FieldItemLevelData& current = LevelData(Level());
    // `current` refers into `levels` or to the empty level, so the table must not be replaced
    // again before the log line below has used it.
    decorations = FieldItemDecorations(current.Decorations(), BuiltDecorations(), current.DecorationCards, NeedFix());
    numberOfCards.reset();
    Engine::Log::InfoF(
        "FieldItem [ {0}, {1} ][ {2} ] Level={3}, Decor={4}, NextCost={5}, EffectiveNextCost={6}, Needfix={7}, "
        "NeedCollectGift={8}, Completed={9}, Locked={10}",
        LocationId(), Position().ToString(), current.ToString(), Level(), BuiltDecorations(), NextCost().ToString(),
        EffectiveNextCost().ToString(), Bool(NeedFix()), Bool(NeedCollectGift()), Bool(Completed()), Bool(Locked()));
    // The base class runs last, so whatever it sets off already finds the new levels, decorations
    // and prices.
    AspectBase::OnUpdate();
}

void FieldItemAspect::OnRemove() {
    numberOfCards.reset();
    AspectBase::OnRemove();
}

}  // namespace Varko::Locations
