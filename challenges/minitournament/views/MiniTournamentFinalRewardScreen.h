#pragma once
// The place reward of a finished mini-tournament; the controller has already claimed it.

#include <cstdint>
#include <vector>

#include "challenges/minitournament/views/MiniTournamentPrizeWindow.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::MiniTournament {

/// The place's rewards, the place (its badge where it has one, else its number) and the number
/// of rewarded places.
class MiniTournamentFinalRewardScreen final : public MiniTournamentPrizeWindow {
public:
    ENGINE_CLONEABLE(MiniTournamentFinalRewardScreen)

    void Init(std::int32_t zeroBasedRank, std::vector<BrisenKovald::Server::ItemOrBonus> placeRewards, std::int32_t topSize);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> rankIcon;
    /// By place: entry 0 is the first place's badge.
    std::vector<Engine::SpritePtr> rankSprites;
    Engine::Ref<Framework::TextFormatEntity> labelMyRank;
    Engine::Ref<Framework::TextFormatEntity> labelTop;
    std::int32_t rank = 0;
    std::vector<BrisenKovald::Server::ItemOrBonus> rewards;
    std::int32_t top = 0;
};

}  // namespace Varko::MiniTournament
