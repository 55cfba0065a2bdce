/*
 * Gathers the fields of one action through chained setters and copies them into a fresh message on
 * request. Absence is tracked separately from value, so a field set to 0 differs from one never
 * set. Conversion leaves the builder unchanged, so it can be adjusted and converted again.
 */
#include "server/items/ActionArgs.h"

#include <utility>

namespace BrisenKovald::Server {

ActionArgs& ActionArgs::WithWho(std::int64_t who) {
    m_who = who;
    return *this;
}

ActionArgs& ActionArgs::WithItemId(std::int32_t itemId) {
    m_itemId = itemId;
    return *this;
}

ActionArgs& ActionArgs::WithDebugTypeId(std::int32_t debugTypeId) {
    m_debugTypeId = debugTypeId;
    return *this;
}

ActionArgs& ActionArgs::WithChoice(Enums::ActionChoice choice) {
    // Kept as a plain number because that is what the message's setter receives.
    m_choice = static_cast<std::int32_t>(choice);
    return *this;
}

ActionArgs& ActionArgs::WithReceiver(std::int32_t recieverId) {
    m_recieverId = recieverId;
    return *this;
}

ActionArgs& ActionArgs::WithArg1(std::int32_t arg1) {
    m_arg1 = arg1;
    return *this;
}

ActionArgs& ActionArgs::WithArg2(std::int32_t arg2) {
    m_arg2 = arg2;
    return *this;
}

ActionArgs& ActionArgs::WithArg3(std::int64_t arg3) {
    m_arg3 = arg3;
    return *this;
}

ActionArgs& ActionArgs::WithFlag(bool flag) {
    m_flag = flag;
    return *this;
}

ActionArgs& ActionArgs::WithName(std::string name) {
    m_name = std::move(name);
    return *this;
}

ActionArgs& ActionArgs::WithArgsList(std::span<const std::int32_t> args) {
    // Replaces an earlier list instead of appending to it; {1, 2} followed by {3} leaves only 3.
    m_argList.emplace(args.begin(), args.end());
    return *this;
}

ActionArgs& ActionArgs::WithArgsList(std::initializer_list<std::int32_t> args) {
    m_argList.emplace(args.begin(), args.end());
    return *this;
}

ActionArgs::Message ActionArgs::ToMessage() const {
    Message message;
    // Tests presence, not value: an explicit 0, like an explicit false below, still reaches its
    // setter.
    if (m_who) message.set_who(*m_who);
    if (m_itemId) message.set_item(*m_itemId);
    if (m_debugTypeId) message.set_debug_value(*m_debugTypeId);
    if (m_choice) message.set_choice(*m_choice);
    if (m_recieverId) message.set_receiver(*m_recieverId);
    if (m_flag) message.set_flag(*m_flag);
    if (m_arg1) message.set_arg1(*m_arg1);
    if (m_arg2) message.set_arg2(*m_arg2);
    if (m_arg3) message.set_arg3(*m_arg3);
    if (m_name && !m_name->empty()) message.set_name(*m_name);
    // A list that was set but is empty adds no elements, just like an absent one.
    if (m_argList) {
        for (std::int32_t value : *m_argList) message.add_args(value);
    }
    return message;
}

}  // namespace BrisenKovald::Server
