/*
 * Mirrors the level aspect into plain fields, so that readers need not touch the aspect. OnCreate
 * and OnUpdate both go through UpdateData, which copies the values and rewards, sets the counter
 * and then raises the change events.
 */
#include "progression/level/LevelData.h"

#include <algorithm>

#include "core/counters/Counters.h"
#include "engine/Log.h"

namespace Varko::Player {

LevelData::LevelData(Core::Counters& counters) : counters(counters) {}

float LevelData::Progress() const {
    // In double first: the markers and server scores may be far apart.
    const double span = static_cast<double>(nextLevelScore) - static_cast<double>(startLevelScore);
    // Also taken before the first item arrives: both markers then hold the same minimum, so the
    // span is 0.
    if (span <= 0) return 1.0F;
    // With start 100, next 300 and score 150 this is 50 / 200 = 0.25.
    const double done = (static_cast<double>(score) - static_cast<double>(startLevelScore)) / span;
    return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

void LevelData::CollectLevelPrize() {
    if (currentAspect != nullptr) currentAspect->Collect();
}

void LevelData::ResetValues() {
    currentLevel = std::numeric_limits<std::int32_t>::min();
    committedLevel = std::numeric_limits<std::int32_t>::min();
    score = std::numeric_limits<std::int64_t>::min();
    nextLevelScore = std::numeric_limits<std::int64_t>::min();
    startLevelScore = std::numeric_limits<std::int64_t>::min();
    canGetPrize = false;
}

void LevelData::OnCreate(LevelAspect* aspect) {
    Engine::Log::Info("[LevelData] [OnCreate]");
    ResetValues();
    currentAspect = aspect;
    UpdateData(aspect);
}

void LevelData::UpdateData(LevelAspect* aspect) {
    if (aspect == nullptr) return;
    // Compared before the field is overwritten. Going from 4 to 5 counts as a change; going from
    // the initial minimum to 5 does not, as the old value is negative.
    const bool levelChanged = currentLevel != aspect->CurrentLevel() && currentLevel >= 0;
    currentLevel = aspect->CurrentLevel();
    const bool scoreChanged = score != aspect->Scores() && score >= 0;
    score = aspect->Scores();
    committedLevel = aspect->CommitedLevel();
    nextLevelScore = aspect->NextLevelScores();
    startLevelScore = aspect->StartLevelScores();
    canGetPrize = aspect->CanGetPrize();
    nextReward.clear();
    const auto& next = aspect->NextReward();
    nextReward.insert(nextReward.end(), next.begin(), next.end());
    nextRewardForCollect.clear();
    const auto& collect = aspect->NextRewardForCollect();
    nextRewardForCollect.insert(nextRewardForCollect.end(), collect.begin(), collect.end());
    counters.SetValue(Core::CounterID::PlayerLevel, committedLevel);
    // Raised after all fields and both reward lists are written, so a listener reads one
    // consistent state. On an update, Changed follows these two.
    if (levelChanged) LevelChanged.Invoke(*this);
    if (scoreChanged) ScoreChanged.Invoke(*this);
}

void LevelData::OnUpdate(LevelAspect* aspect) {
    Engine::Log::Info("[LevelData] [OnUpdate]");
    UpdateData(aspect);
    Changed.Invoke(*this);
}

void LevelData::OnRemove(LevelAspect* aspect) {
    Engine::Log::Info("[LevelData] [OnRemove]");
    // Removing an aspect other than the current one leaves the current one in place.
    if (aspect == currentAspect) currentAspect = nullptr;
    counters.SetValue(Core::CounterID::PlayerLevel, 0);
}

}  // namespace Varko::Player
