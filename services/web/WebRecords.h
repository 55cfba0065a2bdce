/*
 * Describes the JSON bodies exchanged with the web back end as plain structs, each naming its keys
 * in a static `Fields` function. `WriteJson` walks that list to build a request and `ReadJson`
 * walks it to fill a reply, so a member not listed there is neither sent nor read. Larger records
 * hold smaller ones as fields, which gives the nested objects of the JSON. `UserDesc` stands
 * apart: it has no field list and is computed from a profile that was already read.
 */
#pragma once
// The request and reply records of the environment web API, and the records they share.
// Field order is the JSON key order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/web/JsonRecord.h"

namespace Varko::Services {

// An empty field list still satisfies the `JsonRecord` concept, so such a record can go through
// the same templates as the others while no key is read or written. The macro is undefined at the
// end of the header to keep it from the files that include it.
#define VARKO_NO_FIELDS \
    template <typename Self, typename F>  \
    static void Fields(Self&, F&&) {}

/// The request of a method without arguments: passing it sends no payload.
struct NoParameters {
    // Only declared here, because the struct is still incomplete inside its own body.
    static const NoParameters The;
    VARKO_NO_FIELDS
};
// `inline` lets each including source file see this definition while the program holds a single
// object.
inline const NoParameters NoParameters::The{};

/// The reply of methods that answer with a status only.
struct NoReplyBody {
    // Reading a reply into this record looks at no key, so the body cannot tell the caller
    // anything.
    VARKO_NO_FIELDS
};

/// The request of methods without arguments; base of the attribution requests.
struct EmptyRequest {
    VARKO_NO_FIELDS
};

// Social account payloads ------------------------------------------------------------------

/// Base of the social account payloads. Holds account secrets (access token, auth code): the
/// records travel only in request bodies, never in a log line or an address.
struct SocialConnect {
    // Virtual so that deleting a payload through a base pointer also runs the destructor of the
    // derived record and frees its texts.
    virtual ~SocialConnect() = default;
    // `Fields` is static and is chosen by the declared type. Writing through a `SocialConnect&`
    // would use this empty list and send no account data, even when the object is a
    // `FacebookConnect`; pass the concrete type.
    VARKO_NO_FIELDS
};

struct FacebookData {
    std::string appId;
    std::string accessToken;  ///< secret
    // `Self` is deduced as the plain record when reading and as the const record when writing, so
    // one list serves both. Inside `ReadJson` the field is assigned, inside `WriteJson` it is only
    // looked at.
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("appId", s.appId);
        f("accessToken", s.accessToken);
    }
};
// The wrapper adds one level named after the network: {"facebook": {"appId": ..., "accessToken":
// ...}}.
struct FacebookConnect final : SocialConnect {
    FacebookData facebook;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("facebook", s.facebook); }
};

// None of the name parts is optional, so all six keys are written even when a part is empty.
struct PersonNameComponents {
    std::string givenName, middleName, familyName, namePrefix, nameSuffix, nickname;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("givenName", s.givenName);
        f("middleName", s.middleName);
        f("familyName", s.familyName);
        f("namePrefix", s.namePrefix);
        f("nameSuffix", s.nameSuffix);
        f("nickname", s.nickname);
    }
};
struct AppleData {
    std::string userId;
    PersonNameComponents personNameComponents;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("userId", s.userId);
        f("personNameComponents", s.personNameComponents);
    }
};
/// Sign in with Apple as the back end receives it: a user id and a name, no signed credential.
struct AppleConnect final : SocialConnect {
    AppleData apple;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("apple", s.apple); }
};

// The counterpart of `FacebookData`, with its own key names: the secret is sent as `authCode` and
// not as `accessToken`.
struct GoogleGamesData {
    std::string authCode;  ///< secret
    std::string clientId;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("authCode", s.authCode);
        f("clientId", s.clientId);
    }
};
struct GoogleGamesConnect final : SocialConnect {
    GoogleGamesData googleGames;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("googleGames", s.googleGames); }
};

// Profiles ---------------------------------------------------------------------------------

struct UserPeerInfo {
    // An empty optional means that no fitting value was read, while an empty text means that the
    // server sent one. Code that uses the address has to test the optional first.
    std::optional<std::string> host;
    std::optional<std::vector<std::string>> ports;  ///< "tcp:" + port, and other schemes
    // Not optional, unlike the two members above, so a missing token leaves no mark of its
    // absence.
    std::string token;                              ///< secret: the game server's log-in token
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("host", s.host);
        f("ports", s.ports);
        f("token", s.token);
    }
};
// The identity half of a profile. `id` and `created` are plain numbers, so presence can be checked
// for the name, the avatar and the peer information but not for these two.
struct ProfileCore {
    std::int64_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> avatar;
    std::int64_t created = 0;
    // Empty when the reply held no fitting `peerInfo`; its members `host` and `ports` can be
    // absent even when it is there.
    std::optional<UserPeerInfo> peerInfo;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("id", s.id);
        f("name", s.name);
        f("avatar", s.avatar);
        f("created", s.created);
        f("peerInfo", s.peerInfo);
    }
};
// The progress half of a profile. Its flags and numbers start as false and 0, and only the two
// texts can report that they were absent.
struct ProfileGame {
    bool anonymous = false;
    bool premium = false;
    std::int32_t level = 0;
    std::int32_t currentLocationId = 0;
    std::optional<std::string> socialId;
    // Kept as one text; nothing here looks inside it.
    std::optional<std::string> personalInfo;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("anonymous", s.anonymous);
        f("premium", s.premium);
        f("level", s.level);
        f("currentLocationId", s.currentLocationId);
        f("socialId", s.socialId);
        f("personalInfo", s.personalInfo);
    }
};
// Each half can be absent without the other, so test both before use, as the `UserDesc`
// constructor does.
struct UserProfile {
    std::optional<ProfileCore> core;
    std::optional<ProfileGame> game;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("core", s.core);
        f("game", s.game);
    }
};
// The profile sits one level down: {"profile": {"core": {...}, "game": {...}}}. With an empty
// optional, hand a null pointer to `UserDesc` and not the address of its content.
struct UserResponse {
    std::optional<UserProfile> profile;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("profile", s.profile); }
};

/// The client's summary of a profile.
struct UserDesc {
    // These members have no JSON keys: without a `Fields` function the struct is no `JsonRecord`,
    // and `ReadJson` and `WriteJson` do not accept it.
    std::int64_t Id = 0;
    std::string SocialId;
    std::string Name;
    std::string AvatarUrl;
    std::int32_t Level = 0;

    // Has to be spelled out, since declaring the other constructor removes the implicit default
    // one.
    UserDesc() = default;
    /// From a profile; absent texts become empty. Null gives the empty summary.
    explicit UserDesc(const UserProfile* profile);
};

// Copies the two halves separately, so one missing half does not cost the other. A profile with
// core id 7, no name and no game half gives Id 7, an empty Name and SocialId, and Level 0. The
// texts are copied, so the summary stays valid after the profile is gone.
inline UserDesc::UserDesc(const UserProfile* profile) {
    if (!profile) return;
    if (profile->core) {
        Id = profile->core->id;
        Name = profile->core->name.value_or(std::string());
        AvatarUrl = profile->core->avatar.value_or(std::string());
    }
    if (profile->game) {
        SocialId = profile->game->socialId.value_or(std::string());
        Level = profile->game->level;
    }
}

// Method requests --------------------------------------------------------------------------

/// A store receipt (secret: never logged).
struct PaymentReceipt {
    // All eleven values are texts, the price included, so no price is converted or rounded here.
    // None is optional: a value the store did not give is sent as an empty text and its key stays
    // in the body.
    std::string transactionId, store, receipt, receiptTransactionId, productIdentifier, storeSpecificId,
        localizedPrice, isoCurrencyCode, localizedPriceString, localizedTitle, localizedDescription;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("transactionId", s.transactionId);
        f("store", s.store);
        f("receipt", s.receipt);
        f("receiptTransactionId", s.receiptTransactionId);
        f("productIdentifier", s.productIdentifier);
        f("storeSpecificId", s.storeSpecificId);
        f("localizedPrice", s.localizedPrice);
        f("isoCurrencyCode", s.isoCurrencyCode);
        f("localizedPriceString", s.localizedPriceString);
        f("localizedTitle", s.localizedTitle);
        f("localizedDescription", s.localizedDescription);
    }
};

// Holds the concrete payload and not the base, which is what makes the writer pick the full field
// list. The body becomes {"socialConnect": {"facebook": {...}}}; the Apple and Google requests
// share the outer key and differ in the inner one.
struct RemapFacebookRequest {
    FacebookConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("socialConnect", s.socialConnect); }
};
struct RemapAppleRequest {
    AppleConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("socialConnect", s.socialConnect); }
};
struct RemapGoogleGamesRequest {
    GoogleGamesConnect socialConnect;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("socialConnect", s.socialConnect); }
};
// Both members are always written, so a `selected` of 0 is sent as a value and not left out.
struct RemapSelection {
    std::string transactionId;
    std::int32_t selected = 0;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("transactionId", s.transactionId);
        f("selected", s.selected);
    }
};

struct NotificationRegisterDeviceRequest {
    std::string notificationToken;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("notificationToken", s.notificationToken); }
};

// Its own `Fields` hides the empty one of the base. Without it the record would still compile as a
// `JsonRecord`, but `appsflyer` would silently stay out of the body; the same holds for the two
// requests below.
struct RegisterMobileAttributionRequestAF : EmptyRequest {
    std::string appsflyer;  ///< the conversion data as JSON text
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("appsflyer", s.appsflyer); }
};
struct RegisterMobileAttributionRequestQuellon : EmptyRequest {
    std::string deeplink;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("deeplink", s.deeplink); }
};
// Carries both texts of the two requests above in one body, under the same keys.
struct RegisterMobileAttributionRequestCheat : EmptyRequest {
    std::string appsflyer, deeplink;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("appsflyer", s.appsflyer);
        f("deeplink", s.deeplink);
    }
};

struct GMADesignEvent {
    // Preset so that a caller fills in only the event itself. As a plain text it is always
    // written, and changing it would relabel the event.
    std::string eventType = "design";
    std::int32_t clientTs = 0;  ///< whole seconds since 1970-01-01 UTC
    std::string eventId;
    float value = 0;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("eventType", s.eventType);
        f("clientTs", s.clientTs);
        f("eventId", s.eventId);
        f("value", s.value);
    }
};
// Sends several events in one request. The list is not optional, so the key is written for an
// empty list too.
struct GMARegisterDesignEventsRequest {
    std::vector<GMADesignEvent> events;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("events", s.events); }
};
// Shares `eventType` and `clientTs` with the design event but carries a severity and a message in
// place of an id and a value. The presets "design" and "error" tell the two kinds apart in the
// JSON.
struct GMAErrorEvent {
    std::string eventType = "error";
    std::int32_t clientTs = 0;
    // Any text fits this member, so the caller has to keep to the listed words.
    std::string severity;  ///< "debug", "info", "warning", "error" or "critical"
    std::string message;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("eventType", s.eventType);
        f("clientTs", s.clientTs);
        f("severity", s.severity);
        f("message", s.message);
    }
};
struct GMARegisterErrorEventsRequest {
    std::vector<GMAErrorEvent> events;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("events", s.events); }
};

struct BackendUserReportRequest {
    std::string event;
    // Still listed in `Fields`, so the key goes out with an empty text.
    std::string address;  ///< always empty
    std::string details;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("event", s.event);
        f("address", s.address);
        f("details", s.details);
    }
};
struct WebReportRequest {
    std::string message;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("message", s.message); }
};
// Asks for news by id; the items come back as `NewsGetDataResult`.
struct NewsGetDataArgs {
    std::vector<std::string> newsIds;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("newsIds", s.newsIds); }
};

// Method replies ---------------------------------------------------------------------------

struct PaymentTransactionStatus {
    // Texts to compare with `PaymentReceiptResponse::transactionStatus`. That member is a free
    // string, so code that tests for them also needs a branch for any other text.
    static constexpr const char* PAYMENT_SUCCESS = "PAYMENT_SUCCESS";
    static constexpr const char* PAYMENT_REJECT = "PAYMENT_REJECT";
};
struct PaymentReceiptResponse {
    std::string transactionStatus;
    bool skipAnalytics = false;
    // Whole cents keep the amount exact: 499 stands for 4.99 dollars, so divide by 100 before
    // showing or reporting dollars.
    std::int32_t firebaseRevenue = 0;  ///< US cents
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("transactionStatus", s.transactionStatus);
        f("skipAnalytics", s.skipAnalytics);
        f("firebaseRevenue", s.firebaseRevenue);
    }
};
// Can hold several profiles, and each of them may lack its core or its game half.
struct RemapResponse {
    std::string transactionId;
    std::vector<UserProfile> profiles;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("transactionId", s.transactionId);
        f("profiles", s.profiles);
    }
};
struct NewsContent {
    std::string heading, previewImage, bodyImage, previewText, bodyText;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("heading", s.heading);
        f("previewImage", s.previewImage);
        f("bodyImage", s.bodyImage);
        f("previewText", s.previewText);
        f("bodyText", s.bodyText);
    }
};
struct NewsItem {
    // The times stay as the texts the server sent; they are neither parsed nor checked here, so a
    // caller must do that before comparing them with a clock.
    std::string id, startTime, endTime;
    NewsContent content;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("id", s.id);
        f("startTime", s.startTime);
        f("endTime", s.endTime);
        f("content", s.content);
    }
};
// Wraps the list in an object with the single key `news`, since a record is read from named keys
// and not from a bare array.
struct NewsGetDataResult {
    std::vector<NewsItem> news;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("news", s.news); }
};

// Payment catalogue records (no method of this build sends or receives them) ---------------

struct PaymentReceiptHuawei {
    // Separate from `PaymentReceipt` and with none of its keys, so the two cannot stand in for
    // each other.
    std::string purchaseTokenData, dataSignature;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("purchaseTokenData", s.purchaseTokenData);
        f("dataSignature", s.dataSignature);
    }
};
struct PaymentLotContent {
    std::string itemType;
    // Starts at -1, which keeps a sub-type that was never set distinct from a sub-type of 0.
    std::int32_t itemSubType = -1;
    std::int32_t amount = 0;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("itemType", s.itemType);
        f("itemSubType", s.itemSubType);
        f("amount", s.amount);
    }
};
// One product with its contents as a list, so a single lot can grant several items, each with its
// own amount.
struct PaymentLot {
    std::string id, nextId, group;
    std::vector<std::string> tags;
    std::vector<PaymentLotContent> content;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("id", s.id);
        f("nextId", s.nextId);
        f("group", s.group);
        f("tags", s.tags);
        f("content", s.content);
    }
};
// The top of the catalogue: locale and currency are given once, beside the list of lots, and the
// lots have no currency of their own.
struct PaymentsDescription {
    std::string locale, currency;
    std::vector<PaymentLot> products;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("locale", s.locale);
        f("currency", s.currency);
        f("products", s.products);
    }
};

#undef VARKO_NO_FIELDS

}  // namespace Varko::Services
