#pragma once
// The client mirror of one reward-box item: how many boxes of a kind can be opened now.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Features {
class IShopCatalog;
class IShopLot;
}

namespace Varko::VarkoBox {

/// One box kind: the boxes available, its style, its regeneration and the shop lot that sells
/// more. Every value is read from the item at each call; the server owns them all.
class VarkoBoxAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(VarkoBoxAspect, varkoBox)

public:
    /// "VarkoBox_" + the item id, set when the aspect is created.
    [[nodiscard]] const std::string& TimerId() const { return timerId; }

    /// The boxes of this kind that can be opened now (`num1`).
    [[nodiscard]] std::int32_t Num() const;
    /// The descriptor resource "style"; empty when the descriptor has none.
    [[nodiscard]] std::string Style() const;
    /// Game clock: the end of the next regeneration ("timeTo") and its length ("duration").
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> RegenerationTime() const;
    /// The first lot of the descriptor's "group" whose content holds this box's item type; none
    /// without a catalogue, a group or such a lot.
    [[nodiscard]] const Features::IShopLot* GetShopLotOrNull(const Features::IShopCatalog* catalog) const;

    /// Asks the server to open one box.
    void Activate();

    void OnCreate() override;

private:
    std::string timerId;
};

}  // namespace Varko::VarkoBox
