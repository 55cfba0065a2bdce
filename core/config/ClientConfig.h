#pragma once
// The client configuration the server sends inside the shared configuration, as a JSON text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/BundleConfig.h"
#include "engine/json/JsonFwd.h"

namespace Varko::Client {

/// One client configuration. Each key of the JSON object is the field of the same name; a key
/// that is absent, or whose value does not fit the field, keeps the default below.
///
/// Sections belong to their features, which define the section records and their defaults: a
/// feature reads its section with `Section<Record>(key)` (core/config/ClientConfigSection.h),
/// which gives a record with the record's defaults when the text has no such section, so a
/// section read always yields a record. Text values use the empty text for "none".
struct ClientConfig {
    // Section keys.
    static constexpr std::string_view kJackpot = "jackpot";
    static constexpr std::string_view kBandit = "bandit";
    static constexpr std::string_view kTimeMetricConfig = "timeMetricConfig";
    static constexpr std::string_view kSpeedupConfig = "speedupConfig";
    static constexpr std::string_view kQuestionnaire = "questionnaire";
    static constexpr std::string_view kShuffle = "shuffle";
    static constexpr std::string_view kAds = "ads";
    static constexpr std::string_view kInterstitials = "interstitials";
    static constexpr std::string_view kLeaderboard = "leaderboard";
    static constexpr std::string_view kParrot = "parrot";
    static constexpr std::string_view kOffersConfig = "offersConfig";
    static constexpr std::string_view kCompetition = "competition";
    static constexpr std::string_view kChallenges = "challenges";
    static constexpr std::string_view kBundles = "bundles";

    /// The record with every default and no sections; in force until the first configuration
    /// arrives.
    static const ClientConfig DEFAULT;

    /// Reads a JSON object text. Throws `Engine::JsonParseException` when the text does not parse
    /// or is not an object. An empty text gives the defaults.
    [[nodiscard]] static ClientConfig FromJsonText(std::string_view text);

    std::string shopCoinsGroupId;
    std::string shopEnergyGroupId;
    std::string shopDiamondGroupId;
    std::string shopComboGroupId;
    std::string premiumLotGroupId;
    std::string toolRepairGroupId;
    std::string toolRestartCollectGroupId;
    std::string userReportsFilter;
    bool userReportsEnabled = false;
    std::int32_t locationPrizesMaxCount = 0;
    std::int32_t matchingFriendWeight = 0;
    std::int32_t matchingRandomWeight = 0;
    std::int32_t matchingAttackFriendWeight = -1;
    std::int32_t matchingAttackRandomWeight = -1;
    std::int32_t matchingRaidFriendWeight = -1;
    std::int32_t matchingRaidRandomWeight = -1;
    /// The asset bundles' record; none when the text has no `bundles` object (the bundle manager
    /// then uses its own defaults).
    std::optional<Framework::Bundles::BundleExternalConfig> bundles;
    /// Seconds: a connection error this soon after the game resumed from pause restarts the game.
    double justWokeUpInterval = 5.0;
    /// Seconds: the longest time a request guard holds.
    double requestTimeGuard = 0.5;

    /// The parsed JSON object the sections are read from; null for `DEFAULT`.
    std::shared_ptr<const Engine::Json::Value> document;

    /// Whether the text had an object under `key`.
    [[nodiscard]] bool HasSection(std::string_view key) const;
};

}  // namespace Varko::Client
