#include "server/items/Item.h"

#include <utility>

#include "server/items/Chooser.h"

namespace BrisenKovald::Server {

Item::Item(std::int64_t who, Record record, std::shared_ptr<const ItemDescriptor> descriptor)
    : m_seed(SeedOf(record.id())),
      m_buffer(std::move(record)),
      m_descriptor(descriptor ? std::move(descriptor) : ItemDescriptor::EMPTY),
      m_who(who) {}

std::int32_t Item::SeedOf(std::int32_t id) {
    // The product wraps as 32-bit two's complement; unsigned arithmetic makes the wrap defined.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) * 16807u);
    return product % 2147483647;
}

bool Item::Accepts(const Record& record) const {
    return record.id() == m_buffer.id() && record.type() == m_buffer.type();
}

void Item::Update(Record record) { Exchange(record); }

void Item::Exchange(Record& record) {
    if (record.id() != m_buffer.id()) throw ItemUpdateError("Item id can not change");
    if (record.type() != m_buffer.type()) throw ItemUpdateError("Item type can not change");
    m_buffer.Swap(&record);
}

std::int32_t Item::GetNum(std::string_view id, std::int32_t defaultValue) const {
    for (const auto& entry : m_buffer.num()) {
        if (entry.id() == id) return entry.value();
    }
    return defaultValue;
}

std::int64_t Item::GetLong(std::string_view id, std::int64_t defaultValue) const {
    for (const auto& entry : m_buffer.long_()) {
        if (entry.id() == id) return entry.value();
    }
    return defaultValue;
}

bool Item::GetFlag(std::string_view id) const {
    for (const auto& entry : m_buffer.flag()) {
        if (entry.id() == id) return entry.value();
    }
    return false;
}

bool Item::HasFlag(std::string_view id) const {
    for (const auto& entry : m_buffer.flag()) {
        if (entry.id() == id) return true;
    }
    return false;
}

bool Item::DescBool(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers && Chooser::ChooseBool(field.ChBool, *this, false, m_seed);
}

std::int32_t Item::DescInt(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers ? Chooser::ChooseNumber(field.ChInt, *this, 0, m_seed) : field.Num;
}

std::optional<std::string> Item::DescStringOrNull(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers ? Chooser::ChooseString(field.ChString, *this, std::nullopt, m_seed) : field.Str;
}

std::optional<std::string> Item::DescStringOrNull(std::string_view id, std::int32_t contextValue) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers
               ? Chooser::ChooseStringWithContextValue(field.ChString, *this, std::nullopt, m_seed, contextValue)
               : field.Str;
}

std::optional<std::string> Item::DescResourceOrNull(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    // A custom field's text is not a resource name.
    if (!field.HasChoosers) return std::nullopt;
    return Chooser::ChooseResource(field.ChResource, *this, std::nullopt, m_seed);
}

std::optional<std::string> Item::DescResourceOrNull(std::string_view id, std::int32_t contextValue) const {
    const auto& field = m_descriptor->GetById(id);
    if (!field.HasChoosers) return std::nullopt;
    return Chooser::ChooseResourceWithContextValue(field.ChResource, *this, std::nullopt, m_seed, contextValue);
}

}  // namespace BrisenKovald::Server
