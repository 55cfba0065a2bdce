#pragma once
// The mini-tournament's entry point on the HUD: the place, the score burst and a click to open.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::MiniTournament {

/// Its template carries the tag "Varko/UI/MiniTournamentIcon", the landing point of the token
/// flights. Enabled, it asks for fresh standings.
class MiniTournamentIcon final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(MiniTournamentIcon)
    static constexpr const char* TAG = "Varko/UI/MiniTournamentIcon";

    void Init(const std::string& iconStyle) { style = iconStyle; }
    [[nodiscard]] const std::string& Style() const { return style; }
    /// Opens the main screen when the standings are available, else the intro.
    void OnClick();

    std::string style;

protected:
    void OnEnable() override;
};

}  // namespace Varko::MiniTournament
