#pragma once
// The challenge screen's coin bet control: the allowed bets, the chosen one and its coin price.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Initialised once per challenge screen; changes only by its arrows or a result's bet. An arrow
/// during the change animation is ignored; the animation repaints (`OnRepaint`). Main thread only.
class BanditBetsCoins final : public Engine::Component {
public:
    ENGINE_CLONEABLE(BanditBetsCoins)

    /// Nothing writes it.
    static std::int32_t prevBet;

    // Authored
    Engine::Ref<Framework::TextFormatEntity> coinsTF;
    Engine::Ref<Framework::TextFormatEntity> betTF;

    /// The allowed bets are the entries up to `maxBet`; the chosen one is min(lastBet, the last
    /// bet) when it is allowed.
    void Init(const std::vector<std::int32_t>& bets, std::int64_t basePrice, std::int32_t lastBet, std::int32_t maxBet);
    /// The chosen entry; 1 without one.
    [[nodiscard]] std::int32_t Bet() const;
    void SetBetValue(std::int32_t bet);
    void OnClickNext();
    void OnClickPrev();
    void OnRepaint();
    void Change();

    [[nodiscard]] const std::vector<std::int32_t>& Bets() const { return bets; }
    [[nodiscard]] std::int32_t CurIndex() const { return curIndex; }
    [[nodiscard]] bool Animating() const { return anim; }

protected:
    void Awake() override;
    void Start() override { OnRepaint(); }
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::vector<std::int32_t> bets;
    std::int32_t curIndex = 0;
    bool anim = false;
    Engine::Ref<Engine::Animator> animator;
    std::int64_t basePrice = 0;
};

}  // namespace Varko::Bandit
