#pragma once
// Reading and writing records as JSON objects (heavy: includes the JSON library).
//
// A record type takes part by providing, in its own namespace (found by argument lookup):
//     void ReadJson(const Engine::Json::Value& object, MyRecord& record);   // per key: Json::Read
//     void WriteJson(Engine::Json::Value& object, const MyRecord& record);  // per field: Json::Write
// Reading never throws for data that is present but unexpected: an absent key, or a value of the
// wrong type or out of range for the field, leaves the field at its current (default) value.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"

namespace Engine::Json {

template <typename T>
bool ReadValue(const Value& value, T& out);

namespace detail {

template <typename T>
concept ReadableRecord = std::is_class_v<T> && requires(const Value& v, T& r) { ReadJson(v, r); };

template <typename T>
concept WritableRecord = std::is_class_v<T> && requires(Value& v, const T& r) { WriteJson(v, r); };

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <typename Int>
bool ReadInteger(const Value& value, Int& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<Int>) {
            if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
                return false;
            }
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<Int>::max()) return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

}  // namespace detail

/// Reads one JSON value into `out`; returns false, leaving `out` unchanged, when the value does
/// not fit the type. Integers accept integral numbers in range only; floating fields accept any
/// number; records accept objects; vectors accept arrays (an unfitting element stays default).
template <typename T>
bool ReadValue(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        out = value.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) return false;
        T result;
        result.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            ReadValue(element, item);
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!value.is_object()) return false;
        T result;
        for (const auto& [key, element] : value.items()) {
            typename T::mapped_type item{};
            if (ReadValue(element, item)) result.insert_or_assign(key, std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (detail::ReadableRecord<T>) {
        if (!value.is_object()) return false;
        ReadJson(value, out);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON reader for this type: give it ReadJson");
        return false;
    }
}

/// Reads `object[key]` into `field`. Returns false, leaving `field` unchanged, when `object` is
/// not an object, the key is absent, or its value does not fit (see `ReadValue`).
template <typename T>
bool Read(const Value& object, std::string_view key, T& field) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return false;
    return ReadValue(*it, field);
}

/// The JSON form of one value (records through their `WriteJson`).
template <typename T>
Value ToValue(const T& field) {
    if constexpr (detail::IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& element : field) array.push_back(ToValue(element));
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Value object = Value::object();
        for (const auto& [key, element] : field) object[key] = ToValue(element);
        return object;
    } else if constexpr (detail::WritableRecord<T>) {
        Value object = Value::object();
        WriteJson(object, field);
        return object;
    } else {
        return Value(field);
    }
}

/// Sets `object[key]` to the JSON form of `field`; keys keep the order in which they were written.
template <typename T>
void Write(Value& object, std::string_view key, const T& field) {
    object[std::string(key)] = ToValue(field);
}

/// Parses `text` as one record. Throws `JsonParseException` when the text does not parse or is
/// not a JSON object; absent keys keep the record's defaults.
template <typename T>
T FromText(std::string_view text) {
    const Value value = Parse(text);
    if (!value.is_object()) throw JsonParseException("JSON text is not an object");
    T record{};
    ReadJson(value, record);
    return record;
}

/// The compact JSON text of one record.
template <typename T>
std::string ToText(const T& record) {
    return Dump(ToValue(record));
}

}  // namespace Engine::Json
