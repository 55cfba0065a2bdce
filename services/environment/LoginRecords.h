/*
 * Describes the log-in requests and replies as plain structs that carry data and hold no log-in
 * logic. Every struct pairs its members with a static Fields template that hands each JSON key and
 * member to a visitor f, so one listing can serve for writing and for reading. The social requests
 * share a common base and add only their own socialConnect, while the reply nests user and
 * environment data in optionals that must be tested before use. A member added without a matching
 * line in Fields stays invisible to the visitor.
 */
#pragma once
// The records of the two log-in methods of the server-selection endpoint, "loginDeviceId" and
// "loginSocialConnect". Field order is the JSON key order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/web/WebRecords.h"

namespace Varko::Services {

// Requests ---------------------------------------------------------------------------------

struct TimeZoneData {
    // Positive east of UTC: a clock two hours ahead gives 2 * 3600 * 1000 = 7200000. A whole day
    // is 86400000 ms, so 32 bits are ample.
    std::int32_t offsetMs = 0;  ///< local time minus UTC, daylight saving included
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("offsetMs", s.offsetMs); }
};

struct AppsFlyerData {
    std::string deviceId;       ///< the attribution SDK's install id
    std::string advertisingId;  ///< the advertising id the start-up passes in
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("deviceId", s.deviceId);
        f("advertisingId", s.advertisingId);
    }
};

/// The fields every log-in request carries. Holds the device id: never logged.
struct LoginRequestBase {
    std::string mobilePlatform;
    std::string deviceId;
    std::string languageTag;
    std::string gameLang;
    std::string clientTag;
    TimeZoneData timezone;
    AppsFlyerData appsflyer;
    std::string analyticsUserId;  ///< the engine analytics' own user id

    // Self is deduced, so a const record can be visited for reading and a mutable one for filling
    // through the same list. A derived request passes itself in, and s then has the derived type.
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("mobilePlatform", s.mobilePlatform);
        f("deviceId", s.deviceId);
        f("languageTag", s.languageTag);
        f("gameLang", s.gameLang);
        f("clientTag", s.clientTag);
        f("timezone", s.timezone);
        f("appsflyer", s.appsflyer);
        f("analyticsUserId", s.analyticsUserId);
    }
};

struct LoginRequestFacebook : LoginRequestBase {
    FacebookConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        // The base fields go first, which makes socialConnect the last key. The call must name the
        // base, because this Fields hides the inherited one and an unqualified call would recurse.
        LoginRequestBase::Fields(s, f);
        f("socialConnect", s.socialConnect);
    }
};
struct LoginRequestApple : LoginRequestBase {
    AppleConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        // Same order as the Facebook request: the shared fields, then the network's own record
        // under the same key.
        LoginRequestBase::Fields(s, f);
        f("socialConnect", s.socialConnect);
    }
};
struct LoginRequestGoogleGames : LoginRequestBase {
    GoogleGamesConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        LoginRequestBase::Fields(s, f);
        f("socialConnect", s.socialConnect);
    }
};

// Replies ----------------------------------------------------------------------------------

struct LoginResponseLinks {
    // Optional because absence matters: NeedUpdate falls back to the reply's top-level
    // appDownloadUrl only when this is missing. An empty text counts as present.
    std::optional<std::string> appDownload;
    std::string help, privacy, terms, facebook, appReview, accountdeletion;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("appDownload", s.appDownload);
        f("help", s.help);
        f("privacy", s.privacy);
        f("terms", s.terms);
        f("facebook", s.facebook);
        f("appReview", s.appReview);
        f("accountdeletion", s.accountdeletion);
    }
};

struct InvitationData {
    std::string invitationLinkUrl, imageUrl;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("invitationLinkUrl", s.invitationLinkUrl);
        f("imageUrl", s.imageUrl);
    }
};

struct LoginResponseNews {
    std::vector<std::string> ids;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("ids", s.ids); }
};

struct LoginResponseEnvLocation {
    std::string tier, country;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("tier", s.tier);
        f("country", s.country);
    }
};

struct IronSourceOfferwallParam {
    std::string key, value;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("key", s.key);
        f("value", s.value);
    }
};

struct IronSourceParams {
    std::string userId;
    // A list of pairs, so order and repeated keys survive until MobileEnvironmentApi turns it into
    // a map, where the first value of a key wins.
    std::vector<IronSourceOfferwallParam> offerwallCustomParams;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("userId", s.userId);
        f("offerwallCustomParams", s.offerwallCustomParams);
    }
};

// The optional parts are tested one by one in MobileEnvironmentApi. Of these, IsCorrect demands
// links and methods; the others may be missing and leave the matching environment fields at their
// defaults.
struct LoginResponseEnv {
    std::optional<LoginResponseLinks> links;
    std::optional<InvitationData> invitation;
    std::optional<LoginResponseNews> news;
    std::optional<LoginResponseEnvLocation> location;
    std::optional<IronSourceParams> ironSource;
    bool fbLogPurchase = false;
    bool skipAnalytics = false;
    bool clearBundleCache = false;
    bool disableGyro = false;
    std::string externalResourcesBaseUrl;
    // Missing and empty differ: IsCorrect rejects a reply without the list, while an empty list
    // passes and leaves every web method a dummy.
    std::optional<std::vector<std::string>> methods;  ///< the enabled web-method names

    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("links", s.links);
        f("invitation", s.invitation);
        f("news", s.news);
        f("location", s.location);
        f("ironSource", s.ironSource);
        f("fbLogPurchase", s.fbLogPurchase);
        f("skipAnalytics", s.skipAnalytics);
        f("clearBundleCache", s.clearBundleCache);
        f("disableGyro", s.disableGyro);
        f("externalResourcesBaseUrl", s.externalResourcesBaseUrl);
        f("methods", s.methods);
    }
};

/// The log-in reply. Holds the game-server log-in token: never logged.
struct LoginResponse {
    std::optional<UserResponse> user;
    std::optional<LoginResponseEnv> env;
    std::string call;  ///< base address of every other web method
    // The fallback store address for NeedUpdate, read when env.links.appDownload is absent.
    std::string appDownloadUrl;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("user", s.user);
        f("env", s.env);
        f("call", s.call);
        f("appDownloadUrl", s.appDownloadUrl);
    }
};

}  // namespace Varko::Services
