#pragma once
// The prize wheel's rules: every roulette of the chain, page by page, with its top prize.

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "minigames/varkowheel/Roulette.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Button;
class GameObject;
}

namespace Varko::VarkoWheel::View {

class RouletteRulesToggle;
class RouletteSectorView;
class RouletteView;

/// Opens at the roulette being played (clamped into the chain). An empty chain shows no page:
/// no toggle, no preview and both arrows off.
class VarkoWheelRulesWindow final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(VarkoWheelRulesWindow)
    VarkoWheelRulesWindow() = default;
    VarkoWheelRulesWindow(const VarkoWheelRulesWindow& other)
        : WindowBaseView(other),
          scrollLeftButton(other.scrollLeftButton),
          scrollRightButton(other.scrollRightButton),
          toggles(other.toggles),
          toggleSeparators(other.toggleSeparators),
          roulette(other.roulette),
          maxReward(other.maxReward) {}
    void OnCloned(const Engine::CloneMap& map) override;

    void Show() override;
    void UpdateView();
    void OnToggle(std::int32_t index);
    void ShiftLeft();
    void ShiftRight();
    [[nodiscard]] std::int32_t CurrentIndex() const { return currentIndex; }
    [[nodiscard]] std::int32_t MaxIndex() const { return maxIndex; }

    Engine::Ref<Engine::Button> scrollLeftButton;
    Engine::Ref<Engine::Button> scrollRightButton;
    std::vector<Engine::Ref<RouletteRulesToggle>> toggles;
    std::vector<Engine::Ref<Engine::GameObject>> toggleSeparators;
    Engine::Ref<RouletteView> roulette;
    Engine::Ref<RouletteSectorView> maxReward;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t currentIndex = 0;
    std::int32_t maxIndex = -1;
    std::vector<Client::Roulette> rouletteChain;
    Engine::SubscriptionId leftId = 0;
    Engine::SubscriptionId rightId = 0;
};

}  // namespace Varko::VarkoWheel::View
