/*
 * Keeps track 0 of a skeleton going: `Awake` splits the authored rows into parallel arrays,
 * `Start` plays the opening animation and subscribes to completions, and each completion on the
 * track queues another animation drawn by weight. The table must be built before `Start`, which
 * does nothing when it is empty.
 */
#include "assets/animation/SkeletonRadomizer.h"

#include <cctype>
#include <exception>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::Util {
namespace {

bool IsBlank(const std::string& text) {
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

void SkeletonRadomizer::Awake() { CreateAnimationTable(animationTableAuthoring, animationTable); }

void SkeletonRadomizer::Start() {
    if (IsBlank(startAnimation) || animationTable.Length == 0) return;
    auto* renderer = GetComponent<Engine::SkeletonRenderer>();
    if (!renderer || !renderer->GetAnimationState()) return;
    Engine::AnimationState* state = renderer->GetAnimationState();
    // If setting the start animation throws, the subscription is skipped too, so no random chain
    // begins.
    Try([&] {
        state->SetAnimation(0, startAnimation, false);
        completeSubscription = state->Complete.Subscribe([this, state](Engine::TrackEntry& entry) {
            if (entry.TrackIndex() != 0) return;
            const std::string name = SelectAnimation(animationTable);
            // Guarded separately, because the callback runs after the outer `Try` has returned.
            Try([&] { state->AddAnimation(0, name, false, 0); });
        });
    });
}

// The callback captures `this`, so it must not stay subscribed once the component is gone.
void SkeletonRadomizer::OnDestroy() {
    auto* renderer = GetComponent<Engine::SkeletonRenderer>();
    if (renderer && renderer->GetAnimationState()) renderer->GetAnimationState()->Complete.Unsubscribe(completeSubscription);
}

std::string SkeletonRadomizer::SelectAnimation(const AnimationTable& table) {
    // Dividing by 2^32 - 1 scales a 32-bit draw to the range 0 to 1, with 1 itself possible.
    const float draw = static_cast<float>(Engine::Random::NextUInt()) / 4294967295.0F;
    return SelectAnimation(table, draw);
}

std::string SkeletonRadomizer::SelectAnimation(const AnimationTable& table, float draw) {
    std::int64_t total = 0;
    for (const auto weight : table.WeightAttrib) total += weight;
    // With weights 100 and 300 the total is 400. A draw of 0.5 gives r = 200, which the running
    // sums 100 and 400 first reach at the second row; a draw of 0.25 gives r = 100 and still takes
    // the first.
    const auto r = static_cast<std::int64_t>(draw * static_cast<float>(total));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < table.WeightAttrib.size() && i < table.NameAttrib.size(); ++i) {
        sum += table.WeightAttrib[i];
        if (sum >= r) return table.NameAttrib[i];
    }
    return {};
}

void SkeletonRadomizer::CreateAnimationTable(const std::vector<AnimationTableAuthoring>& rows, AnimationTable& table) {
    table.Length = static_cast<std::int32_t>(rows.size());
    table.WeightAttrib.clear();
    table.NameAttrib.clear();
    for (const auto& row : rows) {
        table.WeightAttrib.push_back(row.Weight);
        table.NameAttrib.push_back(row.AnimationName);
    }
}

void SkeletonRadomizer::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void SkeletonRadomizer::Reset() {
    auto* renderer = GetComponent<Engine::SkeletonRenderer>();
    if (!renderer) return;
    if (auto* state = renderer->GetAnimationState()) {
        if (auto current = state->GetCurrent(0)) startAnimation = current->Animation().name;
    }
    // The authored rows are dropped even when the skeleton has no data to refill them from.
    animationTableAuthoring.clear();
    if (const auto& data = renderer->SkeletonDataAsset()) {
        for (const auto& animation : data->animations) animationTableAuthoring.push_back({100, animation.name});
    }
}

}  // namespace Varko::Util
