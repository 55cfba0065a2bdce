/*
 * Answers descriptor questions when there is no item to supply a state. Each method looks up the
 * field by id and, if it has choosers, lets `Chooser` pick a value with a fixed fallback;
 * otherwise number and string fields give their plain value.
 */
#include "server/items/NullItem.h"

#include <utility>

#include "server/items/Chooser.h"

namespace BrisenKovald::Server {

NullItem::NullItem(std::shared_ptr<const ItemDescriptor> descriptor)
    : m_descriptor(descriptor ? std::move(descriptor) : ItemDescriptor::EMPTY) {}

bool NullItem::DescBool(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    // Unlike numbers and strings, a flag has no plain value to fall back on: without choosers it
    // is false.
    return field.HasChoosers && Chooser::ChooseBool(field.ChBool, false);
}

std::int32_t NullItem::DescInt(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers ? Chooser::ChooseNumber(field.ChInt, 0) : field.Num;
}

std::optional<std::string> NullItem::DescStringOrNull(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers ? Chooser::ChooseString(field.ChString, std::nullopt) : field.Str;
}

std::optional<std::string> NullItem::DescStringOrNull(std::string_view id, std::int32_t contextValue) const {
    const auto& field = m_descriptor->GetById(id);
    // The context value matters only to choosers; a plain string is returned whatever it is.
    return field.HasChoosers ? Chooser::ChooseStringWithContextValue(field.ChString, std::nullopt, contextValue)
                             : field.Str;
}

std::optional<std::string> NullItem::DescResourceOrNull(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    // Resources come from choosers alone, so a field with only a plain string gives nothing here.
    if (!field.HasChoosers) return std::nullopt;
    return Chooser::ChooseResource(field.ChResource, std::nullopt);
}

std::optional<std::string> NullItem::DescResourceOrNull(std::string_view id, std::int32_t contextValue) const {
    const auto& field = m_descriptor->GetById(id);
    if (!field.HasChoosers) return std::nullopt;
    return Chooser::ChooseResourceWithContextValue(field.ChResource, std::nullopt, contextValue);
}

}  // namespace BrisenKovald::Server
