#pragma once
// Plays an endless chain of weighted random animations on a skeleton.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

struct AnimationTableAuthoring {
    std::int32_t Weight = 0;
    std::string AnimationName;
};

struct AnimationTable {
    std::int32_t Length = 0;
    std::vector<std::int32_t> WeightAttrib;
    std::vector<std::string> NameAttrib;
};

/// At start plays `startAnimation` once on track 0; each completion on track 0 queues a weighted
/// random animation. Failures of the skeletal runtime (an unknown name) are logged as errors.
class SkeletonRadomizer : public Engine::Component {
public:
    ENGINE_CLONEABLE(SkeletonRadomizer)
    SkeletonRadomizer() = default;
    SkeletonRadomizer(const SkeletonRadomizer& other)
        : Component(other), startAnimation(other.startAnimation), animationTableAuthoring(other.animationTableAuthoring) {}

    std::string startAnimation;
    std::vector<AnimationTableAuthoring> animationTableAuthoring;

    /// The first row whose running weight sum reaches r = truncate(draw × total), draw in [0, 1];
    /// the empty text for an empty table.
    [[nodiscard]] static std::string SelectAnimation(const AnimationTable& table, float draw);
    [[nodiscard]] static std::string SelectAnimation(const AnimationTable& table);
    static void CreateAnimationTable(const std::vector<AnimationTableAuthoring>& rows, AnimationTable& table);
    static void Try(const std::function<void()>& action);
    /// The editor's reset: the skeleton's current animation and one row of weight 100 per
    /// animation of its data.
    void Reset();
    [[nodiscard]] const AnimationTable& Table() const { return animationTable; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    AnimationTable animationTable;
    Engine::SubscriptionId completeSubscription = 0;
};

}  // namespace Varko::Util
