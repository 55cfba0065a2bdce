#pragma once
// An actor made from callables, for controllers that do not derive from ActorBase.

#include <functional>
#include <memory>
#include <utility>

#include "core/client/ActorBase.h"

namespace Varko::Client {

/// Collects up to three callables over aspects of type `A`. Appending to a hook that already has
/// a callable combines them: all run, in append order. `ToActor` makes an actor holding the
/// callables as they are at that moment; later appends do not change it. A hook without a
/// callable does nothing.
template <typename A>
class ActorBuilder final {
public:
    using Action = std::function<void(A*)>;

    /// The actor `ToActor` makes.
    class Actor final : public ActorBase<A> {
    public:
        Actor(Action create, Action update, Action remove)
            : createAction(std::move(create)), updateAction(std::move(update)), removeAction(std::move(remove)) {}

        using ActorBase<A>::OnCreate;
        using ActorBase<A>::OnUpdate;
        using ActorBase<A>::OnRemove;
        void OnCreate(A* aspect) override {
            if (createAction) createAction(aspect);
        }
        void OnUpdate(A* aspect) override {
            if (updateAction) updateAction(aspect);
        }
        void OnRemove(A* aspect) override {
            if (removeAction) removeAction(aspect);
        }

    private:
        Action createAction;
        Action updateAction;
        Action removeAction;
    };

    ActorBuilder& OnCreate(Action action) { return Append(createAction, std::move(action)); }
    ActorBuilder& OnUpdate(Action action) { return Append(updateAction, std::move(action)); }
    ActorBuilder& OnRemove(Action action) { return Append(removeAction, std::move(action)); }

    [[nodiscard]] std::unique_ptr<Actor> ToActor() const {
        return std::make_unique<Actor>(createAction, updateAction, removeAction);
    }

private:
    ActorBuilder& Append(Action& slot, Action action) {
        if (!action) return *this;
        if (!slot) {
            slot = std::move(action);
        } else {
            slot = [first = std::move(slot), second = std::move(action)](A* aspect) {
                first(aspect);
                second(aspect);
            };
        }
        return *this;
    }

    Action createAction;
    Action removeAction;
    Action updateAction;
};

}  // namespace Varko::Client
