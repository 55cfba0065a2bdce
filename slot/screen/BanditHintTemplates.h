#pragma once
// The slot screen's hint pop-ups: the welcome, one for each symbol whose line starts something,
// the personal event, auto-spin, no energy and the jackpot.

#include <string_view>
#include <vector>

namespace Varko::Bandit {

class Bandit;

class BanditHintTemplates final {
public:
    BanditHintTemplates() = delete;

    /// One hint pop-up: the hint key that shows it, its template path and its texts.
    struct Entry {
        std::string_view key;
        std::string_view path;
        std::string_view title;
        std::string_view message;
    };
    /// The ten pop-ups, the welcome first.
    [[nodiscard]] static const std::vector<Entry>& Entries();

    /// Registers every pop-up's template: a window with its title, its message and the OK button
    /// that closes it.
    static void RegisterAll();
    /// Points the screen's hint pop-up templates at them.
    static void Fill(Bandit& screen);
};

}  // namespace Varko::Bandit
