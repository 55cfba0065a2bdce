#pragma once
// Reward boxes of the client's own styles: a regular box (a returning player's gift, which the
// session start's offer windows show) and a survey box (the questionnaire's reward, shown as soon
// as it arrives).

#include <cstdint>

#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// With `enabled` every log-in adds both boxes; a box's Collect pays its content and removes it,
/// a box taken already is not sent again until the dev server restarts. Without it the feature
/// adds and answers nothing. Main thread only.
class DevRewardBoxes final : public DevFeature {
public:
    static constexpr std::int32_t RegularBoxId = 33;
    static constexpr std::int32_t SurveyBoxId = 34;

    DevRewardBoxes(DevWallet& wallet, bool enabled) : wallet(wallet), enabled(enabled) {}

    void AddInitialState(ItemList& list) override;
    /// A box's Collect; false for any other action.
    bool Answer(const ApplyAction& action, ItemList& reply) override;

private:
    DevWallet& wallet;
    bool enabled;
    bool regularTaken = false;
    bool surveyTaken = false;
};

}  // namespace Varko::DevServer
