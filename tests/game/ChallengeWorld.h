#pragma once
// The challenge the composed-client tests play: challenge 7 in the style "pirates", as the dev
// server ships it, with its location, its reward track and its own slot machine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "slot/screen/BanditTemplates.h"
#include "tests/game/FieldBundle.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest::ChallengeWorld {

inline constexpr std::int32_t kMachine = 303;

/// The style's bundles: its windows, its slot screen (the program's challenge slot screen) and
/// its location's field. `moreInBulk` may add to the bulk part, which carries the slot screen.
inline void AddBundles(std::vector<std::pair<std::string, std::string>>& into,
                       const std::function<void(BundlePacker&)>& moreInBulk = {}) {
    for (const char* part : {"bulk", "badge", "offer"}) {
        BundlePacker packer;
        for (const auto& window : Varko::Challenge::ChallengeTemplates::StyleTemplates()) {
            if (window.bundlePart == part) {
                packer.AddTemplate("Assets/Varko/Challenges/pirates/" + std::string(window.path) + ".prefab", std::string(window.templatePath));
            }
        }
        if (std::string_view(part) == "bulk") {
            packer.AddTemplate("Assets/Varko/Challenges/pirates/Bandit/Bandit.prefab", Varko::Bandit::BanditTemplates::CHALLENGE_SCREEN);
            if (moreInBulk) moreInBulk(packer);
        }
        into.emplace_back("challenges/pirates/" + std::string(part), packer.Pack());
    }
    BundlePacker field;
    AddFieldConfig(field, "pirates");
    into.emplace_back("pirates", field.Pack());
}

/// The challenge's records: two buildings at levels 3 and 1, 10 tokens a step and 30 tokens; the
/// reward track's next step at 100 points; the slot machine, coins per bet, with its own strip.
inline void Records(com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
    using BrisenKovald::Enums::ItemType;
    auto& challenge = Record(list, 300, ItemType::challenge);
    challenge.set_name("pirates");
    NamedInt(challenge, "cid", 7);
    NamedLong(challenge, "timeTo", 90'000'000);
    auto& location = Record(list, 301, ItemType::challengeLocation);
    NamedInt(location, "cid", 7);
    location.set_num1(2);
    location.set_num2(30);
    for (const std::int32_t value : {3, 10, 1, 10}) location.add_nums(value);
    auto& reward = Record(list, 302, ItemType::challengeReward);
    NamedInt(reward, "cid", 7);
    NamedInt(reward, "nextScores", 100);
    auto& machine = Record(list, kMachine, ItemType::bandit);
    machine.set_num1(10);
    machine.set_num2(1);
    NamedInt(machine, "cid", 7);
    NamedInt(machine, "priceType", static_cast<std::int32_t>(ItemType::coins));
    NamedInt(machine, "priceNum", 100);
    for (const std::int32_t symbol : {3, 2, 5, 6}) machine.add_nums(symbol);
}

}  // namespace VarkoTest::ChallengeWorld
