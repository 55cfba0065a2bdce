/*
 * Checks the user directory and the widgets that show its records, from the server message to the
 * label text. Messages are scripted into a fake connection, the client delivers them on its tick,
 * the directory updates its records, and the mailbox and update systems repaint the affected
 * widgets within the same frame. Requests travel the other way: they are queued during a frame and
 * leave through the client later. The order of steps in Frame is therefore part of what the tests
 * rely on, and the repaint counts show that unaffected widgets stay idle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "common/shared.pb.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/views/framework/Mailbox.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/TextLabel.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "tests/core/views/ViewTestFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/assets/EnglishStrings.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"
#include "widgets/users/UserWidgetUpdateSystem.h"

namespace VarkoTest {
namespace {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
using Varko::Framework::TextFormatEntity;
using Varko::Framework::Users::OwnNameMode;
using Varko::Framework::Users::UserFormat;
using Varko::Framework::Users::UserInfo;
using Varko::Framework::Users::UserInfoManager;
using Varko::Framework::Users::UserWidget;

/// The text of item `id` of the label; "-" when it has none.
std::string Item(const Engine::Ref<TextFormatEntity>& label, const std::string& id) {
    // A label that is not set reads like a label without the item. The dash keeps both apart from
    // an item whose text is empty.
    if (label.Get() == nullptr) return "-";
    for (const auto& item : label.Get()->GetFormatItems()) {
        if (item.id == id) return item.ToString();
    }
    return "-";
}

// Sets the id and the name alone. Other fields stay unset unless a test adds them, which is how
// partial updates are made.
std::shared_ptr<MsgClient::UserInfo> Info(std::int64_t id, const std::string& name) {
    auto info = std::make_shared<MsgClient::UserInfo>();
    info->set_user_id(id);
    info->set_name(name);
    return info;
}

// Appends without looking for an existing id, so calling it twice makes two entries for one id.
// With empty lists the entry is still added, but carries no value.
void AddVariant(MsgClient::UserInfo& info, const std::string& id, std::vector<std::int32_t> nums, std::vector<bool> flags = {}) {
    auto* variant = info.add_additional();
    variant->set_id(id);
    for (const auto n : nums) variant->add_num(n);
    for (const bool f : flags) variant->add_flag(f);
}

// Connects a real client and directory to a scripted connection and adds the widget systems to the
// world of the view fixture.
class UsersTest : public ViewTest {
protected:
    UsersTest() {
        // Loads one text, so ui.anonymous reads Anonymous. The key ui.you, used by the name tests,
        // is not loaded and shows up as the key itself.
        Varko::Testing::LoadEnglishStrings(assets, localization, {{"ui.anonymous", "Anonymous"}});

        using namespace Varko::Framework::Users;
        // Passed as a function because the own id is 0 now and changes with the log-in.
        world->AddSystem<UserWidgetFormatChangedHandlingSystem>([this] { return users.MyId(); });
        users.MyIdChanged().Subscribe([this] {  // as the context does; the world may have ended
            auto* formats = world ? world->GetSystemOrNull<UserWidgetFormatChangedHandlingSystem>() : nullptr;
            if (formats != nullptr) formats->OwnIdMayHaveChanged();
        });
        // Maps the directory's channel id to the directory and answers null for other ids. Through
        // it the widgets hear about changed records.
        world->AddSystem<Varko::Framework::Mailbox>([this](Varko::Framework::ChannelId id) -> Varko::Framework::IChannel* {
            return id == Varko::Framework::ChannelId::UserInfoManager ? &users : nullptr;
        });
        // The sources are functions read when needed, so a test can change ownVip after the system
        // was made.
        world->AddSystem<UserWidgetUpdateSystem>(UserWidgetUpdateSystem::Sources{
            [this] { return &users; }, [this] { return ownVip; }, [this] { return &localization; }});

        // The connect command has to be flushed before the script can establish the link, and the
        // frame then delivers that event. Test bodies therefore start connected.
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
    }

    // The scene and the world (whose mailbox listens to the directory) end before the directory.
    ~UsersTest() override {
        // The scene goes before the world, so the widgets are gone by the time the systems end.
        // The directory is a member and outlives both.
        player.reset();
        world.reset();
    }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        // Wall-clock ticks are the UTC ticks plus the local offset, taken from the test's clock
        // and not from the machine.
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }
    /// One frame: the link's events, the scene and the systems, the commands (sent next frame).
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the client and the scene see the same new time. The client
            // ticks before the scene, which is why a message is on screen after one frame;
            // commands queued by the scene are flushed last.
            clock->Advance(1.0 / 30.0);
            client.Tick();
            player->RunFrame();
            client.FlushCommandBuffer();
        }
    }
    void Receive(std::shared_ptr<google::protobuf::Message> message) {
        // Stamped with the time before the frame advances the clock. The frame that follows
        // delivers the message and repaints.
        script->Receive(std::move(message), Now());
        Frame();
    }
    void LogIn(std::int64_t id) {
        auto reply = std::make_shared<MsgClient::LoginReply>();
        reply->set_id(id);
        Receive(reply);
    }
    /// The ids of the `RequestUserInfo` messages that left so far (after two more frames: the
    /// commands queued now are handed over, then sent).
    std::vector<std::int64_t> Requests() {
        // Without these frames a request queued just now would not be in the sent list yet.
        Frame(2);
        std::vector<std::int64_t> ids;
        // The sent list is not emptied, so the result covers the whole test so far: a second
        // request for id 5 would read 5, 5.
        for (const auto& message : script->sent) {
            if (const auto* request = dynamic_cast<const MsgClient::RequestUserInfo*>(message.get())) {
                // Checked here so that every request seen by any test is covered.
                EXPECT_EQ(request->flags(), 0);
                ids.push_back(request->whom());
            }
        }
        return ids;
    }
    [[nodiscard]] bool Logged(std::string_view text) const {
        // Compares whole messages, so a text that is merely part of a longer entry does not count.
        return std::any_of(log.entries.begin(), log.entries.end(), [text](const auto& e) { return e.message == text; });
    }

    /// A widget with name, level and user-id labels and a VIP sign.
    UserWidget& MakeWidget(const char* name = "User") {
        Engine::GameObject* root = Engine::GameObject::Create(name);
        auto* widget = root->AddComponent<UserWidget>();
        // Each label gets its own child object, with the text label added before the formatter
        // that works with it.
        const auto label = [root](const char* child) {
            Engine::GameObject* object = Engine::GameObject::Create(child, root);
            object->AddComponent<Engine::TextLabel>();
            return object->AddComponent<TextFormatEntity>();
        };
        widget->labelName = label("Name");
        widget->labelLevel = label("Level");
        widget->labelUserId = label("UserId");
        widget->vipSign = Engine::GameObject::Create("Vip", root);
        return *widget;
    }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;
    // Built from assets and settings, which therefore have to be declared above it.
    Varko::Framework::Localization::LocalizationManager localization{
        assets, settings, Varko::Framework::Localization::SystemLanguage::English};
    // Shared by the fixture and the fake connection, so the test can feed in messages and read
    // what was sent after the connection has moved into the client.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    // Declared after the client it refers to and so destroyed before it.
    UserInfoManager users{client};
    // The own VIP state as the update system reads it, separate from the premium flag in a user's
    // record.
    bool ownVip = false;
};

TEST_F(UsersTest, GetUserInfoFollowsItsFourRules) {
    // Id 0 stands for no user: the caller gets an empty record that is not stored, so the count
    // stays at 0 and nothing is requested.
    const auto zero = users.GetUserInfo(0);
    EXPECT_EQ(zero->Id(), 0);
    EXPECT_NE(users.GetUserInfo(0), zero);  // fresh at every call
    EXPECT_EQ(users.Count(), 0u);

    const auto first = users.GetUserInfo(5);
    EXPECT_EQ(first->Id(), 5);
    EXPECT_FALSE(first->Available());
    // The second call returns the stored record. The request list below holds a single 5, so
    // asking again sends nothing.
    EXPECT_EQ(users.GetUserInfo(5), first);
    EXPECT_EQ(Requests(), (std::vector<std::int64_t>{5}));
    EXPECT_TRUE(Logged("[UserInfoManager] requesting #5"));

    EXPECT_EQ(users.MyId(), 0);
    LogIn(0);  // refused: ignored
    EXPECT_EQ(users.MyId(), 0);
    LogIn(7);
    EXPECT_EQ(users.MyId(), 7);
    EXPECT_EQ(users.MyInfo()->Id(), 7);
    EXPECT_TRUE(users.MyInfo()->IsMe());
    // Logging in makes the own record the one stored under its id, so both ways of asking yield
    // the same object and one request for 7 is sent.
    EXPECT_EQ(users.GetUserInfo(7), users.MyInfo());
    EXPECT_EQ(Requests(), (std::vector<std::int64_t>{5, 7}));  // the own record, once
}

TEST_F(UsersTest, AnUpdateFillsTheRecordAndKeepsWhatItDoesNotCarry) {
    const auto record = users.GetUserInfo(5);
    std::vector<std::int64_t> changed;
    // Collects the key of each change signal. A message with many fields must give one signal, so
    // the list ends up as a single 5.
    users.changed().Subscribe([&](std::int64_t key) { changed.push_back(key); });

    auto info = Info(5, "Ann Lee");
    info->set_avatar("http://a/5.png");
    info->set_create_time(123);
    info->set_referrer_user(9);
    AddVariant(*info, "level", {12});
    AddVariant(*info, "anonymous", {}, {false});
    AddVariant(*info, "premium", {}, {true});
    AddVariant(*info, "currentLocationId", {3});
    AddVariant(*info, "level", {14});  // a later entry wins
    // An id that the record does not know is skipped and must not disturb the entries around it.
    AddVariant(*info, "unknown", {99});
    Receive(info);
    EXPECT_TRUE(Logged("[UserInfoManager] updating #5"));
    EXPECT_TRUE(record->Available());
    EXPECT_EQ(record->Name(), "Ann Lee");
    EXPECT_EQ(record->Avatar(), "http://a/5.png");
    EXPECT_EQ(record->JoinTime(), 123);
    EXPECT_EQ(record->ReferrerUser(), 9);
    EXPECT_EQ(record->Level(), 14);
    EXPECT_TRUE(record->Premium());
    EXPECT_EQ(record->CurrentLocationId(), 3);
    EXPECT_EQ(changed, (std::vector<std::int64_t>{5}));

    // No "level" and an empty premium list: the level stays, the flag reads false.
    auto second = Info(5, "Ann");
    // The entry is present but has no flag, so index 0 is out of range and reads false. That
    // differs from an absent entry, which leaves the old value alone.
    AddVariant(*second, "premium", {}, {});
    Receive(second);
    EXPECT_EQ(record->Level(), 14);
    EXPECT_FALSE(record->Premium());
    EXPECT_EQ(record->Name(), "Ann");

    // A reply nobody asked for is kept.
    Receive(Info(8, "Bo"));
    // Records 5 and 8. The later GetUserInfo(8) finds the stored record, so no request for 8 is
    // sent.
    EXPECT_EQ(users.Count(), 2u);
    EXPECT_EQ(users.GetUserInfo(8)->Name(), "Bo");
    EXPECT_EQ(Requests(), (std::vector<std::int64_t>{5}));
}

TEST_F(UsersTest, VariantReadsAreBoundsChecked) {
    com::brisenkovald::core::protocol::MsgShared::Variant variant;
    variant.add_num(4);
    variant.add_flag(true);
    variant.add_str("x");
    EXPECT_EQ(UserInfo::GetVariantInt(variant, 0), 4);
    EXPECT_TRUE(UserInfo::GetVariantBool(variant, 0));
    EXPECT_EQ(UserInfo::GetVariantString(variant, 0), "x");
    // With one element per list, index 0 is the valid one. The loop tries below the range, one
    // past the end and far beyond it; each read must give 0, false or an empty string.
    for (const int index : {-1, 1, 1000}) {
        EXPECT_EQ(UserInfo::GetVariantInt(variant, index), 0);
        EXPECT_FALSE(UserInfo::GetVariantBool(variant, index));
        EXPECT_EQ(UserInfo::GetVariantString(variant, index), "");
    }
}

TEST_F(UsersTest, OneShotHandlersRunOnceAndOneAddedMeanwhileIsDropped) {
    const auto record = users.GetUserInfo(5);
    int first = 0;
    int late = 0;
    int every = 0;
    record->changed.Subscribe([&](UserInfo&) { ++every; });
    record->changedOneShot.Subscribe([&](UserInfo& info) {
        ++first;
        // Subscribes while the one-shot event is being run. The list is cleared after that run, so
        // this handler is lost and the second message leaves late at 0.
        info.changedOneShot.Subscribe([&](UserInfo&) { ++late; });
    });
    Receive(Info(5, "A"));
    Receive(Info(5, "B"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(every, 2);
}

TEST_F(UsersTest, AWidgetRepaintsOnlyInTheFrameItsUserChanged) {
    UserWidget& widget = MakeWidget();
    // Setting the format only marks the widget; the repaint comes with the next frame.
    widget.SetFormat(UserFormat::FromUserId(5));
    Frame();
    EXPECT_EQ(widget.repaints, 1);  // the format change
    EXPECT_EQ(Item(widget.labelName, "name"), "Anonymous");
    EXPECT_EQ(Item(widget.labelUserId, "userId"), "5");
    EXPECT_EQ(Requests(), (std::vector<std::int64_t>{5}));  // asked once by the repaint
    // The baseline is 1. Idle frames and a message about user 6 must leave it there, while a
    // message about user 5 adds one repaint however many fields it carries.
    const std::int64_t after = widget.repaints;
    Frame(3);
    EXPECT_EQ(widget.repaints, after);

    Receive(Info(6, "Other"));
    Frame(2);
    EXPECT_EQ(widget.repaints, after);

    auto info = Info(5, "Ann Lee");
    AddVariant(*info, "level", {12});
    AddVariant(*info, "premium", {}, {true});
    Receive(info);
    EXPECT_EQ(widget.repaints, after + 1);
    EXPECT_EQ(Item(widget.labelName, "name"), "Ann Lee");
    EXPECT_EQ(Item(widget.labelLevel, "level"), "12");
    EXPECT_TRUE(widget.vipSign.Get()->ActiveSelf());
    Frame(3);
    EXPECT_EQ(widget.repaints, after + 1);

    // Disabled, it keeps the mark and repaints once it is enabled again.
    widget.GetGameObject().SetActive(false);
    // The record changes while the widget is off, so the count must not move until it is enabled
    // and a frame has run.
    Receive(Info(5, "Ann"));
    EXPECT_EQ(widget.repaints, after + 1);
    widget.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(widget.repaints, after + 2);
    EXPECT_EQ(Item(widget.labelName, "name"), "Ann");

    // A short name shows the first word.
    widget.displayShortName = true;
    Receive(Info(5, "Ann Lee"));
    EXPECT_EQ(Item(widget.labelName, "name"), "Ann");
}

TEST_F(UsersTest, AUserWidgetOfIdZeroShowsAnEmptyRecord) {
    UserWidget& widget = MakeWidget();
    // Switched on by hand, so the repaint has to turn it off; a sign that was merely left alone
    // would fail the check below.
    widget.vipSign.Get()->SetActive(true);
    widget.SetFormat(UserFormat::FromUserId(0));
    Frame();
    EXPECT_EQ(Item(widget.labelName, "name"), "Anonymous");
    EXPECT_EQ(Item(widget.labelLevel, "level"), "0");
    EXPECT_FALSE(widget.vipSign.Get()->ActiveSelf());
    EXPECT_TRUE(Requests().empty());
}

TEST_F(UsersTest, TheOwnNameIsOverriddenByTheWidgetsMode) {
    LogIn(7);
    UserWidget& own = MakeWidget("Own");
    own.defaultMyName = "ui.you";
    // OverrideDefault replaces the own name while it is still empty, so ui.you shows until Me
    // Myself arrives. OverrideAll replaces it even then, as the end of the test shows.
    own.ownNameMode = OwnNameMode::OverrideDefault;
    own.SetFormat(UserFormat::Me());
    UserWidget& other = MakeWidget("Other");
    other.defaultMyName = "ui.you";
    // This widget shows user 5, not the own user, so the own-name mode must have no effect and the
    // anonymous text stays.
    other.ownNameMode = OwnNameMode::OverrideAll;
    other.SetFormat(UserFormat::FromUserId(5));
    Frame();
    EXPECT_EQ(Item(own.labelName, "name"), "ui.you");  // the own name is still empty
    EXPECT_EQ(Item(other.labelName, "name"), "Anonymous");

    // The message carries no premium flag, so the sign can only come from this source.
    ownVip = true;
    Receive(Info(7, "Me Myself"));
    EXPECT_EQ(Item(own.labelName, "name"), "Me Myself");
    EXPECT_TRUE(own.vipSign.Get()->ActiveSelf());  // the own sign follows the VIP mode
    own.ownNameMode = OwnNameMode::OverrideAll;
    // The mode is a plain field. Without the invalidation the widget would keep the text from its
    // last repaint.
    own.Invalidate();
    Frame();
    EXPECT_EQ(Item(own.labelName, "name"), "ui.you");
}

// A widget of the own record made before the log-in reply subscribed to key 0; the reply marks
// it changed again, so the own record's arrival repaints it.
TEST_F(UsersTest, AnOwnWidgetMadeBeforeTheLogInFollowsTheOwnRecord) {
    UserWidget& own = MakeWidget("Own");
    own.SetFormat(UserFormat::Me());
    Frame();
    EXPECT_EQ(own.repaints, 1);
    LogIn(7);
    Frame();
    // Taken after the repaint that the log-in causes, so the next step measures the arrival of the
    // own record alone.
    const std::int64_t after = own.repaints;
    Receive(Info(7, "Me"));
    EXPECT_EQ(own.repaints, after + 1);
    EXPECT_EQ(Item(own.labelName, "name"), "Me");
    EXPECT_EQ(Item(own.labelUserId, "userId"), "7");
}

TEST_F(UsersTest, ClearForgetsTheRecordsAndTheOwnId) {
    LogIn(7);
    // Holds the record through Clear, so the test can see that the directory has let go of it.
    const auto old = users.MyInfo();
    (void)users.GetUserInfo(5);
    users.Clear();
    EXPECT_EQ(users.Count(), 0u);
    EXPECT_EQ(users.MyId(), 0);
    // Clear puts a new own record in place, so MyInfo still yields an object that counts as the
    // own user, with the id back at 0.
    EXPECT_NE(users.MyInfo(), old);
    EXPECT_TRUE(users.MyInfo()->IsMe());
    // The directory no longer links id 7 to the old record, so the message must not write the name
    // into it.
    Receive(Info(7, "Me"));
    EXPECT_EQ(old->Name(), "");  // the old own record is no longer updated
}

}  // namespace
}  // namespace VarkoTest
