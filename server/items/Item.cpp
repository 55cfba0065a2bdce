/*
 * Keeps an item's fixed values beside a replaceable record and answers queries from both. Updates
 * pass through Check before anything is exchanged, so a refused record leaves the item as it was.
 * Descriptor queries look a field up by name and, if it has choosers, let Chooser pick with this
 * item's state and seed; otherwise they fall back on the field's plain value, or on none.
 */
#include "server/items/Item.h"

#include <utility>

#include "server/items/Chooser.h"

namespace BrisenKovald::Server {

Item::Item(std::int64_t who, Record record, std::shared_ptr<const ItemDescriptor> descriptor)
    : Item(who, std::make_unique<Record>(std::move(record)), std::move(descriptor)) {}

// The id and type are read while the parameter still owns the record. Members are initialised in
// declaration order, so m_record must stay declared after them, and m_seed after m_id.
Item::Item(std::int64_t who, std::unique_ptr<Record> record, std::shared_ptr<const ItemDescriptor> descriptor)
    : m_id(record ? record->id() : 0),
      m_type(record ? record->type() : 0),
      m_seed(SeedOf(m_id)),
      m_who(who),
      m_record(record ? std::move(record) : std::make_unique<Record>()),
      m_descriptor(descriptor ? std::move(descriptor) : ItemDescriptor::EMPTY) {}

// The record is copied in full, so the two items update independently, while the descriptor stays
// shared between them.
Item::Item(const Item& other)
    : m_id(other.m_id),
      m_type(other.m_type),
      m_seed(other.m_seed),
      m_who(other.m_who),
      m_record(std::make_unique<Record>(*other.m_record)),
      m_descriptor(other.m_descriptor) {}

Item& Item::operator=(const Item& other) {
    if (this != &other) *this = Item(other);
    return *this;
}

Item::~Item() = default;

std::int32_t Item::SeedOf(std::int32_t id) {
    // The product wraps as 32-bit two's complement; unsigned arithmetic makes the wrap defined.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) * 16807u);
    // Only the extreme products are altered: 2147483647 becomes 0 and -2147483648 becomes -1. For
    // id 1 the seed is 16807; for id 127774 the product wraps to -2147469678, which is also the
    // seed.
    return product % 2147483647;
}

bool Item::Accepts(const Record& record) const { return record.id() == m_id && record.type() == m_type; }

// The parameter is the caller's copy or moved value, so the old record swapped into it is freed
// when the call ends.
void Item::Update(Record record) { Exchange(record); }

namespace {

void Check(const Item::Record& record, std::int32_t id, std::int32_t type) {
    if (record.id() != id) throw ItemUpdateError("Item id can not change");
    if (record.type() != type) throw ItemUpdateError("Item type can not change");
}

}  // namespace

void Item::Exchange(Record& record) {
    Check(record, m_id, m_type);
    m_record->Swap(&record);
}

// The pointer must not be null, since Check reads through it. References obtained earlier from
// Buffer() or Name() then belong to the old record, whose lifetime is up to the caller.
void Item::ExchangeOwned(Record*& record) {
    Check(*record, m_id, m_type);
    // Released before the reset, because reset would otherwise delete the old record that has to
    // be handed back.
    Record* const old = m_record.release();
    m_record.reset(record);
    record = old;
}

std::int32_t Item::GetNum(std::string_view id, std::int32_t defaultValue) const {
    for (const auto& entry : m_record->num()) {
        if (entry.id() == id) return entry.value();
    }
    return defaultValue;
}

std::int64_t Item::GetLong(std::string_view id, std::int64_t defaultValue) const {
    for (const auto& entry : m_record->long_()) {
        if (entry.id() == id) return entry.value();
    }
    return defaultValue;
}

bool Item::GetFlag(std::string_view id) const {
    for (const auto& entry : m_record->flag()) {
        if (entry.id() == id) return entry.value();
    }
    return false;
}

// Tells a flag sent as false from one not sent at all; GetFlag answers false to both.
bool Item::HasFlag(std::string_view id) const {
    for (const auto& entry : m_record->flag()) {
        if (entry.id() == id) return true;
    }
    return false;
}

// A custom field gives false whatever its number, as only chooser fields carry flags.
bool Item::DescBool(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers && Chooser::ChooseBool(field.ChBool, *this, false, m_seed);
}

std::int32_t Item::DescInt(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    // An absent field yields the empty holder, which has no choosers and Num 0, so the answer is 0
    // without a separate check.
    return field.HasChoosers ? Chooser::ChooseNumber(field.ChInt, *this, 0, m_seed) : field.Num;
}

std::optional<std::string> Item::DescStringOrNull(std::string_view id) const {
    const auto& field = m_descriptor->GetById(id);
    return field.HasChoosers ? Chooser::ChooseString(field.ChString, *this, std::nullopt, m_seed) : field.Str;
}

// For a custom field the context value has no effect.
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
