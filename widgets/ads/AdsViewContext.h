#pragma once
// What the advertising scene components reach of the game context.

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Varko::Ads {

class IAdvReward;
class Offerwall;
class RewardedVideo;
struct AdvCoinsButtonInputs;

/// The managers the advert buttons and the offerwall entry point ask for. An adapter of the game
/// context implements it and is registered under it in `Framework::Contexts`; the components find
/// it there with `Contexts::Find`. Every getter answers null while the manager does not exist.
class IAdsViewContext {
public:
    virtual ~IAdsViewContext() = default;

    [[nodiscard]] virtual RewardedVideo* RewardedVideoOrNull() = 0;
    [[nodiscard]] virtual Offerwall* OfferwallOrNull() = 0;
    [[nodiscard]] virtual IAdvReward* AdvCoinsOrNull() = 0;
    [[nodiscard]] virtual IAdvReward* AdvEnergyOrNull() = 0;

    /// Whether the player's hint of that key is active; false while hints are not known.
    [[nodiscard]] virtual bool IsHintActive(std::string_view /*key*/) { return false; }
    /// Raised with the key of a changed hint, or null.
    [[nodiscard]] virtual Engine::Event<const std::string&>* HintChangedOrNull() { return nullptr; }
    /// Fills the repair-tool and active-location fields of the coins button's inputs; leaves
    /// them as they are while the player and the locations are not known.
    virtual void FillLocationInputs(AdvCoinsButtonInputs& /*inputs*/) {}
    /// Raised when the player's repair tools change, or null.
    [[nodiscard]] virtual Engine::Event<>* RepairToolsChangedOrNull() { return nullptr; }
};

/// The installed context as `IAdsViewContext`, or null.
[[nodiscard]] IAdsViewContext* AdsContextOrNull();

}  // namespace Varko::Ads
