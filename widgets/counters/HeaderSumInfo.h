#pragma once
// A number label that shows "--" for zero.

#include <string>

#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Writes the shown count, truncated, as a number in the placeholder "text"; 0 as `zeroString`.
class HeaderSumInfo final : public ViewTicker {
public:
    ENGINE_CLONEABLE(HeaderSumInfo)

    HeaderSumInfo() = default;
    HeaderSumInfo(const HeaderSumInfo&) = default;

    std::string zeroString = "--";
    Engine::Ref<Framework::TextFormatEntity> text;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Render() override;
};

}  // namespace Varko::Bandit
