#pragma once
// One feature of the dev server behind the one interface the game server dispatches through: its
// part of the log-in's initial state and its answers to the player's item actions.

namespace com::brisenkovald::core::protocol::MsgItems {
class ApplyAction;
class ItemList;
}  // namespace com::brisenkovald::core::protocol::MsgItems

namespace Varko::DevServer {

/// The game server keeps its features in one ordered list: an action goes to each in turn until
/// one answers it, then every feature may follow what the answer did (the level counts a spin's
/// bet). The reply's game time is the time of the answer. Main thread only.
class DevFeature {
public:
    using ApplyAction = ::com::brisenkovald::core::protocol::MsgItems::ApplyAction;
    using ItemList = ::com::brisenkovald::core::protocol::MsgItems::ItemList;

    virtual ~DevFeature() = default;

    /// Adds the feature's items to the log-in's list; features whose items the game server places
    /// itself add nothing here.
    virtual void AddInitialState(ItemList& list) { (void)list; }
    /// Adds the answer of `action` to `reply` when the action is this feature's; false leaves it to
    /// the next feature.
    virtual bool Answer(const ApplyAction& action, ItemList& reply) = 0;
    /// Called for every feature once the action was answered, with the answer so far.
    virtual void Follow(const ApplyAction& action, ItemList& reply) {
        (void)action;
        (void)reply;
    }
    /// Called at every step of the game server while a player is logged in: what the feature does
    /// by itself at the reply's game time (a scripted opponent's moves); the reply goes out when it
    /// holds anything.
    virtual void Tick(ItemList& reply) { (void)reply; }

protected:
    DevFeature() = default;
    DevFeature(const DevFeature&) = default;
    DevFeature& operator=(const DevFeature&) = default;
};

}  // namespace Varko::DevServer
