/*
 * Turns a lot's tag strings into a map of keys to text and reads typed values from it on demand;
 * it also files a shop's lots for lookup. The number readers go through TryParseNumber and fall
 * back to a default, while TryReadContract uses the stricter TryParseInteger and refuses the whole
 * lot on a bad value. The catalogue holds one list of lot pointers, and its maps store positions
 * in that list, so reordering the list or removing from it would break them.
 */
#include "server/protocol/ShopTags.h"

#include <cmath>

#include "engine/Log.h"
#include "server/protocol/ServerNumbers.h"
#include "game/shop.pb.h"

namespace BrisenKovald::Protocol {

ShopTags::ShopTags(const MsgShop::ShopLot& lot) {
    for (const std::string& tag : lot.tag()) {
        auto [key, value] = Split(tag);
        // An existing entry is left alone by emplace. Only the value is moved, so the key is still
        // intact for the warning.
        if (!m_tags.emplace(key, std::move(value)).second) {
            Engine::Log::WarningF("[ShopTags] Lot \"{0}\" repeats tag \"{1}\"; the first value is kept", lot.id(), key);
        }
    }
}

std::pair<std::string, std::string> ShopTags::Split(std::string_view tag) {
    const auto colon = tag.find(':');
    // Only the first colon splits: "a:b:c" gives "a" and "b:c". A tag with a leading colon keeps
    // that colon as part of its key.
    if (colon == std::string_view::npos || colon == 0) {
        return {std::string(tag), std::string()};
    }
    return {std::string(tag.substr(0, colon)), std::string(tag.substr(colon + 1))};
}

std::optional<double> ShopTags::TryParseNumber(std::string_view value) {
    if (value.empty()) {
        return std::nullopt;
    }
    double whole = 0.0;
    double fraction = 0.0;
    double scale = 1.0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : value) {
        if (c == '.') {
            if (seenPoint) {
                return std::nullopt;
            }
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenPoint) {
                // Each digit after the point weighs a tenth of the one before: for "2.75" the
                // scale is 0.1, then 0.01, adding 0.7 and 0.05 to the whole 2.
                scale /= 10.0;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10.0 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Rejects a lone "."; "5." and ".5" both read as numbers.
    if (!seenDigit) {
        return std::nullopt;
    }
    return whole + fraction;
}

std::vector<std::string> ShopTags::SplitList(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto bar = value.find('|', start);
        // Empty elements are kept: "a||b" gives three parts, and an empty value gives one empty
        // part, so the result is never an empty list.
        parts.emplace_back(value.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

bool ShopTags::Has(std::string_view key) const { return m_tags.find(key) != m_tags.end(); }

std::string ShopTags::Get(std::string_view key) const {
    const auto it = m_tags.find(key);
    return it != m_tags.end() ? it->second : std::string();
}

double ShopTags::GetNumber(std::string_view key) const {
    const auto it = m_tags.find(key);
    if (it == m_tags.end()) {
        return 0.0;
    }
    return TryParseNumber(it->second).value_or(0.0);
}

int ShopTags::WholePart(std::string_view key) const {
    // The parser sets no limit on the digits, so the number may lie beyond int; saturating keeps
    // the conversion defined.
    return SaturatingWhole<int>(std::floor(GetNumber(key)));
}

int ShopTags::MainPartLength(int contentCount) const {
    const double number = std::ceil(GetNumber("MainPartLength"));
    // Compared as doubles before the cast, so the cast sees only values from 1 to contentCount -
    // 1. For 5 entries, 2.5 gives 3 and 8 gives 5.
    if (number <= 0.0 || number >= static_cast<double>(contentCount)) {
        return contentCount;
    }
    return static_cast<int>(number);
}

int ShopTags::UseShopFactorCount() const { return WholePart("UseShopFactor"); }

int ShopTags::PrizePercent() const {
    // Looked up directly because GetNumber reads an absent tag as 0, which here must mean 100. A
    // written "0" stays 0.
    const auto it = m_tags.find("PrizePercent");
    if (it == m_tags.end()) {
        return 100;
    }
    const auto number = TryParseNumber(it->second);
    if (!number || *number >= 2147483647.0) {
        return 100;
    }
    return static_cast<int>(std::floor(*number));
}

int ShopTags::MorePercent() const { return WholePart("More"); }
int ShopTags::OffPercent() const { return WholePart("Off"); }

std::optional<int> ShopTags::TryParseInteger(std::string_view value) {
    if (value.empty() || value.size() > 9) {
        return std::nullopt; // nine digits always fit an int
    }
    int number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

bool ShopTags::TryReadContract(ContractLotInfo& info) const {
    // A missing tag comes back from Get as an empty string, which TryParseInteger rejects, so
    // missing and malformed values fail alike.
    const auto days = TryParseInteger(Get("ContractDays"));
    const auto last = TryParseInteger(Get("SpecialContentLast"));
    // Filled separately and moved out only on success, so the caller's info is unchanged when the
    // method returns false.
    ContractLotInfo read;
    bool ok = days.has_value() && last.has_value();
    if (ok) {
        read.contractDays = *days;
        read.specialContentLast = *last;
        if (Has("ContractType")) {
            read.contractTypes = SplitList(Get("ContractType"));
        }
        if (Has("IconId")) {
            read.iconIds = SplitList(Get("IconId"));
        }
        if (Has("Factor")) {
            // One unreadable element rejects the lot. A "Factor" tag with an empty value fails
            // too, since SplitList yields one empty element for it.
            for (const std::string& part : SplitList(Get("Factor"))) {
                const auto factor = TryParseInteger(part);
                if (!factor) {
                    ok = false;
                    break;
                }
                read.factors.push_back(*factor);
            }
        }
    }
    if (!ok) {
        Engine::Log::Warning("[ShopTags] [TryReadContract] Lot tags do not describe a contract lot");
        return false;
    }
    info = std::move(read);
    return true;
}

ShopCatalogIndex ShopCatalogIndex::File(const MsgShop::Shop& shop) {
    ShopCatalogIndex index;
    for (const auto& lot : shop.lot()) {
        // Checked before anything is stored, so a dropped duplicate reaches neither the list nor
        // the group and store maps.
        if (index.byId.find(lot.id()) != index.byId.end()) {
            Engine::Log::WarningF("[ShopCatalogIndex] Duplicate lot id \"{0}\" dropped", lot.id());
            continue;
        }
        const std::size_t position = index.lots.size();
        index.lots.push_back(&lot);
        index.byId.emplace(lot.id(), position);
        index.byGroup[lot.group()].push_back(position);
        if (!lot.store_lot_id().empty()) {
            index.byStoreLotId[lot.store_lot_id()].push_back(position);
        }
    }
    return index;
}

const MsgShop::ShopLot* ShopCatalogIndex::FindOrNull(std::string_view id) const {
    const auto it = byId.find(id);
    return it != byId.end() ? lots[it->second] : nullptr;
}

bool ShopCatalogIndex::IsSoldInGame(const MsgShop::ShopLot& lot) {
    return lot.has_in_game_price() && lot.in_game_price().packed_type() != 0 && lot.in_game_price().num() != 0;
}

} // namespace BrisenKovald::Protocol
