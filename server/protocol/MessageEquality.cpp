/*
 * Compares and hashes protobuf messages of any type through reflection, with no code per message
 * type. MessageEquals and MessageHash walk the fields in descriptor order and hand each value to
 * ElementEquals or ElementHash, which call back into them for nested messages. The two walks must
 * stay in step: whatever counts as equal must also hash the same, so a change to one side needs
 * the matching change on the other.
 */
#include "server/protocol/MessageEquality.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace BrisenKovald::Protocol {
namespace {

namespace pb = google::protobuf;
using FD = pb::FieldDescriptor;

// Serializes the fields the schema does not know, giving equality and hashing one common form to
// work on. The order of those fields affects the bytes.
std::string UnknownBytes(const pb::Message& message) {
    std::string bytes;
    message.GetReflection()->GetUnknownFields(message).SerializeToString(&bytes);
    return bytes;
}

// Compares one value of a field. Both messages must share the descriptor that owns the field,
// since the type of a is used to read b. For a repeated field the index must be within both sizes;
// for a singular field it is ignored.
bool ElementEquals(const pb::Message& a, const pb::Message& b, const FD* field, int index) {
    const pb::Reflection* ra = a.GetReflection();
    const pb::Reflection* rb = b.GetReflection();
    const bool rep = field->is_repeated();
    switch (field->cpp_type()) {
    case FD::CPPTYPE_INT32:
        return rep ? ra->GetRepeatedInt32(a, field, index) == rb->GetRepeatedInt32(b, field, index)
                   : ra->GetInt32(a, field) == rb->GetInt32(b, field);
    case FD::CPPTYPE_INT64:
        return rep ? ra->GetRepeatedInt64(a, field, index) == rb->GetRepeatedInt64(b, field, index)
                   : ra->GetInt64(a, field) == rb->GetInt64(b, field);
    case FD::CPPTYPE_UINT32:
        return rep ? ra->GetRepeatedUInt32(a, field, index) == rb->GetRepeatedUInt32(b, field, index)
                   : ra->GetUInt32(a, field) == rb->GetUInt32(b, field);
    case FD::CPPTYPE_UINT64:
        return rep ? ra->GetRepeatedUInt64(a, field, index) == rb->GetRepeatedUInt64(b, field, index)
                   : ra->GetUInt64(a, field) == rb->GetUInt64(b, field);
    case FD::CPPTYPE_DOUBLE: {
        const double x = rep ? ra->GetRepeatedDouble(a, field, index) : ra->GetDouble(a, field);
        const double y = rep ? rb->GetRepeatedDouble(b, field, index) : rb->GetDouble(b, field);
        // Compares bits, not numbers: a NaN equals a NaN with the same bits, and 0.0 differs from
        // -0.0. Plain == would make a message holding a NaN unequal to its own copy.
        return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
    }
    case FD::CPPTYPE_FLOAT: {
        const float x = rep ? ra->GetRepeatedFloat(a, field, index) : ra->GetFloat(a, field);
        const float y = rep ? rb->GetRepeatedFloat(b, field, index) : rb->GetFloat(b, field);
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    }
    case FD::CPPTYPE_BOOL:
        return rep ? ra->GetRepeatedBool(a, field, index) == rb->GetRepeatedBool(b, field, index)
                   : ra->GetBool(a, field) == rb->GetBool(b, field);
    // Enums are read as plain numbers, so values without a name in the schema are compared too.
    case FD::CPPTYPE_ENUM:
        return rep ? ra->GetRepeatedEnumValue(a, field, index) == rb->GetRepeatedEnumValue(b, field, index)
                   : ra->GetEnumValue(a, field) == rb->GetEnumValue(b, field);
    case FD::CPPTYPE_STRING: {
        // Reflection may return a reference to the scratch string instead of the stored one, so
        // each side needs its own.
        std::string sa;
        std::string sb;
        return rep ? ra->GetRepeatedStringReference(a, field, index, &sa) ==
                         rb->GetRepeatedStringReference(b, field, index, &sb)
                   : ra->GetStringReference(a, field, &sa) == rb->GetStringReference(b, field, &sb);
    }
    case FD::CPPTYPE_MESSAGE:
        return rep ? MessageEquals(ra->GetRepeatedMessage(a, field, index), rb->GetRepeatedMessage(b, field, index))
                   : MessageEquals(ra->GetMessage(a, field), rb->GetMessage(b, field));
    }
    return false;
}

// Mixes a value into the seed. The result depends on the order of calls, so the same values in
// another order normally give another hash.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The hashing counterpart of ElementEquals, with the same rules for the field and index.
std::size_t ElementHash(const pb::Message& m, const FD* field, int index) {
    const pb::Reflection* r = m.GetReflection();
    const bool rep = field->is_repeated();
    switch (field->cpp_type()) {
    case FD::CPPTYPE_INT32:
        return std::hash<int32_t>{}(rep ? r->GetRepeatedInt32(m, field, index) : r->GetInt32(m, field));
    case FD::CPPTYPE_INT64:
        return std::hash<int64_t>{}(rep ? r->GetRepeatedInt64(m, field, index) : r->GetInt64(m, field));
    case FD::CPPTYPE_UINT32:
        return std::hash<uint32_t>{}(rep ? r->GetRepeatedUInt32(m, field, index) : r->GetUInt32(m, field));
    case FD::CPPTYPE_UINT64:
        return std::hash<uint64_t>{}(rep ? r->GetRepeatedUInt64(m, field, index) : r->GetUInt64(m, field));
    // Hashes the bits, to agree with the bitwise comparison in ElementEquals.
    case FD::CPPTYPE_DOUBLE:
        return std::hash<uint64_t>{}(std::bit_cast<uint64_t>(rep ? r->GetRepeatedDouble(m, field, index)
                                                                 : r->GetDouble(m, field)));
    case FD::CPPTYPE_FLOAT:
        return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(rep ? r->GetRepeatedFloat(m, field, index)
                                                                 : r->GetFloat(m, field)));
    case FD::CPPTYPE_BOOL:
        return std::hash<bool>{}(rep ? r->GetRepeatedBool(m, field, index) : r->GetBool(m, field));
    case FD::CPPTYPE_ENUM:
        return std::hash<int>{}(rep ? r->GetRepeatedEnumValue(m, field, index) : r->GetEnumValue(m, field));
    case FD::CPPTYPE_STRING: {
        std::string scratch;
        return std::hash<std::string>{}(rep ? r->GetRepeatedStringReference(m, field, index, &scratch)
                                            : r->GetStringReference(m, field, &scratch));
    }
    case FD::CPPTYPE_MESSAGE:
        return MessageHash(rep ? r->GetRepeatedMessage(m, field, index) : r->GetMessage(m, field));
    }
    return 0;
}

} // namespace

bool MessageEquals(const pb::Message& a, const pb::Message& b) {
    if (&a == &b) {
        return true;
    }
    const pb::Descriptor* descriptor = a.GetDescriptor();
    // Descriptors are compared by address, so messages of different types are never equal, even if
    // their fields look alike.
    if (descriptor != b.GetDescriptor()) {
        return false;
    }
    const pb::Reflection* ra = a.GetReflection();
    const pb::Reflection* rb = b.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FD* field = descriptor->field(i);
        if (field->is_repeated()) {
            // Sizes must match before the loop, which reads both sides at the same index. Elements
            // are compared in order, so [1, 2] differs from [2, 1].
            const int size = ra->FieldSize(a, field);
            if (size != rb->FieldSize(b, field)) {
                return false;
            }
            for (int k = 0; k < size; ++k) {
                if (!ElementEquals(a, b, field, k)) {
                    return false;
                }
            }
            continue;
        }
        // For nested messages presence counts: an unset field differs from one set to an empty
        // message. Two unset fields are equal and need no descent.
        if (field->cpp_type() == FD::CPPTYPE_MESSAGE) {
            const bool hasA = ra->HasField(a, field);
            if (hasA != rb->HasField(b, field)) {
                return false;
            }
            if (!hasA) {
                continue;
            }
        }
        if (!ElementEquals(a, b, field, 0)) {
            return false;
        }
    }
    const auto& unknownA = ra->GetUnknownFields(a);
    const auto& unknownB = rb->GetUnknownFields(b);
    if (unknownA.empty() && unknownB.empty()) {
        return true; // PERF: the common case needs no serialization
    }
    // Reached when at least one side has unknown fields. If only one has them, an empty string
    // meets a non-empty one and the result is false.
    return UnknownBytes(a) == UnknownBytes(b);
}

// Built on std::hash, whose results are only guaranteed to repeat within one run of the program,
// so the value should not be stored or sent.
std::size_t MessageHash(const pb::Message& message) {
    const pb::Descriptor* descriptor = message.GetDescriptor();
    const pb::Reflection* r = message.GetReflection();
    // Starting from the type name lets empty messages of different types hash apart.
    std::size_t seed = std::hash<std::string>{}(descriptor->full_name());
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FD* field = descriptor->field(i);
        if (field->is_repeated()) {
            const int size = r->FieldSize(message, field);
            // The size marks where a list ends: without it, neighbouring lists [1] and [2, 3]
            // would feed in the same values as [1, 2] and [3].
            Combine(seed, static_cast<std::size_t>(size));
            for (int k = 0; k < size; ++k) {
                Combine(seed, ElementHash(message, field, k));
            }
        } else if (field->cpp_type() != FD::CPPTYPE_MESSAGE) {
            Combine(seed, ElementHash(message, field, 0));
        } else if (r->HasField(message, field)) {
            // Adding 1 keeps a present message whose hash is 0 apart from an absent one, which is
            // mixed in as 0 below.
            Combine(seed, 1 + ElementHash(message, field, 0));
        } else {
            Combine(seed, 0);
        }
    }
    // Mixed in only when there are some, matching MessageEquals, where two messages without
    // unknown fields are settled by their known fields.
    if (!r->GetUnknownFields(message).empty()) {
        Combine(seed, std::hash<std::string>{}(UnknownBytes(message)));
    }
    return seed;
}

} // namespace BrisenKovald::Protocol
