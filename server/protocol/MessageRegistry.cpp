/*
 * Builds, once and on first use, a table of the generated protobuf message classes from the files
 * in SchemaFiles, and answers name lookups from it. GetTables walks those files, collects the
 * descriptors with their nested types and files each prototype under its full name. The map's hash
 * and equality both fold names, so a wire name with "$", a dotted name and any ASCII letter case
 * meet in the same entry. Creating a message goes through the same lookup and then asks the
 * prototype for a new instance. The name conversions work on their argument alone and do not touch
 * the table.
 */
#include "server/protocol/MessageRegistry.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cctype>
#include <unordered_map>

#include "common/codes.pb.h"
#include "common/shared.pb.h"
#include "core/client.pb.h"
#include "core/game_analytics_shared.pb.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/action_shared.pb.h"
#include "game/cheats.pb.h"
#include "game/competition_shared.pb.h"
#include "game/config.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "game/minitournament_shared.pb.h"
#include "game/shop.pb.h"
#include "game/social.pb.h"
#include "game/tournament_shared.pb.h"
#if __has_include("core/network.pb.h")
#include "core/network.pb.h"
// Set only when the build has the network schema's header; without it SchemaFiles leaves that file
// out and its classes cannot be found by name.
#define VARKO_HAS_NETWORK_PROTO 1
#endif

namespace BrisenKovald::Protocol {
namespace {

namespace pb = google::protobuf;
namespace core = com::brisenkovald::core::protocol;
namespace game = com::brisenkovald::game::protocol;

// A name as the lookup compares it: ASCII letters lower-cased and "$" read as ".", so a wire name,
// a dotted full name and any letter case of either find the same class without a copy.
char Folded(char c) {
    if (c == '$') return '.';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// This and FoldedEqual both declare is_transparent, which lets the map be searched with a
// string_view without building a std::string for the lookup.
struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        std::size_t hash = 14695981039346656037ull;
        for (const char c : name) {
            // Folding before mixing keeps the hash in step with FoldedEqual: "A$b" and "a.B" both
            // feed "a.b", and would otherwise land in different buckets. The cast stops bytes
            // above 127 from sign-extending where char is signed, and the product wraps as
            // unsigned arithmetic does.
            hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
        }
        return hash;
    }
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        // Folding turns one character into exactly one, so names of different lengths cannot
        // match; the check also keeps b[i] in range below.
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (Folded(a[i]) != Folded(b[i])) {
                return false;
            }
        }
        return true;
    }
};

// Referencing one descriptor per file also makes the linker keep each generated file, whose
// static initialiser registers it in the generated pool.
std::vector<const pb::FileDescriptor*> SchemaFiles() {
    // One symbol per schema file is enough, message or enum, since only its file() is kept. The
    // order here is the file order of AllMessages, and a new schema file needs an entry for its
    // classes to be found.
    return {
#ifdef VARKO_HAS_NETWORK_PROTO
        core::MsgNetwork::PeerPing::descriptor()->file(),
#endif
        core::MsgClient::Login::descriptor()->file(),
        core::MsgItems::Item::descriptor()->file(),
        core::MsgItemsDesc::ClientItemDescriptor::descriptor()->file(),
        core::MsgGameAnalyticsShared::MsgPlatform_descriptor()->file(),
        core::MsgShared::Variant::descriptor()->file(),
        core::MsgCommon::ResultCode_descriptor()->file(),
        game::MsgConfig::SharedConfig::descriptor()->file(),
        game::MsgActionShared::AttackInfo::descriptor()->file(),
        game::MsgCheats::Spawn::descriptor()->file(),
        game::MsgLeaderboardsShared::TopReply::descriptor()->file(),
        game::MsgTournamentShared::TournamentClientStatus::descriptor()->file(),
        game::MsgMiniTournamentShared::Contestants::descriptor()->file(),
        game::MsgCompetitionShared::TopReply::descriptor()->file(),
        game::MsgShop::Shop::descriptor()->file(),
        game::MsgSocial::ResolveSocialIdReply::descriptor()->file(),
    };
}

// Appends a message before its nested types, depth first, so an outer class comes ahead of the
// classes declared inside it.
void AddWithNested(const pb::Descriptor* descriptor, std::vector<const pb::Descriptor*>& out) {
    out.push_back(descriptor);
    for (int i = 0; i < descriptor->nested_type_count(); ++i) {
        AddWithNested(descriptor->nested_type(i), out);
    }
}

struct Tables {
    std::vector<const pb::Descriptor*> all;
    /// By full name, compared folded (see `Folded`).
    std::unordered_map<std::string, const pb::Message*, FoldedHash, FoldedEqual> byName;
};

const Tables& GetTables() {
    // A function-local static is initialised once even when several threads arrive together, and
    // it is const afterwards, so lookups take no lock.
    static const Tables tables = [] {
        Tables t;
        for (const pb::FileDescriptor* file : SchemaFiles()) {
            for (int i = 0; i < file->message_type_count(); ++i) {
                AddWithNested(file->message_type(i), t.all);
            }
        }
        pb::MessageFactory* factory = pb::MessageFactory::generated_factory();
        for (const pb::Descriptor* descriptor : t.all) {
            // The prototypes belong to the generated factory and live as long as the program, so
            // plain pointers suffice. If two full names differed only in letter case, emplace
            // would keep the first.
            t.byName.emplace(descriptor->full_name(), factory->GetPrototype(descriptor));
        }
        return t;
    }();
    return tables;
}

} // namespace

std::string MessageRegistry::ToWireClassName(const pb::Descriptor& descriptor) {
    // Every package ends in its outer class name, so the wire name is the full name of a
    // top-level message with its last "." turned into "$".
    std::string name = descriptor.full_name();
    const auto dot = name.rfind('.');
    // A full name without a dot has no package part and comes back unchanged.
    if (dot != std::string::npos) {
        name[dot] = '$';
    }
    return name;
}

std::string MessageRegistry::ToWireClassName(const pb::Message& message) {
    return ToWireClassName(*message.GetDescriptor());
}

// A purely textual step: letter case is kept, and whether a class of that name exists is not
// checked.
std::string MessageRegistry::FromWireClassName(std::string_view wireName) {
    std::string dotted(wireName);
    for (char& c : dotted) {
        if (c == '$') {
            c = '.';
        }
    }
    return dotted;
}

std::string MessageRegistry::LocalClassName(const pb::Descriptor& descriptor) {
    std::string name = descriptor.full_name();
    bool wordStart = true;
    for (char& c : name) {
        if (wordStart) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // True again after each dot, so "core.protocol.MsgItems" becomes "Core.Protocol.MsgItems";
        // letters inside a segment keep their case.
        wordStart = c == '.';
    }
    return name;
}

const pb::Message* MessageRegistry::FindPrototypeOrNull(std::string_view name) {
    const Tables& tables = GetTables();
    const auto it = tables.byName.find(name);
    return it != tables.byName.end() ? it->second : nullptr;
}

std::unique_ptr<pb::Message> MessageRegistry::CreateMessageOrNull(std::string_view name) {
    const pb::Message* prototype = FindPrototypeOrNull(name);
    // New() gives a heap message that the caller owns, so filling it leaves the shared prototype
    // untouched.
    return prototype != nullptr ? std::unique_ptr<pb::Message>(prototype->New()) : nullptr;
}

const std::vector<const pb::Descriptor*>& MessageRegistry::AllMessages() {
    return GetTables().all;
}

} // namespace BrisenKovald::Protocol
