#pragma once
// How each field type is read from and written to JSON (see Fields.h for the rules). Built in:
// bool, integers, float, double, std::string, enums (as their number), std::vector<X>,
// std::map<std::string, X>, engine::Vec2 / Vec3 / Color (objects of their components) and nested
// described types. AssetRef<T> adds its own in AssetRef.h.

#include "engine/core/Math.h"
#include "engine/res/Fields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::res {

namespace detail {
/// Reads an integral number into X when the JSON value is an integer (or a float with no
/// fraction) that X can hold. False otherwise; `out` is then untouched.
template <class X>
bool ReadInteger(const Json& j, X& out) {
    using L = std::numeric_limits<X>;
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(L::max())) return false;
        out = static_cast<X>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<X>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(L::max())) return false;
        } else {
            if (s < static_cast<std::int64_t>(L::min()) || s > static_cast<std::int64_t>(L::max()))
                return false;
        }
        out = static_cast<X>(s);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        const double limit = std::ldexp(1.0, L::digits); // first value past max
        const double low = std::is_signed_v<X> ? -limit : 0.0;
        if (!std::isfinite(d) || d != std::trunc(d) || d < low || d >= limit) return false;
        out = static_cast<X>(d);
        return true;
    }
    return false;
}

/// "expected <what>, got <type>".
inline std::string Expected(const char* what, const Json& j) {
    return std::string("expected ") + what + ", got " + j.type_name();
}
} // namespace detail

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static void Read(const Json& j, bool& v, ReadContext& context) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            context.Warn(detail::Expected("a bool", j));
    }
    static Json Write(bool v) { return v; }
};

template <class X>
requires(std::is_integral_v<X> && !std::is_same_v<X, bool>) struct FieldCodec<X> {
    static std::string TypeName() {
        std::string base = sizeof(X) == 8 ? "int64" : "int";
        return std::is_unsigned_v<X> ? "u" + base : base;
    }
    static void Read(const Json& j, X& v, ReadContext& context) {
        if (!detail::ReadInteger(j, v)) context.Warn(detail::Expected("an integer in range", j));
    }
    static Json Write(X v) { return v; }
};

template <class X>
requires std::is_floating_point_v<X>
struct FieldCodec<X> {
    static std::string TypeName() { return sizeof(X) == sizeof(float) ? "float" : "double"; }
    static void Read(const Json& j, X& v, ReadContext& context) {
        if (!j.is_number()) return context.Warn(detail::Expected("a number", j));
        if (j.is_number_float()) {
            // A double beyond the field's range cannot be converted.
            const double d = j.get<double>();
            if (std::abs(d) > static_cast<double>(std::numeric_limits<X>::max()))
                return context.Warn("the number is out of range");
        }
        v = j.get<X>();
    }
    static Json Write(X v) { return v; }
};

template <class X>
requires std::is_enum_v<X>
struct FieldCodec<X> {
    using Underlying = std::underlying_type_t<X>;
    static std::string TypeName() { return "enum"; }
    static void Read(const Json& j, X& v, ReadContext& context) {
        Underlying n{};
        if (detail::ReadInteger(j, n))
            v = static_cast<X>(n);
        else
            context.Warn(detail::Expected("an enumeration number", j));
    }
    static Json Write(X v) { return static_cast<Underlying>(v); }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(const Json& j, std::string& v, ReadContext& context) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            context.Warn(detail::Expected("a string", j));
    }
    static Json Write(const std::string& v) { return v; }
};

/// A present array replaces the whole list; an element of the wrong type stays at its default.
template <class X>
struct FieldCodec<std::vector<X>> {
    static std::string TypeName() { return "vector<" + FieldCodec<X>::TypeName() + ">"; }
    static void Read(const Json& j, std::vector<X>& v, ReadContext& context) {
        if (!j.is_array()) {
            context.Warn(detail::Expected("an array", j));
            return;
        }
        std::vector<X> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            X element{};
            if (!j[i].is_null()) {
                auto scope = context.Index(i);
                FieldCodec<X>::Read(j[i], element, context);
            }
            out.push_back(std::move(element));
        }
        v = std::move(out);
    }
    static Json Write(const std::vector<X>& v) {
        Json j = Json::array();
        for (const X& element : v) j.push_back(FieldCodec<X>::Write(element));
        return j;
    }
    static OrderedJson WriteOrdered(const std::vector<X>& v) {
        OrderedJson j = OrderedJson::array();
        for (const X& element : v) j.push_back(detail::WriteOrdered<FieldCodec<X>>(element));
        return j;
    }
};

/// A present object replaces the whole map.
template <class X>
struct FieldCodec<std::map<std::string, X>> {
    static std::string TypeName() { return "map<string," + FieldCodec<X>::TypeName() + ">"; }
    static void Read(const Json& j, std::map<std::string, X>& v, ReadContext& context) {
        if (!j.is_object()) {
            context.Warn(detail::Expected("an object", j));
            return;
        }
        std::map<std::string, X> out;
        for (const auto& [key, value] : j.items()) {
            X element{};
            if (!value.is_null()) {
                auto scope = context.Key(key);
                FieldCodec<X>::Read(value, element, context);
            }
            out.emplace(key, std::move(element));
        }
        v = std::move(out);
    }
    static Json Write(const std::map<std::string, X>& v) {
        Json j = Json::object();
        for (const auto& [key, value] : v) j[key] = FieldCodec<X>::Write(value);
        return j;
    }
    static OrderedJson WriteOrdered(const std::map<std::string, X>& v) {
        OrderedJson j = OrderedJson::object();
        for (const auto& [key, value] : v) j[key] = detail::WriteOrdered<FieldCodec<X>>(value);
        return j;
    }
};

namespace detail {
/// Reads named float components of an object; a missing one keeps its value.
template <std::size_t N>
void ReadComponents(const Json& j, const char* const (&names)[N], float* const (&targets)[N],
                    ReadContext& context) {
    if (!j.is_object()) {
        context.Warn(Expected("an object", j));
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end() || it->is_null()) continue;
        auto scope = context.Key(names[i]);
        FieldCodec<float>::Read(*it, *targets[i], context);
    }
}
} // namespace detail

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "Vec2"; }
    static void Read(const Json& j, Vec2& v, ReadContext& context) {
        detail::ReadComponents(j, {"x", "y"}, {&v.x, &v.y}, context);
    }
    static Json Write(const Vec2& v) { return {{"x", v.x}, {"y", v.y}}; }
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "Vec3"; }
    static void Read(const Json& j, Vec3& v, ReadContext& context) {
        detail::ReadComponents(j, {"x", "y", "z"}, {&v.x, &v.y, &v.z}, context);
    }
    static Json Write(const Vec3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
};

template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "Color"; }
    static void Read(const Json& j, Color& v, ReadContext& context) {
        detail::ReadComponents(j, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a}, context);
    }
    static Json Write(const Color& v) { return {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
};

/// A nested described type: an object of its own fields.
template <Described X>
struct FieldCodec<X> {
    static std::string TypeName() { return "object"; }
    static void Read(const Json& j, X& v, ReadContext& context) { ReadFields(j, v, context); }
    static Json Write(const X& v) { return ToJson(v); }
    static OrderedJson WriteOrdered(const X& v) { return ToOrderedJson(v); }
};

} // namespace engine::res
