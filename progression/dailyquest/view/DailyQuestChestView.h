#pragma once
// The chest of the daily quest's chest pop-up: flies in, opens, and tells when it is open.

#include <array>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class SkeletonGraphic;
}

namespace Varko::DailyQuest::View {

/// Positions are in the local space of the skeleton's parent. The flight arcs slightly to the
/// right of its line (`BuildPath`); animation names left empty play nothing.
class DailyQuestChestView : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyQuestChestView)
    DailyQuestChestView();
    /// A copy starts still and without subscribers.
    DailyQuestChestView(const DailyQuestChestView& other);

    static constexpr const char* VisibilityParameter = "Visibility";
    static constexpr const char* OpennessParameter = "Opened";

    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    [[nodiscard]] bool Openness() const;
    void SetOpenness(bool value);
    [[nodiscard]] bool IsChestMove() const { return isChestMove; }

    /// World points; the skeleton is put at the begin.
    void SetPositions(Engine::Vector2 begin, Engine::Vector2 end);
    /// Flies the skeleton from begin to end, then plays the opening.
    void Move();
    [[nodiscard]] static std::array<Engine::Vector2, 2> BuildPath(Engine::Vector2 from, Engine::Vector2 to);

    // Animation events of the chest's clips.
    void OnStartShow();
    void OnShown() { SetOpenness(true); }
    void OnOpened() { OpenEvent.Invoke(); }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::SkeletonGraphic> skeleton;
    Engine::Ref<Engine::Animator> animator;
    std::string appearAnimationName;
    std::string idleAnimationName;
    std::string openAnimationName;
    std::string openIdleAnimationName;
    float movementDuration = 0.4F;
    Engine::Event<> OpenEvent;

private:
    void Play(const std::string& once, const std::string& loop);

    Engine::Vector2 beginPosition{};
    Engine::Vector2 endPosition{};
    bool isChestMove = false;
};

}  // namespace Varko::DailyQuest::View
