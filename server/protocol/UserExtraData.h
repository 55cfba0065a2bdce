#pragma once

// A user's extra data from MsgClient.UserInfo.additional: four names read at position 0 of their
// list, exact names only, a later variant overwriting an earlier one, absent names leaving the
// value as it was.

#include <cstdint>
#include <string>

#include "common/shared.pb.h"

namespace BrisenKovald::Protocol {

struct UserExtraData {
    bool anonymous = false;
    int32_t level = 0;
    int32_t currentLocationId = 0;
    bool premium = false;

    /// Applies every variant of the list in order.
    void Apply(const google::protobuf::RepeatedPtrField<com::brisenkovald::core::protocol::MsgShared::Variant>& additional);

    /// Position k of a variant's list, or false, 0 or "" when k is outside it.
    [[nodiscard]] static bool FlagAt(const com::brisenkovald::core::protocol::MsgShared::Variant& v, int k);
    [[nodiscard]] static int32_t NumAt(const com::brisenkovald::core::protocol::MsgShared::Variant& v, int k);
    [[nodiscard]] static int64_t BigNumAt(const com::brisenkovald::core::protocol::MsgShared::Variant& v, int k);
    [[nodiscard]] static std::string StrAt(const com::brisenkovald::core::protocol::MsgShared::Variant& v, int k);
};

} // namespace BrisenKovald::Protocol
