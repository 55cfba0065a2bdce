#pragma once
// Pieces of the duel screen's code-built template: its animator controllers and its widgets.

#include <initializer_list>
#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
class GameObject;
}  // namespace Engine

namespace Varko::Shuffle::View::Score {
class ScoreWidget;
}

namespace Varko::Shuffle::Templates {

struct ShuffleViewParts final {
    ShuffleViewParts() = delete;

    /// Seconds of one digit's roll.
    static constexpr float RollSeconds = 0.2F;

    /// A controller with these states (the first is the entry; each an empty clip), bools and
    /// triggers.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> States(const std::string& name, std::initializer_list<const char*> states,
                                                                            std::initializer_list<const char*> bools = {},
                                                                            std::initializer_list<const char*> triggers = {});
    /// "Idle"; the trigger "promote" rolls the digit ("Roll", ending in `OnPromoteAnimationComplete`).
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> DigitController();
    /// A child with a rectangle.
    static Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name);
    /// A score of `digits` rolling digits under `parent`.
    static View::Score::ScoreWidget& BuildScore(Engine::GameObject& parent, const std::string& name, int digits);
};

}  // namespace Varko::Shuffle::Templates
