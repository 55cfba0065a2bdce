#pragma once
// Per item type: its class and the named fields the server describes it with.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/itemsdesc.pb.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {

/// One named descriptor field.
///
/// A chooser field (`HasChoosers`) has `Num` 0, no `Str` and all four chooser lists, each possibly
/// empty; a custom field has `Num` and `Str` and no lists. The empty holder (`EMPTY_HOLDER`) is
/// the answer for an absent field: 0 and nothing in every member.
struct ItemDescriptorDataHolder {
    std::int32_t Num = 0;
    std::optional<std::string> Str;
    bool HasChoosers = false;
    std::vector<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserBool> ChBool;
    std::vector<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserInt> ChInt;
    std::vector<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserString> ChString;
    std::vector<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserResource> ChResource;
};

/// The descriptor of one item type: its class, fixed at creation, and its named fields.
///
/// Made by the server facade when a type is first described and updated in place by later
/// descriptor lists, so items made earlier see the new fields at once. A descriptor of class
/// `none` never holds fields; a later descriptor that changes the class is logged and leaves the
/// type without fields. Main thread only.
class ItemDescriptor final {
public:
    using Record = com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor;

    /// A shared descriptor without class or fields.
    static const std::shared_ptr<const ItemDescriptor> EMPTY;
    /// The answer for an absent field.
    static const ItemDescriptorDataHolder EMPTY_HOLDER;

    /// An empty descriptor of class `none`.
    ItemDescriptor() = default;
    /// Takes the record's class (an undefined class is logged and kept), then its fields.
    explicit ItemDescriptor(const Record& desc);

    /// Replaces every field with the record's: chooser fields first, then custom fields, a later
    /// field replacing an earlier one of the same id. Does nothing for class `none`.
    void Update(const Record& desc);

    [[nodiscard]] Enums::ItemClass Clazz() const { return m_itemClass; }
    /// The field with that id, or `EMPTY_HOLDER`.
    [[nodiscard]] const ItemDescriptorDataHolder& GetById(std::string_view id) const;
    [[nodiscard]] std::size_t FieldCount() const { return m_fields.size(); }

private:
    std::map<std::string, ItemDescriptorDataHolder, std::less<>> m_fields;
    Enums::ItemClass m_itemClass = Enums::ItemClass::none;
};

}  // namespace BrisenKovald::Server
