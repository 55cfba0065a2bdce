#pragma once
// A mini-tournament style's bundle and the nine assets read from it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/minitournament/MiniTournamentContestant.h"
#include "server/items/ItemOrBonus.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::MiniTournament {

class BanditSlotsOverrides;
class MiniTournamentIcon;

/// The style bundle is "minitournament/" + the style, lower-cased; its assets lie under
/// "Assets/Varko/MiniTournament/<style>/". A style that is not a usable asset name (letters,
/// digits, '_', '-', '.') has no bundle: loading it fails, so no server name builds a path.
/// Main thread only.
class MiniTournamentAssetsController final {
public:
    explicit MiniTournamentAssetsController(Framework::Bundles::BundleManager& bundleManager) : bundles(bundleManager) {}

    [[nodiscard]] static std::string BuildBundleName(std::string_view style);
    /// Logs "[MiniTournamentAssetsController][LoadBundle] Result: {0}" and calls back with it.
    void LoadBundle(const std::string& style, std::function<void(bool)> callback);
    [[nodiscard]] bool IsBundleLoaded(const std::string& style) const;

    /// A new object of "Assets/Varko/MiniTournament/<style>/" + path; null (logged) while the
    /// bundle is not loaded.
    Engine::GameObject* CreateScreen(const std::string& path, const std::string& style);
    Engine::GameObject* OpenMainScreen(const std::string& style);
    Engine::GameObject* OpenIntroScreen(const std::string& style);
    void OpenProgressRewardScreen(const std::string& style, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards,
                                  std::int32_t index, std::int32_t total);
    void OpenFinalResultsScreen(const std::string& style, const std::vector<MiniTournamentContestant>& contestants,
                                std::int32_t rank);
    void OpenDefaultPrizeScreen(const std::string& style, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards);
    void OpenFinalRewardScreen(const std::string& style, std::int32_t zeroBaseRank,
                               const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, std::int32_t topSize);
    MiniTournamentIcon* CreateIcon(const std::string& style);
    /// The token effect template, or null while the bundle is not loaded.
    [[nodiscard]] Engine::GameObject* GetSlotWinAnimation(const std::string& style) const;
    [[nodiscard]] std::shared_ptr<BanditSlotsOverrides> GetSlotSprite(const std::string& style) const;

private:
    [[nodiscard]] Engine::GameObject* FindTemplate(const std::string& path, const std::string& style) const;
    /// The new screen of a loaded bundle, or null with the error of `operation`.
    Engine::GameObject* CreateFilled(std::string_view operation, const std::string& path, const std::string& style);

    Framework::Bundles::BundleManager& bundles;
};

}  // namespace Varko::MiniTournament
