#pragma once
// The mini-tournament's introduction: how many tokens the standings need.

#include <string>

#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::MiniTournament {

/// At its start it shows the tokens the standings need and raises `updateScore` with the
/// player's tokens. Hiding it marks the intro as done, so it shows once per mini-tournament.
class MiniTournamentIntroScreen final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(MiniTournamentIntroScreen)
    void Hide() override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> minTokensToJoinLabel;
    std::string minTokensToJoinLabelPlaceHolder = "text";
    Util::SerializableEvent<std::string> updateScore{"updateScore"};

protected:
    void Start() override;
};

}  // namespace Varko::MiniTournament
