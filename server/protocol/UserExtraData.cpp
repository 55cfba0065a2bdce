/*
 * Copies the recognised variants into the struct's fields. Every list read goes through a
 * bounds-checked helper, so a short or empty list gives a default, not an out-of-range access.
 */
#include "server/protocol/UserExtraData.h"

namespace BrisenKovald::Protocol {

using com::brisenkovald::core::protocol::MsgShared::Variant;

void UserExtraData::Apply(const google::protobuf::RepeatedPtrField<Variant>& additional) {
    for (const Variant& v : additional) {
        // A name that is present with an empty list still writes: `level` without numbers sets the
        // level to 0, while a missing `level` keeps the old value.
        if (v.id() == "anonymous") {
            anonymous = FlagAt(v, 0);
        } else if (v.id() == "level") {
            level = NumAt(v, 0);
        } else if (v.id() == "currentLocationId") {
            currentLocationId = NumAt(v, 0);
        } else if (v.id() == "premium") {
            premium = FlagAt(v, 0);
        }
    }
}

bool UserExtraData::FlagAt(const Variant& v, int k) { return k >= 0 && k < v.flag_size() ? v.flag(k) : false; }
int32_t UserExtraData::NumAt(const Variant& v, int k) { return k >= 0 && k < v.num_size() ? v.num(k) : 0; }
int64_t UserExtraData::BigNumAt(const Variant& v, int k) { return k >= 0 && k < v.bignum_size() ? v.bignum(k) : 0; }
std::string UserExtraData::StrAt(const Variant& v, int k) { return k >= 0 && k < v.str_size() ? v.str(k) : std::string(); }

} // namespace BrisenKovald::Protocol
