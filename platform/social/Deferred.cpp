#include "platform/social/Deferred.h"

#include <memory>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/routines/MainThread.h"

namespace Platform {
namespace {

std::uint64_t g_generation = 1;

}  // namespace

std::uint64_t Deferred::Generation() { return g_generation; }

void Deferred::DropPending() { ++g_generation; }

void Deferred::Run(double delaySeconds, std::function<void()> callback) {
    const std::uint64_t generation = g_generation;
    auto guarded = [generation, callback = std::move(callback)] {
        if (generation == g_generation) callback();
    };
    Engine::Player* player = Engine::Player::Current();
    if (delaySeconds <= 0 || !player) {
        Engine::MainThread::Post(std::move(guarded));
        return;
    }
    const double due = Engine::Time::UnscaledTimeAsDouble() + delaySeconds;
    // The id exists only once `AddStageCallback` has returned, so the lambda reads it through a
    // shared cell.
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    *id = player->AddStageCallback(Engine::FrameStage::EarlyUpdate, [player, id, due, guarded] {
        // A dropped callback also stays registered until it is due; it is then removed and does
        // nothing.
        if (Engine::Time::UnscaledTimeAsDouble() < due) return;
        player->RemoveStageCallback(*id);
        guarded();
    });
}

}  // namespace Platform
