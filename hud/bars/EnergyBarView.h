#pragma once
// The slot screen's energy display: count over maximum, a fill and the regeneration line.

#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class Image;
class RichTextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Shows min(count, total) "/" total, a fill of min(1, count / total) through `animationCurve`, and
/// under it either the full caption (count = total), the overfill caption with the excess (count
/// above total) or the regeneration timer. A total of 0 draws an empty fill and "0/0".
class EnergyBarView final : public ViewTicker {
public:
    ENGINE_CLONEABLE(EnergyBarView)

    EnergyBarView() = default;
    EnergyBarView(const EnergyBarView&) = default;

    /// Stores a different total and repaints.
    void SetTotalCount(int count);
    /// Counts up by `addedCount` with the default time; during a count, its target grows by that
    /// much and it goes on from the number shown now.
    void ForceAnimate(int addedCount);
    [[nodiscard]] int TotalCount() const { return totalCount; }

    Engine::Ref<Engine::RichTextLabel> text;
    Engine::Ref<Engine::Image> bar;
    /// Fraction 0..1 to fill amount; empty: the fraction itself.
    std::function<float(float)> animationCurve;
    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Framework::TextFormatEntity> textInfo;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Render() override;

private:
    int totalCount = 0;
};

}  // namespace Varko::Bandit
