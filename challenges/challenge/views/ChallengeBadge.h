#pragma once
// One challenge's badge on the HUD: time left (or a locked or ended text), attention, attack icon
// and the tap that enters the challenge's location.

#include <string>

#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Features {
class IChallenges;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Challenge::View {

class ChallengeBadge final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChallengeBadge)
    static constexpr const char* LOCKED_TEXT_ID = "ui.challenges.badge_locked";
    static constexpr const char* ENDED_TEXT_ID = "ui.challenges.badge_ended";

    ChallengeBadge() = default;
    ChallengeBadge(const ChallengeBadge& other) : GameBehaviour(other), timer(other.timer), attackIcon(other.attackIcon) {}

    void Init(Features::ChallengeId id, const std::string& style, const std::string& timerId);
    void SetStatus(Features::ChallengeStatus value);
    void SetAttention(bool on);
    /// Bound to the badge: enters the location unless a navigation or an important animation runs.
    void OnClick();
    [[nodiscard]] Features::ChallengeId Id() const { return aspectChallengeId; }
    [[nodiscard]] Features::ChallengeStatus Status() const { return status; }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Engine::GameObject> attackIcon;

protected:
    void Awake() override;
    void Start() override { SetStatus(status); }

private:
    Features::IChallenges* challenges = nullptr;
    Engine::Animator* animator = nullptr;
    Features::ChallengeId aspectChallengeId;
    std::string challengeStyle;
    std::string timerId;
    Features::ChallengeStatus status = Features::ChallengeStatus::Inactive;
};

}  // namespace Varko::Challenge::View
