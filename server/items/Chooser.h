#pragma once
// Picking a per-item value out of the choosers of an item descriptor.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <google/protobuf/repeated_field.h>

#include "core/itemsdesc.pb.h"

namespace BrisenKovald::Server {

class Item;

namespace Desc = com::brisenkovald::core::protocol::MsgItemsDesc;

/// The picking rules of descriptor choosers (static operations only).
///
/// A chooser record applies to one item state (0: any state) and holds entries guarded by
/// predicates, predicate i guarding entry i. The first record that applies decides alone: its
/// first matching predicate selects an entry, whose value list is the answer; no matching
/// predicate gives the default, and no later record is tried.
///
/// One value is picked from the list by the item's seed. The seed may be negative; the index is
/// the floor modulo of the seed by the list's length, so it always lies inside the list. An empty
/// chosen list gives the caller's default. Without an item only records of state 0 apply and the
/// first value of the list is taken.
///
/// Returned pointers point into the chooser records passed in and live as long as they do.
class Chooser final {
public:
    Chooser() = delete;

    using Ints = google::protobuf::RepeatedField<std::int32_t>;
    using Bools = google::protobuf::RepeatedField<bool>;
    using Strings = google::protobuf::RepeatedPtrField<std::string>;

    /// Index of the first predicate that matches, or -1. `FromUntil` matches only with a context
    /// value inside [reg1, reg2); `Absolute` always matches; every other operation never does.
    [[nodiscard]] static int ChooseIndex(const google::protobuf::RepeatedPtrField<Desc::ChooserOp>& predicates,
                                         std::optional<std::int32_t> value);

    /// Index into a list of `count` values for `seed`: floor modulo, never negative. `count` > 0.
    [[nodiscard]] static int SeedIndex(std::int32_t seed, int count);

    // Flags
    [[nodiscard]] static const Bools* ChooseBools(std::span<const Desc::ChooserBool> choosers, const Item& item,
                                                  std::optional<std::int32_t> value, const Bools* defaultList);
    [[nodiscard]] static const Bools* ChooseBools(std::span<const Desc::ChooserBool> choosers,
                                                  std::optional<std::int32_t> value, const Bools* defaultList);
    [[nodiscard]] static bool ChooseBool(std::span<const Desc::ChooserBool> choosers, const Item& item,
                                         bool defaultValue, std::int32_t seed);
    [[nodiscard]] static bool ChooseBool(std::span<const Desc::ChooserBool> choosers, bool defaultValue);

    // Numbers
    [[nodiscard]] static const Ints* ChooseNumbers(std::span<const Desc::ChooserInt> choosers, const Item& item,
                                                   std::optional<std::int32_t> value, const Ints* defaultList);
    [[nodiscard]] static const Ints* ChooseNumbers(std::span<const Desc::ChooserInt> choosers,
                                                   std::optional<std::int32_t> value, const Ints* defaultList);
    [[nodiscard]] static std::int32_t ChooseNumber(std::span<const Desc::ChooserInt> choosers, const Item& item,
                                                   std::int32_t defaultValue, std::int32_t seed);
    [[nodiscard]] static std::int32_t ChooseNumber(std::span<const Desc::ChooserInt> choosers,
                                                   std::int32_t defaultValue);

    // Texts
    [[nodiscard]] static const Strings* ChooseStrings(std::span<const Desc::ChooserString> choosers,
                                                      const Item& item, std::optional<std::int32_t> value,
                                                      const Strings* defaultList);
    [[nodiscard]] static const Strings* ChooseStrings(std::span<const Desc::ChooserString> choosers,
                                                      std::optional<std::int32_t> value, const Strings* defaultList);
    [[nodiscard]] static std::optional<std::string> ChooseString(std::span<const Desc::ChooserString> choosers,
                                                                 const Item& item,
                                                                 std::optional<std::string> defaultValue,
                                                                 std::int32_t seed);
    [[nodiscard]] static std::optional<std::string> ChooseString(std::span<const Desc::ChooserString> choosers,
                                                                 std::optional<std::string> defaultValue);
    [[nodiscard]] static std::optional<std::string> ChooseStringWithContextValue(
        std::span<const Desc::ChooserString> choosers, const Item& item, std::optional<std::string> defaultValue,
        std::int32_t seed, std::int32_t value);
    [[nodiscard]] static std::optional<std::string> ChooseStringWithContextValue(
        std::span<const Desc::ChooserString> choosers, std::optional<std::string> defaultValue, std::int32_t value);

    // Resource names
    [[nodiscard]] static const Strings* ChooseResources(std::span<const Desc::ChooserResource> choosers,
                                                        const Item& item, std::optional<std::int32_t> value,
                                                        const Strings* defaultList);
    [[nodiscard]] static const Strings* ChooseResources(std::span<const Desc::ChooserResource> choosers,
                                                        std::optional<std::int32_t> value,
                                                        const Strings* defaultList);
    [[nodiscard]] static std::optional<std::string> ChooseResource(std::span<const Desc::ChooserResource> choosers,
                                                                   const Item& item,
                                                                   std::optional<std::string> defaultValue,
                                                                   std::int32_t seed);
    [[nodiscard]] static std::optional<std::string> ChooseResource(std::span<const Desc::ChooserResource> choosers,
                                                                   std::optional<std::string> defaultValue);
    [[nodiscard]] static std::optional<std::string> ChooseResourceWithContextValue(
        std::span<const Desc::ChooserResource> choosers, const Item& item, std::optional<std::string> defaultValue,
        std::int32_t seed, std::int32_t value);
    [[nodiscard]] static std::optional<std::string> ChooseResourceWithContextValue(
        std::span<const Desc::ChooserResource> choosers, std::optional<std::string> defaultValue,
        std::int32_t value);
};

}  // namespace BrisenKovald::Server
