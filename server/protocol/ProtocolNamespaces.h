#pragma once

// The generated classes live in the lower-case namespaces of their schema packages
// (com::brisenkovald::core::protocol::MsgItems). These aliases give them the capitalised spelling
// used in the rest of the client's vocabulary: Com::Brisenkovald::Core::Protocol::MsgItems::ItemNotify.
// Include the generated header of a file ("core/items.pb.h") to use its classes.

namespace com::brisenkovald::core::protocol {
namespace MsgNetwork {}
namespace MsgClient {}
namespace MsgItems {}
namespace MsgItemsDesc {}
namespace MsgGameAnalyticsShared {}
namespace MsgShared {}
namespace MsgCommon {}
} // namespace com::brisenkovald::core::protocol

namespace com::brisenkovald::game::protocol {
namespace MsgConfig {}
namespace MsgActionShared {}
namespace MsgCheats {}
namespace MsgLeaderboardsShared {}
namespace MsgTournamentShared {}
namespace MsgMiniTournamentShared {}
namespace MsgCompetitionShared {}
namespace MsgShop {}
namespace MsgSocial {}
} // namespace com::brisenkovald::game::protocol

namespace Com::Brisenkovald::Core::Protocol {
namespace MsgNetwork = ::com::brisenkovald::core::protocol::MsgNetwork;
namespace MsgClient = ::com::brisenkovald::core::protocol::MsgClient;
namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = ::com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgGameAnalyticsShared = ::com::brisenkovald::core::protocol::MsgGameAnalyticsShared;
namespace MsgShared = ::com::brisenkovald::core::protocol::MsgShared;
namespace MsgCommon = ::com::brisenkovald::core::protocol::MsgCommon;
} // namespace Com::Brisenkovald::Core::Protocol

namespace Com::Brisenkovald::Game::Protocol {
namespace MsgConfig = ::com::brisenkovald::game::protocol::MsgConfig;
namespace MsgActionShared = ::com::brisenkovald::game::protocol::MsgActionShared;
namespace MsgCheats = ::com::brisenkovald::game::protocol::MsgCheats;
namespace MsgLeaderboardsShared = ::com::brisenkovald::game::protocol::MsgLeaderboardsShared;
namespace MsgTournamentShared = ::com::brisenkovald::game::protocol::MsgTournamentShared;
namespace MsgMiniTournamentShared = ::com::brisenkovald::game::protocol::MsgMiniTournamentShared;
namespace MsgCompetitionShared = ::com::brisenkovald::game::protocol::MsgCompetitionShared;
namespace MsgShop = ::com::brisenkovald::game::protocol::MsgShop;
namespace MsgSocial = ::com::brisenkovald::game::protocol::MsgSocial;
} // namespace Com::Brisenkovald::Game::Protocol
