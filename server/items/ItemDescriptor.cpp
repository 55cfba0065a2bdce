/*
 * Turns a descriptor record into a map of named fields that items query by id. The constructor
 * fixes the class and then fills the fields through the same Update that later records use.
 */
#include "server/items/ItemDescriptor.h"

#include "engine/Log.h"

namespace BrisenKovald::Server {

const std::shared_ptr<const ItemDescriptor> ItemDescriptor::EMPTY = std::make_shared<const ItemDescriptor>();
const ItemDescriptorDataHolder ItemDescriptor::EMPTY_HOLDER{};

ItemDescriptor::ItemDescriptor(const Record& desc) : m_itemClass(static_cast<Enums::ItemClass>(desc.item_class())) {
    if (!Enums::IsDefined(m_itemClass)) {
        Engine::Log::ErrorF("[{0}][Constructor] Undefined ItemClass #{1}", "ItemDescriptor", desc.item_class());
    }
    // The class was just taken from this record, so the mismatch branch in Update can't be entered
    // from here.
    Update(desc);
}

void ItemDescriptor::Update(const Record& desc) {
    if (m_itemClass == Enums::ItemClass::none) return;
    // Cleared before the class is compared, so a record of another class removes the old fields
    // too.
    m_fields.clear();
    if (desc.item_class() != static_cast<std::int32_t>(m_itemClass)) {
        Engine::Log::ErrorF("[{0}][{1}] Change of ItemClass. Was \"{2}\" (#{3}), new #{4}", "ItemDescriptor", "Update",
                            Enums::ToString(m_itemClass), static_cast<std::int32_t>(m_itemClass), desc.item_class());
        return;
    }
    for (const auto& chooser : desc.choosers()) {
        ItemDescriptorDataHolder holder;
        holder.HasChoosers = true;
        holder.ChBool.assign(chooser.ch_bool().begin(), chooser.ch_bool().end());
        holder.ChInt.assign(chooser.ch_int().begin(), chooser.ch_int().end());
        holder.ChString.assign(chooser.ch_string().begin(), chooser.ch_string().end());
        holder.ChResource.assign(chooser.ch_resource().begin(), chooser.ch_resource().end());
        // An id that occurs twice keeps its last holder whole; the lists of the two are not
        // merged.
        m_fields.insert_or_assign(chooser.id(), std::move(holder));
    }
    // Runs after the choosers, so a custom field sharing an id with a chooser field replaces it
    // and HasChoosers is false again.
    for (const auto& custom : desc.customs()) {
        ItemDescriptorDataHolder holder;
        holder.Num = custom.num();
        holder.Str = custom.str();
        m_fields.insert_or_assign(custom.id(), std::move(holder));
    }
}

// The reference points into the map, so it must not be kept across an Update, which destroys the
// holders.
const ItemDescriptorDataHolder& ItemDescriptor::GetById(std::string_view id) const {
    const auto it = m_fields.find(id);
    return it == m_fields.end() ? EMPTY_HOLDER : it->second;
}

}  // namespace BrisenKovald::Server
