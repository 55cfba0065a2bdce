#pragma once
// The offer window that invites the player into a challenge: the time left and the best rewards
// of its track.

#include "challenges/challenge/views/ChallengeOfferWindow.h"

namespace Varko::Challenge::View {

/// The offer scheduler makes it from the style's "Popups/ChallengePlayOffer" and calls `Init`.
class ChallengePlayOffer final : public ChallengeOfferWindow {
public:
    ENGINE_CLONEABLE(ChallengePlayOffer)
    ChallengePlayOffer() = default;
    ChallengePlayOffer(const ChallengePlayOffer& other) : ChallengeOfferWindow(other), timerTf(other.timerTf) {}

    void Init(Features::ChallengeId id);
    void Show() override;
    /// Bound to the play button: enters the challenge's location.
    void OnClick();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> timerTf;

protected:
    void Awake() override;
};

}  // namespace Varko::Challenge::View
