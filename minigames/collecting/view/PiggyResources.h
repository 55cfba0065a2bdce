#pragma once
// The emitter of the collect piggy bank's flying contents, with a pool of flying objects.

#include <functional>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/view/FlyingResourceType.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Collecting::View {

class FlyingResource;

/// Flying objects are made on demand from `flyingResourceSample` under the emitter, go back to
/// the pool when their flight ends and are reused (the most recently freed first).
class PiggyResources final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(PiggyResources)
    PiggyResources() = default;
    PiggyResources(const PiggyResources& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] std::size_t PoolSize() const { return flyingResourcePool.size(); }

    /// Starts the contents one after the other, `emissionPeriod` apart, and calls
    /// `allFlyingResourcesStarted` after the last; it plays until every flight has ended. False,
    /// starting nothing, while an emission runs.
    bool StartFlyingResources(const std::vector<BrisenKovald::Server::ItemOrBonus>& content, FlyingResourceType flyingResourceType,
                              std::function<void()> allFlyingResourcesStarted);
    /// One flight (`itemOrBonus` null: the default icon); `callback` runs when it ends. False when
    /// no object could fly.
    bool StartFlyingResource(const BrisenKovald::Server::ItemOrBonus* itemOrBonus, FlyingResourceType flyingResourceType,
                             std::function<void()> callback);

    Engine::Ref<FlyingResource> flyingResourceSample;
    float emissionPeriod = 0.2F;

private:
    Engine::Routine Emission(std::vector<BrisenKovald::Server::ItemOrBonus> content, FlyingResourceType type,
                             std::function<void()> allStarted);

    std::vector<Engine::Ref<FlyingResource>> flyingResourcePool;
    bool isPlaying = false;
};

}  // namespace Varko::Collecting::View
