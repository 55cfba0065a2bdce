#pragma once
// The builder of one player action on one item.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/items.pb.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {

/// Collects what one action needs and turns it into an `ApplyAction` message.
///
/// Every field starts absent; each `With…` sets one (again: replaces it) and returns the builder,
/// so calls chain. `ToMessage` copies only the fields that were set, the name only when it is not
/// empty; the rest keep the message's defaults (0, false, empty).
class ActionArgs final {
public:
    using Message = com::brisenkovald::core::protocol::MsgItems::ApplyAction;

    ActionArgs() = default;

    ActionArgs& WithWho(std::int64_t who);
    ActionArgs& WithItemId(std::int32_t itemId);
    ActionArgs& WithDebugTypeId(std::int32_t debugTypeId);
    ActionArgs& WithChoice(Enums::ActionChoice choice);
    ActionArgs& WithReceiver(std::int32_t recieverId);
    ActionArgs& WithArg1(std::int32_t arg1);
    ActionArgs& WithArg2(std::int32_t arg2);
    ActionArgs& WithArg3(std::int64_t arg3);
    ActionArgs& WithFlag(bool flag);
    ActionArgs& WithName(std::string name);
    /// Copies the values: later changes of the caller's sequence do not reach the builder.
    ActionArgs& WithArgsList(std::span<const std::int32_t> args);
    ActionArgs& WithArgsList(std::initializer_list<std::int32_t> args);

    /// A new message with every set field.
    [[nodiscard]] Message ToMessage() const;

private:
    std::optional<std::int64_t> m_who;
    std::optional<std::int32_t> m_itemId;
    std::optional<std::int32_t> m_debugTypeId;
    std::optional<std::int32_t> m_choice;
    std::optional<std::int32_t> m_recieverId;
    std::optional<bool> m_flag;
    std::optional<std::int32_t> m_arg1;
    std::optional<std::int32_t> m_arg2;
    std::optional<std::int64_t> m_arg3;
    std::optional<std::string> m_name;
    std::optional<std::vector<std::int32_t>> m_argList;
};

}  // namespace BrisenKovald::Server
