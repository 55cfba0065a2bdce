/*
 * Reads the wheel item's numbers and descriptor on request and sends the player's requests back as
 * item actions. The roll price is the exception: it is cached, and OnUpdate drops it.
 * GetUpgradeLotOrNull builds on that price to pick a shop lot.
 */
#include "minigames/varkowheel/VarkoWheelAspect.h"

#include "core/features/IShopCatalog.h"
#include "core/timers/AspectTime.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::VarkoWheel {

namespace Enums = BrisenKovald::Enums;

std::int32_t VarkoWheelAspect::RouletteIndex() const { return Item().Num1(); }
std::int64_t VarkoWheelAspect::NextTimeMs() const { return Item().Num3(); }

std::shared_ptr<const ::Varko::Client::AspectTime> VarkoWheelAspect::NextTime() const {
    return std::make_shared<::Varko::Client::AspectSystemTime>(Item().Num3(), 0);
}

std::int32_t VarkoWheelAspect::AdvNeed() const { return Item().GetNum("advNeed", 0); }
const BrisenKovald::Server::ItemUnit& VarkoWheelAspect::RollCost() { return rollCost.Get(Item()); }
bool VarkoWheelAspect::CanRoll() const { return Item().DescBool("active"); }
bool VarkoWheelAspect::Active() const { return !Item().DescBool("disabled"); }

const Features::IShopLot* VarkoWheelAspect::GetUpgradeLotOrNull(const Features::IShopCatalog* catalog) {
    if (catalog == nullptr) return nullptr;
    const std::int32_t priceType = RollCost().PackedType();
    const auto* lots = catalog->GetGroupOrNull(Item().DescStringOrNull("group").value_or(std::string()), Item().Type());
    if (lots == nullptr) return nullptr;
    // Catalogue order decides between several matches. Counts are not compared: a price of 5 units
    // of a type matches a lot that sells 1 of it.
    for (const Features::IShopLot* lot : *lots) {
        if (lot == nullptr) continue;
        for (const auto& unit : lot->Items()) {
            if (unit.PackedType() == priceType) return lot;
        }
    }
    return nullptr;
}

void VarkoWheelAspect::Roll() { ApplyAction(Enums::ActionChoice::Activate); }
void VarkoWheelAspect::AdWatched() { ApplyAction(Enums::ActionChoice::Default); }

void VarkoWheelAspect::OnCreate() {
    // Set before the base call, so whatever that call triggers can already read the id.
    timerId = "VarkoWheelTimer_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void VarkoWheelAspect::OnUpdate() {
    // Dropped before the base call, so code run by it reads the new price, not the previous one.
    rollCost.Invalidate();
    Engine::Log::InfoF("VarkoWheel #{0} Active={1} CanRoll={2}", Item().Num1(), Active() ? "True" : "False",
                       CanRoll() ? "True" : "False");
    AspectBase::OnUpdate();
}

}  // namespace Varko::VarkoWheel
