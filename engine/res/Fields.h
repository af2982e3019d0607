#pragma once
// Data fields. A type that arrives as data (a stage, a skin, a catalogue, a chart event) lists its
// fields once:
//
//   struct StageInfo {
//       std::string songName;
//       float speed = 1;
//       static void describe(engine::res::Fields<StageInfo>& f) {
//           f.Field("songName", &StageInfo::songName).Field("speed", &StageInfo::speed);
//       }
//   };
//
// and that one list reads it from JSON (FromJson), writes it (ToJson, or ToOrderedJson to keep the
// listed key order) and shows it in a debug inspector (FieldsOf<T>().entries()). Reading follows
// one rule everywhere: a missing key or a null keeps the default; a value of the wrong type logs a
// warning and keeps the default; unknown keys are ignored. Nothing throws. The types a field may
// have are those with a FieldCodec (FieldCodec.h); specialise FieldCodec to add one, or name a codec
// for one field (FieldWith) when a kind of data has rules of its own.

#include "engine/res/ReadContext.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::res {

/// The JSON value type used for data.
using Json = nlohmann::json;
/// JSON that keeps object keys in the order they were written.
using OrderedJson = nlohmann::ordered_json;

/// Reads and writes one field type; specialisations live in FieldCodec.h. Each has
/// `static std::string TypeName()`, `static void Read(const Json&, X&, ReadContext&)` (keeps the
/// value and warns on a wrong type) and `static Json Write(const X&)`.
template <class X>
struct FieldCodec;

template <class T>
class Fields;

namespace detail {
/// A codec's value as ordered JSON: its WriteOrdered when it has one, else its Write.
template <class Codec, class X>
OrderedJson WriteOrdered(const X& value) {
    if constexpr (requires { Codec::WriteOrdered(value); })
        return Codec::WriteOrdered(value);
    else
        return OrderedJson(Codec::Write(value));
}
} // namespace detail

/// A type that lists its fields with `static void describe(Fields<T>&)`.
template <class T>
concept Described = requires(Fields<T>& f) {
    T::describe(f);
};

/// The field list of T.
template <class T>
class Fields {
public:
    /// One field: what the inspector shows and how it is read and written.
    struct Entry {
        std::string name;     ///< JSON key
        std::string typeName; ///< "int", "vector<string>", "object", ...
        /// Reads the field from a JSON value (warns through the context on a wrong type).
        std::function<void(const Json&, T&, ReadContext&)> read;
        /// The field's current value as JSON.
        std::function<Json(const T&)> get;
        /// The same, keeping the keys of nested objects in their listed order.
        std::function<OrderedJson(const T&)> getOrdered;
    };

    /// Adds a field under a JSON key. Members of a base class may be listed too.
    template <class M, class C>
    requires std::is_base_of_v<C, T> Fields& Field(std::string name, M C::*member) {
        return FieldWith<FieldCodec<M>>(std::move(name), member);
    }

    /// Adds a field read and written by `Codec` instead of FieldCodec<M>. A codec has FieldCodec's
    /// TypeName, Read and Write, and may have WriteOrdered.
    template <class Codec, class M, class C>
    requires std::is_base_of_v<C, T> Fields& FieldWith(std::string name, M C::*member) {
        Entry e;
        e.name = std::move(name);
        e.typeName = Codec::TypeName();
        e.read = [member](const Json& j, T& object, ReadContext& context) {
            Codec::Read(j, static_cast<C&>(object).*member, context);
        };
        e.get = [member](const T& object) { return Codec::Write(static_cast<const C&>(object).*member); };
        e.getOrdered = [member](const T& object) {
            return detail::WriteOrdered<Codec>(static_cast<const C&>(object).*member);
        };
        entries_.push_back(std::move(e));
        return *this;
    }

    /// The fields in the order they were listed.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The field of that key, or null.
    const Entry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

private:
    std::vector<Entry> entries_;
};

/// The field list of a described type (built once, on first use).
template <Described T>
const Fields<T>& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> f;
        T::describe(f);
        return f;
    }();
    return fields;
}

/// Reads the fields of `out` from a JSON object through an existing context (nested reads).
template <Described T>
void ReadFields(const Json& j, T& out, ReadContext& context) {
    if (!j.is_object()) {
        context.Warn(std::string("expected an object, got ") + j.type_name());
        return;
    }
    for (const auto& e : FieldsOf<T>().entries()) {
        auto it = j.find(e.name);
        if (it == j.end() || it->is_null()) continue;
        auto scope = context.Key(e.name);
        e.read(*it, out, context);
    }
}

/// Reads `out` from a JSON object. `source` names the document in warnings. True when every
/// field present was read without a problem.
template <Described T>
bool FromJson(const Json& j, T& out, std::string_view source = {}) {
    ReadContext context{std::string(source)};
    ReadFields(j, out, context);
    return context.problems() == 0;
}

/// Writes every field of `value` to a JSON object.
template <Described T>
Json ToJson(const T& value) {
    Json j = Json::object();
    for (const auto& e : FieldsOf<T>().entries()) j[e.name] = e.get(value);
    return j;
}

/// Writes every field of `value` to a JSON object whose keys (nested ones too) follow the listed
/// order, for files whose key order is part of their form.
template <Described T>
OrderedJson ToOrderedJson(const T& value) {
    OrderedJson j = OrderedJson::object();
    for (const auto& e : FieldsOf<T>().entries()) j[e.name] = e.getOrdered(value);
    return j;
}

} // namespace engine::res

#include "engine/res/FieldCodec.h"
