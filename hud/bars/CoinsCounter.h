#pragma once
// The number of the coins bar (and, through its subclass, of the diamonds bar and the challenge
// tokens).

#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class RichTextLabel;
}

namespace Varko::Hud {

/// Writes the shown count, rounded to the nearest integer (ties to even), in the locale's number
/// grouping.
class CoinsCounter : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(CoinsCounter)

    CoinsCounter() = default;
    CoinsCounter(const CoinsCounter&) = default;

    void Repaint() { Render(); }

    Engine::Ref<Engine::RichTextLabel> text;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Render() override;
};

}  // namespace Varko::Hud
