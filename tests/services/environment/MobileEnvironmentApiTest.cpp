/*
 * Builds login replies as JSON, parses them into a LoginResponse and checks what
 * MobileEnvironmentApi and NeedUpdate make of them. A test starts from the backend's reply,
 * changes or erases the part it is about and constructs the object from the result. IsCorrect
 * tells whether the required parts are present and names the missing one, while the constructor
 * reads out addresses, ports, user data and settings. Web methods named in the reply are bound to
 * the call address; the others stay dummies that answer with null and send nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/environment/NeedUpdate.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using namespace Varko::Services;
using Json = nlohmann::ordered_json;

class MobileEnvironmentApiTest : public VarkoTest::WebTest {
protected:
    // Goes through text, so a test covers the reading of the JSON as well as the use of the parsed
    // fields.
    static LoginResponse Parse(const Json& payload) { return Engine::Json::FromText<LoginResponse>(payload.dump()); }

    // Builds a new payload on each call, so edits made to one reply do not reach the next.
    Json Reply() const { return backend.LoginPayload(backend.Environment()); }
};

TEST_F(MobileEnvironmentApiTest, EnvironmentComesFromTheReply) {
    Json reply = Reply();
    // Just the tcp entries become ports, in their listed order, and blanks around the number are
    // accepted: "tcp: 7002 " gives 7002, while "udp:9000" is left out.
    reply["user"]["profile"]["core"]["peerInfo"] = {{"host", "game.local"},
                                                    {"ports", {"tcp:7001", "udp:9000", "tcp: 7002 "}},
                                                    {"token", "login-token"}};
    reply["user"]["profile"]["core"]["id"] = 42;
    reply["user"]["profile"]["game"]["socialId"] = "s-1";
    reply["user"]["profile"]["game"]["level"] = 9;
    reply["env"]["externalResourcesBaseUrl"] = "http://resources.local";
    reply["env"]["clearBundleCache"] = true;
    reply["env"]["skipAnalytics"] = true;
    reply["env"]["news"]["ids"] = {"n1", "n2"};
    reply["env"]["ironSource"] = {{"userId", "iron"}, {"offerwallCustomParams", {{{"key", "a"}, {"value", "1"}}}}};
    const LoginResponse response = Parse(reply);
    ASSERT_TRUE(MobileEnvironmentApi::IsCorrect(response));
    const MobileEnvironmentApi api(response);
    EXPECT_EQ(api.ServerAddress, "game.local");
    EXPECT_EQ(api.ServerPorts, (std::vector<std::int32_t>{7001, 7002}));
    EXPECT_EQ(api.LoginToken, "login-token");
    EXPECT_EQ(api.ExternalResourcesBaseUrl, "http://resources.local");
    EXPECT_TRUE(api.clearBundleCache);
    EXPECT_FALSE(api.disableGyro);
    EXPECT_TRUE(api.SkipAnalytics);
    // Cuts the last five characters off the call address to get the base of the page links. The 5
    // has to follow if the ending of that address changes length.
    EXPECT_EQ(api.SupportUrl, backend.CallUrl().substr(0, backend.CallUrl().size() - 5) + "/pages/help");
    // Compares just the last nine characters, the length of "community". An address shorter than
    // that would make the subtraction wrap and substr throw.
    EXPECT_EQ(api.CommunityUrl.substr(api.CommunityUrl.size() - 9), "community");
    EXPECT_EQ(api.LocationTier, "tier1");
    EXPECT_EQ(api.UserDesc.Id, 42);
    EXPECT_EQ(api.UserDesc.SocialId, "s-1");
    EXPECT_EQ(api.UserDesc.Level, 9);
    EXPECT_EQ(api.NewsIds, (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(api.IronSourceUserId, "iron");
    EXPECT_EQ(api.IronSourceOfferwallParams.at("a"), "1");
}

TEST_F(MobileEnvironmentApiTest, FormatCheckNamesTheMissingPart) {
    // Pairs an edit of the reply with the dotted path that IsCorrect has to report for it.
    struct Case {
        const char* missing;
        std::function<void(Json&)> strip;
    };
    // The last two cases share one path: an empty port list and a number in place of a list are
    // both reported as missing ports.
    const Case cases[] = {
        {"env", [](Json& r) { r.erase("env"); }},
        {"env.links", [](Json& r) { r["env"].erase("links"); }},
        {"env.methods", [](Json& r) { r["env"].erase("methods"); }},
        {"user", [](Json& r) { r.erase("user"); }},
        {"user.profile", [](Json& r) { r["user"].erase("profile"); }},
        {"user.profile.core.peerInfo", [](Json& r) { r["user"]["profile"]["core"].erase("peerInfo"); }},
        {"user.profile.core.peerInfo.host", [](Json& r) { r["user"]["profile"]["core"]["peerInfo"].erase("host"); }},
        {"user.profile.core.peerInfo.ports",
         [](Json& r) { r["user"]["profile"]["core"]["peerInfo"]["ports"] = Json::array(); }},
        {"user.profile.core.peerInfo.ports", [](Json& r) { r["user"]["profile"]["core"]["peerInfo"]["ports"] = 7; }},
    };
    for (const auto& c : cases) {
        Json reply = Reply();
        c.strip(reply);
        // Declared inside the loop, so a name left over from the previous case cannot satisfy the
        // check.
        std::string missing;
        EXPECT_FALSE(MobileEnvironmentApi::IsCorrect(Parse(reply), &missing)) << c.missing;
        EXPECT_EQ(missing, c.missing);
    }
    // The untouched reply passes, which ties the failures above to the parts taken out.
    EXPECT_TRUE(MobileEnvironmentApi::IsCorrect(Parse(Reply())));
}

TEST_F(MobileEnvironmentApiTest, TcpEntryThatIsNoNumberFailsTheConstruction) {
    // In turn: no digits, a letter after the digits, a number too large for 32 bits, and a sign
    // set apart from its digit.
    for (const char* entry : {"tcp:", "tcp:70a", "tcp:99999999999", "tcp: - 1"}) {
        Json reply = Reply();
        // The valid first entry shows that one bad tcp entry fails the whole construction; it is
        // not skipped in favour of the good one.
        reply["user"]["profile"]["core"]["peerInfo"]["ports"] = {"tcp:7000", entry};
        EXPECT_THROW(MobileEnvironmentApi{Parse(reply)}, std::runtime_error) << entry;
    }
}

TEST_F(MobileEnvironmentApiTest, PortListWithoutTcpEntriesGivesNoPorts) {
    Json reply = Reply();
    reply["user"]["profile"]["core"]["peerInfo"]["ports"] = {"udp:1", "ws:2"};
    const auto response = Parse(reply);
    // The format check asks for a list with entries, not for a usable port. A reply can therefore
    // pass it and still give no ports, and code that connects has to expect an empty list.
    EXPECT_TRUE(MobileEnvironmentApi::IsCorrect(response));
    EXPECT_TRUE(MobileEnvironmentApi(response).ServerPorts.empty());
}

TEST_F(MobileEnvironmentApiTest, DuplicatedOfferwallKeyKeepsTheFirstValue) {
    Json reply = Reply();
    // The parameters arrive as a list of key and value pairs, so a key can occur twice. Here a=1,
    // a=2 and b=3 end up as two parameters, with a keeping 1.
    reply["env"]["ironSource"] = {{"userId", "u"},
                                  {"offerwallCustomParams",
                                   {{{"key", "a"}, {"value", "1"}}, {{"key", "a"}, {"value", "2"}}, {{"key", "b"}, {"value", "3"}}}}};
    const MobileEnvironmentApi api(Parse(reply));
    EXPECT_EQ(api.IronSourceOfferwallParams.size(), 2u);
    EXPECT_EQ(api.IronSourceOfferwallParams.at("a"), "1");
    EXPECT_TRUE(Logged("Offerwall parameter listed twice, first value kept: a"));
}

TEST_F(MobileEnvironmentApiTest, AbsentOptionalPartsLeaveEmptyValues) {
    Json reply = Reply();
    reply["env"].erase("news");
    reply["env"].erase("invitation");
    reply["env"].erase("location");
    reply["user"]["profile"].erase("game");
    // Construction goes through without the erased parts, and their values come out as empty text,
    // empty lists or 0.
    const MobileEnvironmentApi api(Parse(reply));
    EXPECT_TRUE(api.NewsIds.empty());
    EXPECT_TRUE(api.InvitationLinkUrl.empty());
    EXPECT_TRUE(api.LocationTier.empty());
    EXPECT_TRUE(api.IronSourceUserId.empty());
    EXPECT_TRUE(api.IronSourceOfferwallParams.empty());
    EXPECT_EQ(api.UserDesc.SocialId, "");
    EXPECT_EQ(api.UserDesc.Level, 0);
}

TEST_F(MobileEnvironmentApiTest, ListedMethodsBindToTheCallAddressAndTheRestStayDummies) {
    Json reply = Reply();
    // One listed name can bind several methods: remapCreateTransaction covers the Facebook, Apple
    // and Google Games variants, and utilRegisterEvent covers design and error events.
    reply["env"]["methods"] = {"remapCreateTransaction", "utilRegisterEvent", "sharingGetDescription", "fancyNewThing",
                               "utilDeleteAccount", "utilDeleteAccount"};
    const MobileEnvironmentApi api(Parse(reply));
    EXPECT_TRUE(api.RemapFacebookCreateTransaction->IsDefined());
    EXPECT_TRUE(api.RemapAppleCreateTransaction->IsDefined());
    EXPECT_TRUE(api.RemapGoogleGamesCreateTransaction->IsDefined());
    EXPECT_TRUE(api.RegisterDesignEvent->IsDefined());
    EXPECT_TRUE(api.RegisterErrorEvent->IsDefined());
    EXPECT_TRUE(api.UtilDeleteAccount->IsDefined());
    EXPECT_EQ(api.UtilDeleteAccount->Url, backend.CallUrl());
    // Whether a method posts is a property of that method, not of the reply: the event and remap
    // methods do, while the account deletion does not.
    EXPECT_TRUE(api.RegisterDesignEvent->UsePost);
    EXPECT_TRUE(api.RemapAppleCreateTransaction->UsePost);
    EXPECT_FALSE(api.UtilDeleteAccount->UsePost);
    EXPECT_FALSE(api.NewsGetData->IsDefined());
    EXPECT_FALSE(api.HandlePaymentReceipt->IsDefined());
    // One warning in all, so the repeated utilDeleteAccount and the listed sharingGetDescription
    // pass without one.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(Logged("Unknown method: fancyNewThing"));
}

TEST_F(MobileEnvironmentApiTest, UnlistedNewsMethodNeverReachesTheNetwork) {
    Json reply = Reply();
    reply["env"]["methods"] = {"utilDeleteAccount"};
    const MobileEnvironmentApi api(Parse(reply));
    bool called = false;
    // A dummy runs the callback inside Do, which is why the flag can be checked before any frame
    // has passed. Callers must be ready for the null result to arrive before Do returns.
    api.NewsGetData->Do(NewsGetDataArgs{}, [&](const NewsGetDataResult* result) {
        EXPECT_EQ(result, nullptr);
        called = true;
    });
    EXPECT_TRUE(called);
    // Three frames give a request that was started after all the time to show up at the backend.
    Step(1.0 / 30, 3);
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_TRUE(Logged("[WebRequest] [Do] [newsGetData] E_ERROR, msg: Method newsGetData not implemented"));
}

TEST_F(MobileEnvironmentApiTest, FixedServerHasOnePortAndOnlyDummies) {
    // This constructor takes no login reply, so the token is empty, the user id is 0 and the
    // methods checked here are undefined.
    const MobileEnvironmentApi api("10.0.0.5", 7777);
    EXPECT_EQ(api.ServerAddress, "10.0.0.5");
    EXPECT_EQ(api.ServerPorts, std::vector<std::int32_t>{7777});
    EXPECT_TRUE(api.LoginToken.empty());
    EXPECT_EQ(api.UserDesc.Id, 0);
    EXPECT_FALSE(api.UtilDeleteAccount->IsDefined());
    EXPECT_FALSE(api.HandlePaymentReceipt->IsDefined());
}

TEST_F(MobileEnvironmentApiTest, NeedUpdatePrefersTheLinkOverTheTopLevelAddress) {
    Json reply = Reply();
    reply["env"]["links"]["appDownload"] = "store://links";
    reply["appDownloadUrl"] = "store://top";
    EXPECT_EQ(NeedUpdate(Parse(reply)).AppDownloadUrl, "store://links");
    reply["env"]["links"].erase("appDownload");
    EXPECT_EQ(NeedUpdate(Parse(reply)).AppDownloadUrl, "store://top");
    // With env gone altogether the top-level address still has to be found. Such a reply would not
    // pass IsCorrect, so NeedUpdate cannot count on that check.
    reply.erase("env");
    EXPECT_EQ(NeedUpdate(Parse(reply)).AppDownloadUrl, "store://top");
}

}  // namespace
