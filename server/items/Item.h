#pragma once
// The client's mirror of one server item.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/items.pb.h"
#include "server/items/ItemDescriptor.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {

/// Raised when a record may not replace an item's record (its id or type differs).
class ItemUpdateError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One server item: the last record received for it, the descriptor of its type, its owner and
/// a per-item seed.
///
/// Owned by the facade's item store; the creation event hands the same object to the game. The
/// record changes with every update; id, type, seed, owner and descriptor never change. The
/// descriptor is shared with the store, so a later descriptor list reaches items made earlier.
/// Main thread only.
///
/// The record is held apart from the item, and the fixed values beside it: an update then checks
/// and exchanges a record by its pointer, touching one small object, however large the record
/// (a list of 100,000 updates otherwise spends its time fetching records from memory).
class Item final {
public:
    using Record = com::brisenkovald::core::protocol::MsgItems::Item;

    Item(std::int64_t who, Record record, std::shared_ptr<const ItemDescriptor> descriptor);
    /// Takes the record itself (heap-allocated, not on an arena); null is an empty record.
    Item(std::int64_t who, std::unique_ptr<Record> record, std::shared_ptr<const ItemDescriptor> descriptor);
    Item(const Item& other);
    Item& operator=(const Item& other);
    ~Item();

    /// The seed of an item id: id × 16807 in wrapping 32-bit arithmetic, then the remainder by
    /// 2147483647 with the sign of the product. Ids from 127774 on wrap, and the seed may be
    /// negative; choosers take a floor modulo of it.
    [[nodiscard]] static std::int32_t SeedOf(std::int32_t id);

    /// Replaces the record. Throws `ItemUpdateError` ("Item id can not change", "Item type can
    /// not change") and keeps the old record when the new one has another id or type.
    void Update(Record record);
    /// `Update` by exchange: on success `record` holds the old record, which is then freed with
    /// whatever owns `record` (the received list), not here.
    void Exchange(Record& record);
    /// `Exchange` of the records themselves: `record`, a heap record its owner holds by pointer
    /// (an element of a received list's repeated field), becomes the item's, and the pointer the
    /// old one, freed with that owner. Same checks and errors as `Exchange`.
    void ExchangeOwned(Record*& record);
    /// Whether `record` may replace this item's record.
    [[nodiscard]] bool Accepts(const Record& record) const;

    // Fixed values of the record
    [[nodiscard]] std::int32_t Seed() const { return m_seed; }
    [[nodiscard]] std::int64_t Who() const { return m_who; }
    [[nodiscard]] std::int32_t Id() const { return m_id; }
    [[nodiscard]] Enums::ItemType Type() const { return static_cast<Enums::ItemType>(m_type); }
    [[nodiscard]] std::int32_t State() const { return m_record->state(); }
    [[nodiscard]] bool Bit() const { return m_record->bit(); }
    [[nodiscard]] const std::string& Name() const { return m_record->name(); }
    [[nodiscard]] std::int32_t Num1() const { return m_record->num1(); }
    [[nodiscard]] std::int32_t Num2() const { return m_record->num2(); }
    [[nodiscard]] std::int64_t Num3() const { return m_record->num3(); }
    [[nodiscard]] std::int64_t Num4() const { return m_record->num4(); }
    [[nodiscard]] const google::protobuf::RepeatedField<std::int32_t>& GetNums() const { return m_record->nums(); }
    [[nodiscard]] Enums::ItemClass Clazz() const { return m_descriptor->Clazz(); }
    [[nodiscard]] const Record& Buffer() const { return *m_record; }
    [[nodiscard]] const ItemDescriptor& Descriptor() const { return *m_descriptor; }

    // Named values of the record: the first entry of that id wins
    [[nodiscard]] std::int32_t GetNum(std::string_view id, std::int32_t defaultValue) const;
    [[nodiscard]] std::int64_t GetLong(std::string_view id, std::int64_t defaultValue) const;
    [[nodiscard]] bool GetFlag(std::string_view id) const;
    [[nodiscard]] bool HasFlag(std::string_view id) const;

    // Descriptor values chosen for this item's state and seed
    [[nodiscard]] bool DescBool(std::string_view id) const;
    [[nodiscard]] std::int32_t DescInt(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescStringOrNull(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescStringOrNull(std::string_view id, std::int32_t contextValue) const;
    [[nodiscard]] std::optional<std::string> DescResourceOrNull(std::string_view id) const;
    [[nodiscard]] std::optional<std::string> DescResourceOrNull(std::string_view id, std::int32_t contextValue) const;

private:
    std::int32_t m_id;
    std::int32_t m_type;
    std::int32_t m_seed;
    std::int64_t m_who;
    std::unique_ptr<Record> m_record;  // never null
    std::shared_ptr<const ItemDescriptor> m_descriptor;
};

}  // namespace BrisenKovald::Server
