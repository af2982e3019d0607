#pragma once
// Records that arrive from files and servers (songs, catalogues, banner caches) declare their fields
// once, with describe(engine::res::Fields<T>&) as the other data types do, but keep their own rules:
// they are read forgivingly (JsonFields.h), report a bad member as "<record>: member '<key>' has the
// wrong type (<type>), default kept", and are written with their keys in the listed order, which is
// part of the cached files' form.
//
//   static void describe(engine::res::Fields<WeekInfo>& f) {
//       ForgivingFields(f).Field("week", &WeekInfo::week).Field("weekId", &WeekInfo::weekId);
//   }
//   ReadRecord(json, info, "week info");   // the name is the <record> of the reports
//   nlohmann::ordered_json written = WriteRecord(info);
//
// A record held in another is read and written through its own from_json and to_json (RecordField),
// so that it names itself in reports; lists of records take their rules for bad entries from a rules
// type (RecordListField).

#include "engine/debug/Log.h"
#include "engine/res/Fields.h"
#include "game/core/records/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The codec of a forgiving field: ReadJsonValue's rules; the read's source names the record.
template <class X>
struct ForgivingField {
    static std::string TypeName() { return engine::res::FieldCodec<X>::TypeName(); }
    static void Read(const nlohmann::json& j, X& v, engine::res::ReadContext& context) {
        ReadJsonValue(j, context.Path(), v, context.source());
    }
    static nlohmann::json Write(const X& v) { return engine::res::FieldCodec<X>::Write(v); }
};

/// A record held in another, read and written by its own from_json and to_json.
template <class Record>
struct RecordField {
    static std::string TypeName() { return "object"; }
    static void Read(const nlohmann::json& j, Record& v, engine::res::ReadContext&) { from_json(j, v); }
    static nlohmann::ordered_json WriteOrdered(const Record& v) {
        nlohmann::ordered_json j;
        to_json(j, v);
        return j;
    }
    static nlohmann::json Write(const Record& v) { return nlohmann::json(WriteOrdered(v)); }
};

/// A list of records. `Rules` has NOT_A_LIST and NOT_AN_OBJECT (formats of {0} the record and {1}
/// the key; NOT_AN_OBJECT null: such entries are skipped silently) and REPLACES (a list replaces
/// the entries already there rather than adding to them).
template <class Record, class Rules>
struct RecordListField {
    static std::string TypeName() { return "vector<object>"; }
    static void Read(const nlohmann::json& j, std::vector<Record>& v, engine::res::ReadContext& context) {
        if (!j.is_array()) {
            ENGINE_LOG_WARN("{}",
                            fmt::format(fmt::runtime(Rules::NOT_A_LIST), context.source(), context.Path()));
            return;
        }
        if (Rules::REPLACES) v.clear();
        for (const nlohmann::json& entry : j) {
            if (!entry.is_object()) {
                if (Rules::NOT_AN_OBJECT)
                    ENGINE_LOG_WARN("{}", fmt::format(fmt::runtime(Rules::NOT_AN_OBJECT), context.source(),
                                                      context.Path()));
                continue;
            }
            Record record;
            from_json(entry, record);
            v.push_back(std::move(record));
        }
    }
    static nlohmann::ordered_json WriteOrdered(const std::vector<Record>& v) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Record& record : v) list.push_back(RecordField<Record>::WriteOrdered(record));
        return list;
    }
    static nlohmann::json Write(const std::vector<Record>& v) { return nlohmann::json(WriteOrdered(v)); }
};

/// Lists the fields of a record with the forgiving codec (or with one of its own).
template <class T>
class ForgivingFields {
public:
    explicit ForgivingFields(engine::res::Fields<T>& fields) : fields_(fields) {}

    /// A forgiving field.
    template <class M, class C>
    ForgivingFields& Field(std::string name, M C::*member) {
        fields_.template FieldWith<ForgivingField<M>>(std::move(name), member);
        return *this;
    }
    /// A field with a codec of its own (RecordField, RecordListField, ...).
    template <class Codec, class M, class C>
    ForgivingFields& FieldWith(std::string name, M C::*member) {
        fields_.template FieldWith<Codec>(std::move(name), member);
        return *this;
    }

private:
    engine::res::Fields<T>& fields_;
};

/// Reads the fields `j` holds into `out`; `record` names it in reports. A value that is not an
/// object leaves `out` as it is, silently: the reader of a list reports those.
template <engine::res::Described T>
void ReadRecord(const nlohmann::json& j, T& out, std::string_view record) {
    if (!j.is_object()) return;
    engine::res::ReadContext context{std::string(record)};
    engine::res::ReadFields(j, out, context);
}

/// Writes every field of `value`, keys in the listed order.
template <engine::res::Described T>
nlohmann::ordered_json WriteRecord(const T& value) {
    return engine::res::ToOrderedJson(value);
}

} // namespace game
