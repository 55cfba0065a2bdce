#pragma once
// Web records as JSON objects: a record lists its fields once, in declaration order, and gets
// both its reader and its writer from that list.
//
//     struct NewsContent {
//         std::string heading;
//         template <typename Self, typename F>
//         static void Fields(Self& self, F&& field) { field("heading", self.heading); }
//     };
//
// A field of type std::optional<T> is "absent" until its key was read with a fitting value, and
// is not written while empty; the format checks of the replies rely on that.

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/Json.h"

namespace Varko::Services {

namespace detail {

struct NoField {
    template <typename T>
    void operator()(std::string_view, T&) const {}
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

template <typename R>
concept JsonRecord = requires(R& record) { R::Fields(record, detail::NoField{}); };

template <JsonRecord R>
void ReadJson(const Engine::Json::Value& object, R& record) {
    R::Fields(record, [&object](std::string_view key, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (detail::IsOptional<Field>::value) {
            typename Field::value_type value{};
            if (Engine::Json::Read(object, key, value)) field = std::move(value);
        } else {
            Engine::Json::Read(object, key, field);
        }
    });
}

template <JsonRecord R>
void WriteJson(Engine::Json::Value& object, const R& record) {
    R::Fields(record, [&object](std::string_view key, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (detail::IsOptional<Field>::value) {
            if (field) Engine::Json::Write(object, key, *field);
        } else {
            Engine::Json::Write(object, key, field);
        }
    });
}

}  // namespace Varko::Services
