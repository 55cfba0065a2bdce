#pragma once
// The building manager as the player's resources see it.

#include <cstdint>

#include "core/features/IFieldItemManager.h"

namespace Varko::Locations {

class FieldItemManager;

/// The card total of every building, and a change after each building update, for the player
/// data's card count. Made by the game context next to the building manager, which outlives it.
class FieldItemCards final : public Features::IFieldItemManager {
public:
    explicit FieldItemCards(FieldItemManager& manager);
    ~FieldItemCards() override;
    FieldItemCards(const FieldItemCards&) = delete;
    FieldItemCards& operator=(const FieldItemCards&) = delete;

    [[nodiscard]] std::int64_t GetNumberOfAllCards() const override;

private:
    FieldItemManager& manager;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Locations
