// The console's tools: the device-id gate, the credentials kept out of the log, the object-tree
// dump and the local test notifications.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/publisher/Kvol.h"
#include "services/push/NotificationsHandler.h"
#include "services/storage/DeviceInfo.h"
#include "tests/cheats/console/ConsoleFixture.h"

namespace VarkoTest {
namespace {

using Varko::Cheats::CheatPopup;
using Varko::Services::DeviceInfo;

// Drives the console's tools by calling them directly. It does not start the gesture, so no key
// opens the console here and the base class's Open() would throw; OpenConsole() takes its place.
class CheatConsoleToolsTest : public ConsoleTest {
protected:
    // The clipboard and the notification publisher are shared by the whole process. They are reset
    // on both sides of a test so that nothing passes from one test to another, whatever the order
    // they run in.
    CheatConsoleToolsTest() {
        Platform::Clipboard::Instance().Reset();
        Platform::Publisher::Kvol::Instance().Reset();
    }
    ~CheatConsoleToolsTest() override {
        Platform::Clipboard::Instance().Reset();
        Platform::Publisher::Kvol::Instance().Reset();
    }
    CheatPopup& OpenConsole() {
        // Asks for the window without key or touch. The first frame lets it appear and the second
        // lets it start, as Open() does after its key press.
        CheatPopup::Popup();
        Frame();
        Frame();
        return *CheatPopup::PopupOrNull();
    }
    // Searches every captured line for the text at any position, so a secret inside a longer
    // message is found as well.
    [[nodiscard]] bool LogCarries(const std::string& text) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(CheatConsoleToolsTest, TheDeviceIdLeavesTheApplicationOnlyInADeveloperBuildWithCheats) {
    struct Case {
        const char* what;
        bool cheats;
        bool developer;
        bool copies;
    };
    // Read once before the cases. It is the value to look for in the clipboard, the one put back
    // after each case and the one that must not be logged.
    const std::string id = DeviceInfo::DeviceId(console.storage);
    // Each of the first two cases lacks one of the two conditions, so both are shown to be needed;
    // only the third meets both.
    for (const Case& c : {Case{"release build", true, false, false}, Case{"no cheats", false, true, false},
                          Case{"developer build with cheats", true, true, true}}) {
        SCOPED_TRACE(c.what);
        AllowCheats(c.cheats);
        console.developerBuild = c.developer;
        Platform::Clipboard::Instance().Reset();
        // The marker differs from the real id, so the clipboard equals the id only if the copy
        // took place.
        Platform::Clipboard::Instance().SetText("custom-device");
        CheatPopup& popup = OpenConsole();
        popup.CopyDeviceId();
        EXPECT_EQ(Platform::Clipboard::Instance().GetText() == id, c.copies);
        // A permitted copy has overwritten the marker, and SetCustomDeviceId() takes the new id
        // from the clipboard, so the marker is put back first.
        Platform::Clipboard::Instance().SetText("custom-device");
        // The count runs on through the cases, so each case is compared with its own starting
        // value.
        const int quits = console.quits;
        popup.SetCustomDeviceId();
        EXPECT_EQ(DeviceInfo::DeviceId(console.storage) == "custom-device", c.copies);
        EXPECT_EQ(console.quits, quits + (c.copies ? 1 : 0));
        // Undoes the change made in the permitted case, so that the stored id matches the expected
        // one again.
        DeviceInfo::SetCustomDeviceId(console.storage, id);
        popup.Close();
        Frames(5);
    }
    // Checked after all the cases, so it covers the permitted copy and change as well as the
    // refused ones.
    EXPECT_FALSE(LogCarries(id));
    EXPECT_FALSE(LogCarries("custom-device"));
}

TEST_F(CheatConsoleToolsTest, TheTokenAndTheRenewedDeviceIdReachNoLogLine) {
    AllowCheats(true);
    OpenConsole();
    Type("token secret-token-77");
    Frames(5);
    // The token reaches the context unchanged, so its absence from the log below is not due to the
    // command having failed.
    EXPECT_EQ(console.tokens, std::vector<std::string>{"secret-token-77"});
    EXPECT_EQ(console.restarts, 1);
    OpenConsole();
    Type("referrer friend-9");
    Frames(5);
    EXPECT_EQ(console.referrers, std::vector<std::string>{"friend-9"});
    EXPECT_EQ(console.quits, 1) << "a new device id takes effect at the next start";
    const std::string renewed = DeviceInfo::DeviceId(console.storage);
    // The new id is recognised by its "-rnd" part, as the rest of it cannot be known beforehand.
    EXPECT_NE(renewed.find("-rnd"), std::string::npos);
    // The stored logon mode must be the device one, so that the next start logs on with the
    // renewed id.
    EXPECT_EQ(console.storage.GetString("LogonHandler.LogonMode", ""), "Device");
    EXPECT_FALSE(LogCarries("secret-token-77"));
    EXPECT_FALSE(LogCarries(renewed));
}

TEST_F(CheatConsoleToolsTest, TheTreeDumpNamesRepeatedObjectsByTheirPosition) {
    CheatPopup& popup = OpenConsole();
    Engine::GameObject* first = Engine::GameObject::Create("Dup");
    // Created directly after the first, so it is the next root and its position is one higher.
    Engine::GameObject::Create("Dup");
    for (const char* name : {"a", "a", "b"}) Engine::GameObject::Create(name)->SetParent(first);
    // Only the first "a" gets a child, which makes the two equal names distinguishable in the
    // result.
    Engine::GameObject::Create("leaf")->SetParent(first->Children()[0]);
    popup.GetObjectsTree();
    const auto tree = nlohmann::ordered_json::parse(Platform::Clipboard::Instance().GetText());
    // The scene already holds other roots, the console among them, so the position is searched for
    // and not assumed. If "Dup" were at 3, the second would be named "Dup_4".
    std::size_t dupIndex = 0;
    const auto roots = Engine::SceneManager::RootObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == first) dupIndex = i;
    }
    const std::string second = "Dup_" + std::to_string(dupIndex + 1);
    ASSERT_TRUE(tree.contains("Dup")) << tree.dump();
    ASSERT_TRUE(tree.contains(second)) << tree.dump();
    // An object without children is written as an empty string, not as an empty object.
    EXPECT_EQ(tree[second], "");
    // The suffix is the position among the siblings: the first "a" keeps its name and the second,
    // at position 1, becomes "a_1". The ordered form keeps the order of the keys, so the order of
    // the children is compared too.
    EXPECT_EQ(tree["Dup"], nlohmann::ordered_json::parse(R"({"a": {"leaf": ""}, "a_1": "", "b": ""})"));
}

TEST_F(CheatConsoleToolsTest, TestNotificationsCountFrom1234InBothForms) {
    CheatPopup& popup = OpenConsole();
    // The Android and iOS calls draw from one counter, so the four identifiers are consecutive.
    // The base fixture resets that counter, which makes 1234 the first in every test.
    popup.SendLocalPush();
    popup.SendLocalPushWithCustomView();
    popup.SendLocalPushIOS();
    popup.SendLocalPushWithCustomViewIOS();
    const auto& pushes = Platform::Publisher::Kvol::Instance().LocalNotifications();
    // The checks below index up to 3, so a missing notification has to end the test here.
    ASSERT_EQ(pushes.size(), 4U);
    std::vector<std::string> ids;
    for (const auto& push : pushes) {
        ids.push_back(push.content.identifier);
        EXPECT_EQ(push.delaySeconds, 7.0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1234", "1235", "1236", "1237"}));
    // The counter holds the next identifier to be used, not the last one given out.
    EXPECT_EQ(CheatPopup::PushIdentifier(), 1238);

    const auto& plain = pushes[0];
    ASSERT_TRUE(plain.android.has_value());
    const std::string channel = plain.android->channelId;
    EXPECT_EQ(plain.content.body, "Notification body. Id: 1234. channelId: " + channel);
    EXPECT_EQ(plain.content.title, "Notification title");
    EXPECT_EQ(std::get<std::string>(plain.content.developerPayload.at("contentId")), "LocalPushFromCheats");
    EXPECT_EQ(plain.android->smallIcon, "ic_notification_stat");
    // Without this flag a channel that matches no configured one would pass unnoticed, because the
    // loop would check nothing.
    bool known = false;
    for (const auto& config : Varko::KVOL::Notifications::NotificationsHandler::NotificationChannels()) {
        if (config.channelId != channel) continue;
        known = true;
        EXPECT_EQ(plain.android->channelName, config.title);
        EXPECT_EQ(plain.android->groupId, config.groupId);
    }
    EXPECT_TRUE(known);
    EXPECT_FALSE(plain.android->groupName.empty());

    const auto& custom = pushes[1];
    ASSERT_TRUE(custom.android.has_value());
    EXPECT_TRUE(custom.android->smallIcon.empty());
    EXPECT_EQ(custom.android->customView, "custom_notification");
    // The custom layout shows its own text, so the body has to be passed to the view as well. A
    // missing key makes at() throw, which also fails the test.
    EXPECT_EQ(custom.android->viewTexts.at("content_text"), custom.content.body);
    EXPECT_EQ(std::get<std::string>(custom.content.developerPayload.at("contentId")), "LocalCustomPushFromCheats");

    ASSERT_TRUE(pushes[2].ios.has_value());
    EXPECT_EQ(pushes[2].content.body,
              "Notification body. Id: 1236. categoryIdentifier: " + pushes[2].ios->categoryIdentifier);
    ASSERT_TRUE(pushes[3].ios.has_value());
    EXPECT_EQ(pushes[3].ios->attachments, std::vector<std::string>{"forrest.jpg"});
    // The iOS custom form carries a content id of its own, different from that of the Android
    // custom form.
    EXPECT_EQ(std::get<std::string>(pushes[3].content.developerPayload.at("contentId")), "content-id");
}

}  // namespace
}  // namespace VarkoTest
