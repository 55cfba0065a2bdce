#pragma once

#include <string>
#include <string_view>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Engine {
class TextLabel;
class RichTextLabel;
}  // namespace Engine

namespace Varko::Framework {

class IPriceCatalog;

/// A label that shows the store price of one shop lot, redrawn after each catalogue update,
/// each enable and each change of the lot id; the empty text while the lot or its price is
/// missing. Writes the label set with `SetLabel`, else the text label on its own object.
class PriceLabel : public GameBehaviour {
public:
    ENGINE_CLONEABLE(PriceLabel)

    PriceLabel() = default;
    PriceLabel(const PriceLabel& other);

    [[nodiscard]] const std::string& ShopLotId() const { return shopLotId; }
    /// A different value marks the label for redraw.
    void SetShopLotId(std::string_view value);
    void SetLabel(Engine::TextLabel* value);
    void SetLabel(Engine::RichTextLabel* value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Write(const std::string& text);

    Engine::Ref<Engine::TextLabel> label;
    Engine::Ref<Engine::RichTextLabel> richLabel;
    std::string shopLotId;
    bool invalidState = false;
    IPriceCatalog* catalog = nullptr;
    Engine::SubscriptionId catalogSubscription = 0;
};

}  // namespace Varko::Framework
