#pragma once
// The decoded reward list of one key prefix of the quest item, refilled lazily after a change.

#include <string>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace BrisenKovald::Server {
class Item;
}

namespace Varko::DailyQuest {

/// Reads the named ints prefix0, prefix1, … of an item up to the first 0 (a missing key reads
/// as 0) and unpacks each into a reward. Decodes once per `Invalidate`, on the next read.
class DailyQuestRewardCache final {
public:
    explicit DailyQuestRewardCache(std::string keyPrefix) : prefix(std::move(keyPrefix)) {}

    void Invalidate() { dirty = true; }
    /// The list, decoded from `item` when it is dirty. Valid until the next `Invalidate`.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards(const BrisenKovald::Server::Item& item);
    [[nodiscard]] const std::string& Prefix() const { return prefix; }

private:
    void Validate(const BrisenKovald::Server::Item& item);

    bool dirty = true;
    std::vector<BrisenKovald::Server::ItemOrBonus> cache;
    std::string prefix;
};

}  // namespace Varko::DailyQuest
