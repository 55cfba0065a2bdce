#pragma once
// Descriptor values of an item type of which the player holds no item.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/items/ItemDescriptor.h"

namespace BrisenKovald::Server {

/// Answers the descriptor questions of `Item` for a type without an item: only chooser records of
/// state 0 apply, and the first value of the chosen list is the answer.
class NullItem final {
public:
    explicit NullItem(std::shared_ptr<const ItemDescriptor> descriptor);

    [[nodiscard]] bool DescBool(std::string_view id) const;
    [[nodiscard]] std::int32_t DescInt(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescStringOrNull(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescStringOrNull(std::string_view id, std::int32_t contextValue) const;
    [[nodiscard]] std::optional<std::string> DescResourceOrNull(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescResourceOrNull(std::string_view id, std::int32_t contextValue) const;

    [[nodiscard]] const ItemDescriptor& Descriptor() const { return *m_descriptor; }

private:
    std::shared_ptr<const ItemDescriptor> m_descriptor;
};

}  // namespace BrisenKovald::Server
