/*
 * Answers each question in two steps: ChooseList walks the records to find one value list, then
 * PickValue or PickString takes one element from it by seed. The public methods are thin pairs
 * over these templates, one form taking an item and one without, repeated for flags, numbers,
 * texts and resource names. The single-value methods pass a null default list, so "nothing chosen"
 * reaches the pick step as null and becomes the caller's default there. No state is kept between
 * calls.
 */
#include "server/items/Chooser.h"

#include "server/items/Item.h"

namespace BrisenKovald::Server {
namespace {

// ChooserOp numbers as the server sends them.
constexpr std::int32_t kAbsolute = static_cast<std::int32_t>(Enums::ChooserOp::Absolute);
// Unlike kAbsolute, this operation needs a context value, so it can only match in calls that pass
// one.
constexpr std::int32_t kFromUntil = static_cast<std::int32_t>(Enums::ChooserOp::FromUntil);

// The value list chosen by the first applicable record. `itemState` is the item's state, or none
// for a question without an item, in which case only records of state 0 apply.
template <typename Record, typename List>
const List* ChooseList(std::span<const Record> choosers, std::optional<std::int32_t> itemState,
                       std::optional<std::int32_t> value, const List* defaultList) {
    // Record order is the priority. For an item in state 2 and records of states 1, 0, 2, the
    // first is skipped and the second decides; the third is never looked at, although it names the
    // exact state.
    for (const Record& record : choosers) {
        const std::int32_t state = record.state();
        // State 0 is tested first, so a general record applies with or without an item. An item
        // whose own state is 0 gets the general records only, the same ones as a question without
        // an item.
        if (state != 0 && (!itemState || state != *itemState)) continue;
        // From here the record has been accepted and both paths below return, so the loop never
        // goes on to another record after its predicates were tried.
        const int index = Chooser::ChooseIndex(record.predicates(), value);
        // A predicate without an entry is the server's mistake; answer as if nothing matched.
        if (index < 0 || index >= record.entries_size()) return defaultList;
        // The address of the list inside the record, not a copy; it becomes invalid once the
        // records are destroyed or replaced.
        return &record.entries(index).value();
    }
    // Reached when the span is empty or every record was meant for another state.
    return defaultList;
}

// Differs from PickValue in its optional result, which lets a caller tell "no text" from an empty
// text. The chosen string is copied out, so the result outlives the chooser records.
template <typename List>
std::optional<std::string> PickString(const List* list, std::optional<std::string> defaultValue,
                                      std::optional<std::int32_t> seed) {
    // Covers both a null list, when nothing was chosen, and a chosen list without values. It also
    // keeps a count of zero away from SeedIndex.
    if (list == nullptr || list->empty()) return defaultValue;
    const int index = seed ? Chooser::SeedIndex(*seed, list->size()) : 0;
    return list->Get(index);
}

// Serves flags and numbers, whose lists hold plain values and whose default is a plain value too.
template <typename List, typename Value>
Value PickValue(const List* list, Value defaultValue, std::optional<std::int32_t> seed) {
    if (list == nullptr || list->empty()) return defaultValue;
    // With the values 10, 20, 30 and seed 16807, 16807 % 3 is 1 and the answer is 20; without a
    // seed it is 10.
    const int index = seed ? Chooser::SeedIndex(*seed, list->size()) : 0;
    return list->Get(index);
}

}  // namespace

// The result doubles as an entry index, because entry i belongs to predicate i. It is not checked
// against the entries here; ChooseList does that.
int Chooser::ChooseIndex(const google::protobuf::RepeatedPtrField<Desc::ChooserOp>& predicates,
                         std::optional<std::int32_t> value) {
    for (int i = 0; i < predicates.size(); ++i) {
        const Desc::ChooserOp& op = predicates.Get(i);
        // Matches at once, so predicates placed after an Absolute one are never reached. It works
        // as the "otherwise" case at the end of a list.
        if (op.operation() == kAbsolute) return i;
        // The lower bound is included and the upper is not: with reg1 10 and reg2 20, the values
        // 10 and 19 match and 20 does not. Adjacent ranges can therefore share a bound without
        // overlapping, and a range with reg1 equal to reg2 matches nothing.
        if (op.operation() == kFromUntil && value && op.reg1() <= *value && *value < op.reg2()) return i;
        // Every other operation (ByTarget included) never matches; reg3 is not read.
    }
    return -1;
}

// The same seed and count give the same index every time, so an item keeps its pick as long as the
// chosen list keeps its length and order.
int Chooser::SeedIndex(std::int32_t seed, int count) {
    // The C++ remainder takes the sign of the seed and lies strictly between -count and count.
    const int index = static_cast<int>(seed % count);
    // One addition is enough to bring a negative remainder into range: seed -7 with count 3 leaves
    // -1, which becomes 2.
    return index < 0 ? index + count : index;
}

// Flags

const Chooser::Bools* Chooser::ChooseBools(std::span<const Desc::ChooserBool> choosers, const Item& item,
                                           std::optional<std::int32_t> value, const Bools* defaultList) {
    // The state is read at the time of the call, so an update that changes the item's state can
    // change the list chosen next time.
    return ChooseList(choosers, std::optional<std::int32_t>(item.State()), value, defaultList);
}

const Chooser::Bools* Chooser::ChooseBools(std::span<const Desc::ChooserBool> choosers,
                                           std::optional<std::int32_t> value, const Bools* defaultList) {
    // An absent state is not the same as passing some number: it makes every record with a nonzero
    // state fail the test in ChooseList.
    return ChooseList(choosers, std::optional<std::int32_t>(), value, defaultList);
}

bool Chooser::ChooseBool(std::span<const Desc::ChooserBool> choosers, const Item& item, bool defaultValue,
                         std::int32_t seed) {
    // No context value is given, so range predicates are passed over and only an Absolute one can
    // select the entry.
    return PickValue(ChooseBools(choosers, item, std::nullopt, nullptr), defaultValue, seed);
}

bool Chooser::ChooseBool(std::span<const Desc::ChooserBool> choosers, bool defaultValue) {
    return PickValue(ChooseBools(choosers, std::nullopt, nullptr), defaultValue, std::nullopt);
}

// Numbers

const Chooser::Ints* Chooser::ChooseNumbers(std::span<const Desc::ChooserInt> choosers, const Item& item,
                                            std::optional<std::int32_t> value, const Ints* defaultList) {
    return ChooseList(choosers, std::optional<std::int32_t>(item.State()), value, defaultList);
}

const Chooser::Ints* Chooser::ChooseNumbers(std::span<const Desc::ChooserInt> choosers,
                                            std::optional<std::int32_t> value, const Ints* defaultList) {
    return ChooseList(choosers, std::optional<std::int32_t>(), value, defaultList);
}

std::int32_t Chooser::ChooseNumber(std::span<const Desc::ChooserInt> choosers, const Item& item,
                                   std::int32_t defaultValue, std::int32_t seed) {
    // The seed comes from the caller rather than from the item, which serves only for its state
    // here.
    return PickValue(ChooseNumbers(choosers, item, std::nullopt, nullptr), defaultValue, seed);
}

std::int32_t Chooser::ChooseNumber(std::span<const Desc::ChooserInt> choosers, std::int32_t defaultValue) {
    return PickValue(ChooseNumbers(choosers, std::nullopt, nullptr), defaultValue, std::nullopt);
}

// Texts

const Chooser::Strings* Chooser::ChooseStrings(std::span<const Desc::ChooserString> choosers, const Item& item,
                                               std::optional<std::int32_t> value, const Strings* defaultList) {
    return ChooseList(choosers, std::optional<std::int32_t>(item.State()), value, defaultList);
}

const Chooser::Strings* Chooser::ChooseStrings(std::span<const Desc::ChooserString> choosers,
                                               std::optional<std::int32_t> value, const Strings* defaultList) {
    return ChooseList(choosers, std::optional<std::int32_t>(), value, defaultList);
}

std::optional<std::string> Chooser::ChooseString(std::span<const Desc::ChooserString> choosers, const Item& item,
                                                 std::optional<std::string> defaultValue, std::int32_t seed) {
    // The default is moved into the pick step and comes back unchanged if no text is found.
    return PickString(ChooseStrings(choosers, item, std::nullopt, nullptr), std::move(defaultValue), seed);
}

std::optional<std::string> Chooser::ChooseString(std::span<const Desc::ChooserString> choosers,
                                                 std::optional<std::string> defaultValue) {
    return PickString(ChooseStrings(choosers, std::nullopt, nullptr), std::move(defaultValue), std::nullopt);
}

// The context value decides which entry is used and the seed which text within it. With predicates
// FromUntil 0 to 10 and then Absolute, value 5 selects entry 0 and value 12 entry 1; ChooseString,
// having no value, would select entry 1 in both cases.
std::optional<std::string> Chooser::ChooseStringWithContextValue(std::span<const Desc::ChooserString> choosers,
                                                                 const Item& item,
                                                                 std::optional<std::string> defaultValue,
                                                                 std::int32_t seed, std::int32_t value) {
    return PickString(ChooseStrings(choosers, item, value, nullptr), std::move(defaultValue), seed);
}

std::optional<std::string> Chooser::ChooseStringWithContextValue(std::span<const Desc::ChooserString> choosers,
                                                                 std::optional<std::string> defaultValue,
                                                                 std::int32_t value) {
    // The value still steers the predicates, but with no seed the first text of the chosen entry
    // is returned.
    return PickString(ChooseStrings(choosers, value, nullptr), std::move(defaultValue), std::nullopt);
}

// Resource names

const Chooser::Strings* Chooser::ChooseResources(std::span<const Desc::ChooserResource> choosers,
                                                 const Item& item, std::optional<std::int32_t> value,
                                                 const Strings* defaultList) {
    // Resource choosers are a record type of their own, yet their value lists have the same string
    // type as texts, so both end in PickString.
    return ChooseList(choosers, std::optional<std::int32_t>(item.State()), value, defaultList);
}

const Chooser::Strings* Chooser::ChooseResources(std::span<const Desc::ChooserResource> choosers,
                                                 std::optional<std::int32_t> value, const Strings* defaultList) {
    return ChooseList(choosers, std::optional<std::int32_t>(), value, defaultList);
}

std::optional<std::string> Chooser::ChooseResource(std::span<const Desc::ChooserResource> choosers,
                                                   const Item& item, std::optional<std::string> defaultValue,
                                                   std::int32_t seed) {
    return PickString(ChooseResources(choosers, item, std::nullopt, nullptr), std::move(defaultValue), seed);
}

std::optional<std::string> Chooser::ChooseResource(std::span<const Desc::ChooserResource> choosers,
                                                   std::optional<std::string> defaultValue) {
    return PickString(ChooseResources(choosers, std::nullopt, nullptr), std::move(defaultValue), std::nullopt);
}

std::optional<std::string> Chooser::ChooseResourceWithContextValue(std::span<const Desc::ChooserResource> choosers,
                                                                   const Item& item,
                                                                   std::optional<std::string> defaultValue,
                                                                   std::int32_t seed, std::int32_t value) {
    return PickString(ChooseResources(choosers, item, value, nullptr), std::move(defaultValue), seed);
}

std::optional<std::string> Chooser::ChooseResourceWithContextValue(std::span<const Desc::ChooserResource> choosers,
                                                                   std::optional<std::string> defaultValue,
                                                                   std::int32_t value) {
    return PickString(ChooseResources(choosers, value, nullptr), std::move(defaultValue), std::nullopt);
}

}  // namespace BrisenKovald::Server
