#pragma once
// The mini-tournament's entry point on the HUD: the place, the score burst and a click to open.

#include <cstdint>
#include <string>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::MiniTournament {

/// Its template carries the tag "Varko/UI/MiniTournamentIcon", the landing point of the token
/// flights. The player's place shows only once the player holds the tokens the standings need
/// (`showPlace`, which the template binds to the place label), and `scoreFxDelay` seconds after the
/// slot machine's tokens have flown it bubbles and bursts the tokens won. Enabled, it asks for
/// fresh standings.
class MiniTournamentIcon final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(MiniTournamentIcon)
    static constexpr const char* TAG = "Varko/UI/MiniTournamentIcon";

    MiniTournamentIcon() = default;
    MiniTournamentIcon(const MiniTournamentIcon& other);

    void Init(const std::string& iconStyle) { style = iconStyle; }
    [[nodiscard]] const std::string& Style() const { return style; }
    /// Opens the main screen when the standings are available, else the intro.
    void OnClick();
    void UpdateState();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> place;
    Util::SerializableEvent<bool> showPlace{"showPlace"};
    Engine::Ref<Engine::Animator> animator;
    std::string bubbleFXTrigger = "bubble";
    Engine::Ref<Engine::Animator> scoreFxAnimator;
    std::string scoreFxAnimatorTrigger = "Fire";
    std::string scoreFxTextPlaceholder = "score";
    Engine::Ref<Framework::TextFormatEntity> scoreFxText;
    float scoreFxDelay = 1.0F;
    std::string style;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScoreUpdated(std::int32_t score);

    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::MiniTournament
