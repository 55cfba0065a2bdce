// Per-frame cost of the user widgets' two systems (format change, repaint) over many subscribed
// widgets of which one or none has its record changed in a frame; the repaints counted per frame
// show that the cost follows the changed widgets. The first pair tags the changed widget as the
// mailbox would, so only the two systems are timed; the last pair runs the directory's channel
// and the mailbox between them too (the mailbox's own per-frame cost over its subscribers comes
// with it).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/views/framework/Mailbox.h"
#include "core/views/framework/Tags.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidget.h"
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"
#include "widgets/users/UserWidgetUpdateSystem.h"

namespace {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
using namespace Varko::Framework;
using Users::UserInfoManager;
using Users::UserWidget;

/// A scene of `count` widgets with a name label, each showing one known user (ids 1..count),
/// subscribed and painted once.
class WidgetScene {
public:
    WidgetScene(int count, bool withMailbox) {
        Engine::Log::SetEcho(false);
        Engine::World::SetDefault(&world);
        world.AddSystem<Users::UserWidgetFormatChangedHandlingSystem>([this] { return users.MyId(); });
        if (withMailbox) {
            world.AddSystem<Mailbox>([this](ChannelId id) -> IChannel* { return id == ChannelId::UserInfoManager ? &users : nullptr; });
        }
        world.AddSystem<Users::UserWidgetUpdateSystem>(Users::UserWidgetUpdateSystem::Sources{
            [this] { return &users; }, [] { return false; }, [] { return nullptr; }});
        for (int id = 1; id <= count; ++id) users.UpdateUserInfo(Info(id, 0));
        for (int id = 1; id <= count; ++id) {
            Engine::GameObject* root = Engine::GameObject::Create("User");
            auto* widget = root->AddComponent<UserWidget>();
            Engine::GameObject* name = Engine::GameObject::Create("Name", root);
            name->AddComponent<Engine::TextLabel>();
            widget->labelName = name->AddComponent<TextFormatEntity>();
            widget->SetFormat(Users::UserFormat::FromUserId(id));
            widgets.push_back(widget);
        }
        Frame();  // subscribe and paint everyone once
        ClearLabelChanges();
    }
    ~WidgetScene() { Engine::World::SetDefault(nullptr); }

    void Frame() { world.Update(Engine::SystemGroup::Simulation, Engine::WorldTime{}); }
    /// The server's update of one user's record (the channel raises its id).
    void Change(int id, int level) { users.UpdateUserInfo(Info(id, level)); }
    /// What the mailbox does for a changed record: its widget is tagged `Invalid`.
    void Invalidate(int id) { widgets[static_cast<std::size_t>(id - 1)]->Invalidate(); }
    /// The text systems' part of a frame: the repainted labels' change tags go.
    void ClearLabelChanges() { world.RemoveComponent<Changed>(labelChanges); }
    [[nodiscard]] std::int64_t Repaints() const {
        std::int64_t total = 0;
        for (const UserWidget* widget : widgets) total += widget->repaints;
        return total;
    }

private:
    static MsgClient::UserInfo Info(int id, int level) {
        MsgClient::UserInfo info;
        info.set_user_id(id);
        info.set_name("Player " + std::to_string(id));
        auto* variant = info.add_additional();
        variant->set_id("level");
        variant->add_num(level);
        return info;
    }

    // The directory outlives the world (whose mailbox listens to it), the world the scene.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    UserInfoManager users{client};
    Engine::World world;
    Engine::EntityQuery& labelChanges = world.CreateEntityQuery(Engine::All<Engine::Ref<TextFormatEntity>, Changed>{});
    Engine::Player player{clock};
    std::vector<UserWidget*> widgets;
};

void Report(benchmark::State& state, const WidgetScene& scene, std::int64_t before) {
    state.counters["repaints/frame"] = static_cast<double>(scene.Repaints() - before) / static_cast<double>(state.iterations());
}

/// One timed frame; the label changes it left are cleared outside the timing.
void Frame(benchmark::State& state, WidgetScene& scene) {
    scene.Frame();
    state.PauseTiming();
    scene.ClearLabelChanges();
    state.ResumeTiming();
}

/// Frames in which no record changes, with or without the directory's channel and the mailbox.
void NoneChanged(benchmark::State& state, bool withMailbox) {
    WidgetScene scene(static_cast<int>(state.range(0)), withMailbox);
    const std::int64_t before = scene.Repaints();
    for (auto _ : state) Frame(state, scene);
    Report(state, scene, before);
}

void BM_UserWidgetSystemsOneChangedPerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WidgetScene scene(count, false);
    const std::int64_t before = scene.Repaints();
    int next = 0;
    for (auto _ : state) {
        scene.Invalidate(1 + next++ % count);
        Frame(state, scene);
    }
    Report(state, scene, before);
}

void BM_UserWidgetSystemsNoneChanged(benchmark::State& state) { NoneChanged(state, false); }

void BM_UserWidgetsWithMailboxOneChangedPerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WidgetScene scene(count, true);
    const std::int64_t before = scene.Repaints();
    int next = 0;
    for (auto _ : state) {
        scene.Change(1 + next % count, next);
        ++next;
        Frame(state, scene);
    }
    Report(state, scene, before);
}

void BM_UserWidgetsWithMailboxNoneChanged(benchmark::State& state) { NoneChanged(state, true); }

}  // namespace

BENCHMARK(BM_UserWidgetSystemsOneChangedPerFrame)->Arg(1000)->Arg(10000);
BENCHMARK(BM_UserWidgetSystemsNoneChanged)->Arg(1000)->Arg(10000);
BENCHMARK(BM_UserWidgetsWithMailboxOneChangedPerFrame)->Arg(1000)->Arg(10000);
BENCHMARK(BM_UserWidgetsWithMailboxNoneChanged)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
