#pragma once
// The dev server's journal, achievements, news, survey and social-link answers.

#include <cstdint>

#include "tools/devserver/DevMessagesFwd.h"

#include "tools/devserver/DevFeature.h"
namespace Varko::Testing {
class LoopbackWebBackend;
struct LoginEnvironment;
}

namespace Varko::DevServer {

/// An attack suffered, a raid suffered (15,000 coins taken) and the raider to revenge; the
/// energy achievement with a reward waiting; the survey's hint. On the web side: two news
/// articles and a social link that finds two profiles (levels 12 and 30). Claims, reads and
/// revenges are answered as the server would. Main thread only.
class DevProgression final : public DevFeature {
public:
    static constexpr std::int32_t JournalItemId = 900;
    static constexpr std::int32_t AttackEntryId = 901;
    static constexpr std::int32_t RaidEntryId = 902;
    static constexpr std::int32_t EnemyItemId = 903;
    static constexpr std::int32_t AchievementItemId = 910;
    static constexpr std::int32_t AchievementRewardItemId = 911;
    static constexpr std::int32_t SurveyHintItemId = 920;
    static constexpr std::int64_t AttackerId = 9001;
    static constexpr std::int64_t RaiderId = 9002;

    static constexpr std::int32_t LevelItemId = 5;

    /// The news ids of the log-in and the web answers of "newsGetData" and the remap.
    static void ScriptWeb(Testing::LoopbackWebBackend& web, Testing::LoginEnvironment& environment);
    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    /// The changes of a read, a claim, a revenge or the level prize's collect; false for any other
    /// action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;

private:
    bool journalRead = false;
    bool rewardClaimed = false;
    /// The client ended the survey's hint once it sent the answers: it is not offered again.
    bool surveySent = false;
};

}  // namespace Varko::DevServer
