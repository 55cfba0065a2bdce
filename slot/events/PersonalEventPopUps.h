#pragma once
// The personal event's windows: their `Show` functions and code-built templates, and the event bar
// of the slot screen.

#include <string_view>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Bandit {

class BanditBonusBarPrizeOffer;
class BanditBonusBarPrizePopup;
class BonusBar;

struct PersonalEventPopUps final {
    PersonalEventPopUps() = delete;

    static constexpr std::string_view OFFER = "Bandit/_Common/BanditBonusBarOffer";
    static constexpr std::string_view PRIZE = "Bandit/_Common/BanditBonusBarPopup";
    /// The congratulation window of a chain of event levels (`BanditChainCongradsPopup`): its art
    /// and a "ButtonClose". Nothing in the client opens it; a bundle that refers to it gets it.
    static constexpr std::string_view CHAIN_CONGRADS = "Bandit/_Common/BanditChainCongradsPopup";
    /// The personal events' short information window.
    static constexpr std::string_view INFO_SHORT = "PersonalEvents/PersonalEventInfoShort";
    /// The long information window (the event's level, prize and scoring symbols).
    static constexpr std::string_view INFO = "PersonalEvents/PersonalEventInfo";
    static constexpr const char* FLYER_TEMPLATE = "Assets/Varko/Bandit/_Common/Templates/PiggyBankFlyer";

    /// The time-bonus offer; null when its template is missing.
    static BanditBonusBarPrizeOffer* ShowBanditBonusBarOfferPopup(Core::PopUpFactory& factory);
    /// The prize window, set up with the level's prize and the extra prize; null when its template
    /// is missing.
    static BanditBonusBarPrizePopup* ShowBanditBonusBarPrizePopup(Core::PopUpFactory& factory,
                                                                  const BrisenKovald::Server::ItemOrBonus& prize,
                                                                  const BrisenKovald::Server::ItemOrBonus& bonus);
    static void ShowPersonalEventInfoPopup(Core::PopUpFactory& factory);
    /// The long information window, which the short one's "ButtonMore" opens.
    static void ShowPersonalEventInfo(Core::PopUpFactory& factory);

    /// The bundle templates built here (the two prize windows, the two information windows and the
    /// chain's congratulation).
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    static void RegisterTemplates();
    /// "EventBar": the slot screen's personal-event bar, tagged for the prize windows, hidden until
    /// the slot screen shows an event.
    static void BuildEventBar(Engine::GameObject& root);
    /// "PersonalEventSign": the slot screen's sign of the running event (its symbol, the timer of
    /// a timed event) whose "ButtonPersonalEvent" opens the short information window.
    static void BuildSign(Engine::GameObject& root);
    /// A personal-event bar on `root` without the tag and the info button (the info window's).
    static BonusBar& BuildBar(Engine::GameObject& root);
};

}  // namespace Varko::Bandit
