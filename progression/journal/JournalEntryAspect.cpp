/*
 * Reads a journal entry from its item: plain numbers directly, the stolen amount through a cache
 * that each update drops. The timestamp name is built once, at creation.
 */
#include "progression/journal/JournalEntryAspect.h"

#include "server/items/Item.h"

namespace Varko::Journal {

namespace {

/// A unit of "stolen" counted in the type "stolenType", coins when the item names none.
BrisenKovald::Server::ItemUnit ReadStolen(const BrisenKovald::Server::Item& item) {
    return BrisenKovald::Server::ItemUnit::FromPackedType(
        item.GetNum("stolenType", static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins)), item.GetNum("stolen", 0));
}

}  // namespace

JournalEntryAspect::JournalEntryAspect() : stolen(ReadStolen) {}

void JournalEntryAspect::OnCreate() {
    // Item 42 gives "JournalEntryAspect_42". It is set before the base runs, so whatever the base
    // triggers finds the name filled.
    timestampId = "JournalEntryAspect_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

void JournalEntryAspect::OnUpdate() {
    // Dropped before the base update, so a reader called from there does not get the old amount.
    stolen.Invalidate();
    AspectBase::OnUpdate();
}

std::int32_t JournalEntryAspect::LocationId() const { return Item().Num1(); }
std::int32_t JournalEntryAspect::ShotResult() const { return Item().Num2(); }
std::int64_t JournalEntryAspect::Aggressor() const { return Item().Num3(); }
std::int64_t JournalEntryAspect::Time() const { return Item().Num4(); }
std::int64_t JournalEntryAspect::Stolen() { return stolen.Get(Item()).Num(); }

}  // namespace Varko::Journal
