/*
 * Reads a box's values straight from its item, so nothing but the timer id is cached and a server
 * update shows at the next call. Activate sends an action and changes no local value.
 */
#include "minigames/varkobox/VarkoBoxAspect.h"

#include "core/features/IShopCatalog.h"
#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::VarkoBox {

namespace Enums = BrisenKovald::Enums;

std::int32_t VarkoBoxAspect::Num() const { return Item().Num1(); }

std::string VarkoBoxAspect::Style() const { return Item().DescResourceOrNull("style").value_or(std::string()); }

std::shared_ptr<const Client::AspectTime> VarkoBoxAspect::RegenerationTime() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

const Features::IShopLot* VarkoBoxAspect::GetShopLotOrNull(const Features::IShopCatalog* catalog) const {
    if (catalog == nullptr) return nullptr;
    const std::int32_t type = static_cast<std::int32_t>(Item().Type());
    const auto* lots =
        catalog->GetGroupOrNull(Item().DescStringOrNull("group").value_or(std::string()), Item().Type());
    if (lots == nullptr) return nullptr;
    for (const Features::IShopLot* lot : *lots) {
        if (lot == nullptr) continue;
        for (const auto& unit : lot->Items()) {
            // A lot matches as soon as one of its units has this type, and the first matching lot
            // in group order wins.
            if (unit.PackedType() == type) return lot;
        }
    }
    return nullptr;
}

void VarkoBoxAspect::Activate() { ApplyAction(Enums::ActionChoice::Activate); }

void VarkoBoxAspect::OnCreate() {
    // VarkoBoxController files the regeneration timer under this id. The item id keeps boxes
    // apart: item 42 gives "VarkoBox_42".
    timerId = "VarkoBox_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

}  // namespace Varko::VarkoBox
