/*
 * Checks how invitations leave the game: through the native share sheet, a Messenger link or a
 * Facebook app request. Initialize gives the manager the environment that holds the invitation
 * link, and Reset takes it away again. The results are read back from process-wide platform
 * objects that record what they were asked to do, so requests and settings have to be cleared
 * between tests.
 */
#include "services/invites/InviteManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/localization/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/storage/StoredSettings.h"
#include "platform/share/ShareSheet.h"
#include "platform/device/AndroidPackages.h"
#include "platform/social/FacebookSdk.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/logon/LogonHandler.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/MemoryStorage.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using Varko::Framework::InviteManager;

class InviteManagerTest : public VarkoTest::EngineTest {
protected:
    InviteManagerTest() {
        Platform::ShareSheet::Instance().ClearRequests();
        Platform::FacebookSdk::Instance().Reset();
        // Holds reserved characters and a space, so the Messenger test can show that the link is
        // escaped as a whole.
        env->InvitationLinkUrl = "https://play.example/invite?u=42&c=a b";
    }
    // The application id lives in a process-wide object and would otherwise carry over into later
    // tests.
    ~InviteManagerTest() override { Platform::FacebookSdk::Instance().SetAppId(""); }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;
    Varko::Framework::Localization::LocalizationManager localization{
        assets, settings, Varko::Framework::Localization::SystemLanguage::English};
    Varko::Services::MemoryStorage store;
    Varko::GoogleGames::GoogleGamesManager games{store, {"web-client-id", {}}};
    Varko::Services::LogonHandler logon{store, games};
    std::shared_ptr<Varko::Services::MobileEnvironmentApi> env =
        std::make_shared<Varko::Services::MobileEnvironmentApi>("game.example", 7000);
    // Declared last because it is built from localization and logon. The environment is not passed
    // here, so a test that needs the link has to call Initialize first.
    InviteManager invites{localization, logon};
};

TEST_F(InviteManagerTest, NativeShareEndsTheTextWithTheInvitationLink) {
    invites.Initialize(env);
    invites.NativeShare();
    const auto& requests = Platform::ShareSheet::Instance().Requests();
    ASSERT_EQ(requests.size(), 1u);
    // No string table is loaded here, so the localised parts are empty.
    EXPECT_EQ(requests[0].text, localization.GetText("ui.invite.text") + env->InvitationLinkUrl);
    EXPECT_TRUE(requests[0].files.empty());

    invites.Reset();
    // Sharing still works after Reset; the text just ends without a link.
    invites.NativeShare();
    EXPECT_EQ(Platform::ShareSheet::Instance().Requests().back().text, localization.GetText("ui.invite.text"));
}

TEST_F(InviteManagerTest, MessengerShareEscapesTheLinkAndTheApplicationId) {
    Platform::FacebookSdk::Instance().SetAppId("12&34");
    invites.Initialize(env);
    invites.ShareToMessenger();
    ASSERT_FALSE(Engine::Application::OpenedURLs().empty());
    // The link and the id are escaped separately: the space becomes %20 and "12&34" becomes
    // "12%2634". A bare & inside either value would start a new query parameter, so the sole one
    // left is the separator before app_id.
    EXPECT_EQ(Engine::Application::OpenedURLs().back(),
              "fb-messenger://share/?link=https%3A%2F%2Fplay.example%2Finvite%3Fu%3D42%26c%3Da%20b&app_id=12%2634");
}

// Without replacements the manager asks the platform's stand-ins, as the running client does.
TEST_F(InviteManagerTest, MessengerIsAvailableOnlyWhenItsPackageLaunches) {
    auto& packages = Platform::AndroidPackages::Instance();
    // The fixture does not reset the package list, so this test clears it both before and after
    // use.
    packages.Reset();
    EXPECT_FALSE(invites.IsShareToMessengerAvailable());
    packages.SetInstalled("com.facebook.katana", true);
    // Having a different Facebook package installed is not enough; the answer changes with
    // com.facebook.orca.
    EXPECT_FALSE(invites.IsShareToMessengerAvailable());
    packages.SetInstalled("com.facebook.orca", true);
    EXPECT_TRUE(invites.IsShareToMessengerAvailable());
    packages.Reset();
}

TEST_F(InviteManagerTest, AppRequestAsksFriendsWhoDoNotPlayYet) {
    auto& facebook = Platform::FacebookSdk::Instance();
    facebook.Reset();
    invites.FacebookAppRequest();
    ASSERT_EQ(facebook.AppRequests().size(), 1u);
    EXPECT_EQ(facebook.AppRequests()[0].message, "Come play this great game!");
    EXPECT_EQ(facebook.AppRequests()[0].filters, std::vector<std::string>{"app_non_users"});
    // Availability is asked after the request has gone out, and it reads false even so.
    EXPECT_FALSE(invites.IsFacebookAppRequestAvailable());
    facebook.Reset();
}

}  // namespace
