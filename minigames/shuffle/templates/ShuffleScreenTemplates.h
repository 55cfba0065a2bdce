#pragma once
// The duel screen's code-built template: the configured `ShuffleScreen`.

namespace Engine {
class GameObject;
}

namespace Varko::Shuffle::Templates {

struct ShuffleScreenTemplates final {
    ShuffleScreenTemplates() = delete;

    /// Seconds of the round-result animations until the opponent's bet opens and the scores move.
    static constexpr float BetOpensAt = 0.5F;
    static constexpr float ScoresMoveAt = 3.0F;

    /// The whole screen under `root`: its animator with the phase states (their clips call the
    /// screen's animation operations), the lobby (stock, purchase panel, tips, start and rules),
    /// the roulette, the duel (chips, bet boxes, chest, scores, super prize, journal, chat,
    /// countdown) and the result panel, every button bound.
    static void BuildScreen(Engine::GameObject& root);
};

}  // namespace Varko::Shuffle::Templates
