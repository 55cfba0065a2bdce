#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Questionnaire {

class QuestionnaireController;

/// The HUD's invitation to the survey: placed from the bundle while the survey is shown, hidden
/// otherwise, with a bubble now and then; a tap opens the offer.
class QuestionnaireBadge final : public Framework::GameBehaviour {
public:
    static constexpr const char* BADGE_PATH = "Questionnaire/QuestionnaireBadge";

    QuestionnaireBadge() = default;
    QuestionnaireBadge(const QuestionnaireBadge& other)
        : GameBehaviour(other), container(other.container), timeRestForBubble(other.timeRestForBubble) {}
    ENGINE_CLONEABLE(QuestionnaireBadge)

    void UpdateState();
    void Show();
    void DestroyBadge();
    void OnClick();
    [[nodiscard]] Engine::GameObject* Badge() const { return badge.Get(); }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> container;
    float timeRestForBubble = 10.0F;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> badge;
    QuestionnaireController* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Questionnaire
