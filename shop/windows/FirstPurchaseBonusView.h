#pragma once
// The first-purchase bonus and its percent.

#include <optional>

#include "assets/views/components/StateComponent.h"
#include "core/features/IBonusHolder.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shop::View {

/// A factor bonus shows the nearest whole percent of (factor − 1) in placeholder "percent"
/// (halves up, in 32-bit floats: 1.25 → 25, 2.0 → 100); any other bonus shows 0.
class FirstPurchaseBonusView final : public Util::Components::StateComponent {
public:
    FirstPurchaseBonusView() = default;
    FirstPurchaseBonusView(const FirstPurchaseBonusView& other)
        : StateComponent(other), percentTextFormat(other.percentTextFormat) {}
    ENGINE_CLONEABLE(FirstPurchaseBonusView)
    void OnCloned(const Engine::CloneMap& map) override { percentTextFormat = map.Map(percentTextFormat); }

    [[nodiscard]] const std::optional<Features::BonusInfo>& BonusAspect() const { return bonusAspect; }
    void SetBonusAspect(std::optional<Features::BonusInfo> value);
    /// The percent the bonus shows.
    [[nodiscard]] static std::int32_t Percent(const std::optional<Features::BonusInfo>& bonus);
    /// The percent shown last.
    [[nodiscard]] std::int32_t ShownPercent() const { return shownPercent; }

    Engine::Ref<Framework::TextFormatEntity> percentTextFormat;

protected:
    void OnUpdateState() override;

private:
    std::optional<Features::BonusInfo> bonusAspect;
    std::int32_t shownPercent = 0;
};

}  // namespace Varko::Shop::View
