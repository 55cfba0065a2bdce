#pragma once
// A timed promo item: its art style, its value and its countdown.

#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/features/IPromoController.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Promo {

/// The base of both promo aspects. `TimerId` ("Promo_" + item id) is set at creation.
class PromoAspect : public Client::AspectBase, public Features::IPromo {
public:
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    /// The descriptor resource "style"; empty when absent.
    [[nodiscard]] std::string Style() const override;
    /// Ends at the item's "timeTo" on the game clock, lasting "duration".
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;

    void OnCreate() override;

protected:
    PromoAspect() = default;

private:
    std::string timerId;
};

}  // namespace Varko::Promo
