#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/DataReader.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

/// Names a class's data fields, once, in its public part. Loading, saving (members in this order), copying a scene
/// object and the content check all follow from it. A field may be a bool, number, text, KELP_ENUM, vector,
/// Color, Ref, a class with KELP_FIELDS, a class with `void Read(const DataReader&)` (and `Json Write() const` if
/// it is saved), or a std::vector, std::optional, std::shared_ptr or text-keyed std::map of these.
/// A class with fields may add `void AfterRead(const DataReader&)` to check or complete what was read.
#define KELP_FIELDS(...)                          \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

/// KELP_FIELDS for a class whose list is written in its .cpp file with KELP_FIELDS_LISTED, where the classes that its
/// Ref fields name are complete. A subclass's file then needs only this class's header, not those classes' headers.
#define KELP_FIELDS_LISTED_ELSEWHERE() void ListFields(::kelp::FieldList& fieldList);
#define KELP_FIELDS_LISTED(Class, ...)                     \
    void Class::ListFields(::kelp::FieldList& fieldList) { \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);          \
    }

/// KELP_FIELDS for a class whose base class has fields too.
#define KELP_FIELDS_FROM(Base, ...)               \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        Base::ListFields(fieldList);              \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace kelp {

/// The tag of a player-facing text. As a field it is a string that the content check looks up in every language.
struct TextTag : std::string {
    using std::string::string;
    TextTag(std::string tag) : std::string(std::move(tag)) {}
    void Read(const DataReader& reader);
    Json Write() const { return std::string(*this); }
};

/// From each part of a copied scene object to the same part of the copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// How the paths in data become references. The scene layer installs it.
struct ReferenceFinder {
    std::function<Tracked&(const DataReader& path, bool (*accepts)(Tracked&), const std::type_info& type)> find;
};

template <class T>
void ReadValue(const DataReader& reader, T& value);
template <class T>
Json WriteValue(const T& value);
/// Points the references inside `value` that lead into a copied object at the copy.
template <class T>
void Redirect(T& value, const CopyMap& copies);

/// The fields of one object, with their types erased.
class FieldList {
public:
    /// `names` is the comma-separated list of the fields' names.
    template <class... Fields>
    void Add(std::string_view names, Fields&... values) {
        (AddOne(names, &values, TypeOf<Fields>), ...);
    }

    /// Fields that the data leaves out keep their values.
    void Read(const DataReader& reader) const;
    Json Write() const;
    /// `original` lists another object of the same class.
    void CopyFrom(const FieldList& original, const CopyMap& copies) const;
    void Redirect(const CopyMap& copies) const;

private:
    struct Type {
        bool isSingleValue; // a bool, number, text or enum: what a source that keeps bad values keeps
        void (*read)(const DataReader&, void*);
        Json (*write)(const void*);
        void (*assign)(void*, const void*);
        void (*redirect)(void*, const CopyMap&);
    };
    struct Field {
        std::string_view name;
        void* value;
        const Type* type;
    };

    template <class T>
    static constexpr Type TypeOf{
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>,
        [](const DataReader& reader, void* value) { ReadValue(reader, *static_cast<T*>(value)); },
        [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const CopyMap& copies) { kelp::Redirect(*static_cast<T*>(value), copies); }};

    void AddOne(std::string_view& names, void* value, const Type& type);
    void ReadField(const DataReader& reader, std::string_view name) const;
    static void ReadKnownField(const DataReader& reader, const Field& field);

    std::vector<Field> fields;
};

template <class T>
concept HasFields = requires(T& value, FieldList& list) {
    value.ListFields(list);
};

template <class T>
FieldList FieldsOf(T& object) {
    FieldList list;
    if constexpr (HasFields<T>) object.ListFields(list);
    return list;
}

/// Reads an object's KELP_FIELDS; for a class whose own Read accepts a shorthand besides.
template <class T>
void ReadFields(const DataReader& reader, T& object) {
    FieldsOf(object).Read(reader);
    if constexpr (requires { object.AfterRead(reader); }) object.AfterRead(reader);
}

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Args>
inline constexpr bool Is<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsVector =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Vec2Int>;

Tracked& FindReference(const DataReader& path, bool (*accepts)(Tracked&), const std::type_info& type);
[[noreturn]] void ThrowNotWritable(const std::type_info& type);

template <class T>
inline constexpr bool IsComplete = requires {
    sizeof(T);
};
#define KELP_INCOMPLETE_REFERENCE                                                                          \
    "a Ref field names a class that is only declared here: include its header in the file that lists the " \
    "fields, or list them in the .cpp file with KELP_FIELDS_LISTED_ELSEWHERE and KELP_FIELDS_LISTED"

template <class T>
void ReadReference(const DataReader& reader, Ref<T>& ref) {
    static_assert(IsComplete<T>, KELP_INCOMPLETE_REFERENCE);
    if constexpr (IsComplete<T>) {
        constexpr auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = reader.Value().IsNull() ? nullptr : dynamic_cast<T*>(&FindReference(reader, accepts, typeid(T)));
    }
}
} // namespace detail

template <class T>
void ReadValue(const DataReader& reader, T& value) {
    using detail::Is;
    if constexpr (requires { value.Read(reader); }) {
        value.Read(reader);
    } else if constexpr (HasFields<T>) {
        ReadFields(reader, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = reader.Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = reader.Int();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(reader.Int64());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(reader.Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = reader.String();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(reader.Enum(EnumTableOf<T>()));
    } else if constexpr (detail::IsVector<T>) {
        value = T(reader.Vector(T::length()));
    } else if constexpr (std::is_same_v<T, Color>) {
        value = reader.Colour();
    } else if constexpr (std::is_same_v<T, Json>) {
        value = reader.Value();
    } else if constexpr (Is<T, Ref>) {
        detail::ReadReference(reader, value);
    } else if constexpr (Is<T, std::vector>) {
        value = T(reader.ItemCount());
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(reader.Item(i), value[i]);
    } else if constexpr (Is<T, std::map>) {
        value.clear();
        for (const Json::Member& member : reader.Members()) ReadValue(reader.Member(member.key), value[member.key]);
    } else if constexpr (Is<T, std::optional>) {
        value.reset();
        if (!reader.Value().IsNull()) ReadValue(reader, value.emplace());
    } else {
        static_assert(Is<T, std::shared_ptr>, "not a field type: is it complete here, and does it have KELP_FIELDS?");
        value = reader.Value().IsNull() ? nullptr : std::make_shared<typename T::element_type>();
        if (value) ReadValue(reader, *value);
    }
}

/// Enums are written as their numbers.
template <class T>
Json WriteValue(const T& value) {
    using detail::Is;
    if constexpr (requires { Json(value.Write()); }) {
        return value.Write();
    } else if constexpr (HasFields<T>) {
        return FieldsOf(const_cast<T&>(value)).Write();
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (detail::IsVector<T>) {
        Json axes;
        for (int axis = 0; axis < T::length(); ++axis) axes.Append(value[axis]);
        return axes;
    } else if constexpr (Is<T, std::vector>) {
        Json items = Json::Array();
        for (const auto& item : value) items.Append(WriteValue(item));
        return items;
    } else if constexpr (Is<T, std::map>) {
        Json members = Json::Object();
        for (const auto& [key, item] : value) members.Set(key, WriteValue(item));
        return members;
    } else if constexpr (Is<T, std::optional> || Is<T, std::shared_ptr>) {
        return value ? WriteValue(*value) : Json();
    } else {
        detail::ThrowNotWritable(typeid(T));
    }
}

template <class T>
void Redirect([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& copies) {
    using detail::Is;
    if constexpr (Is<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        static_assert(detail::IsComplete<Target>, KELP_INCOMPLETE_REFERENCE);
        if constexpr (detail::IsComplete<Target>) {
            const auto copy = copies.find(value.Life().Target());
            if (copy != copies.end()) value = dynamic_cast<Target*>(copy->second);
        }
    } else if constexpr (HasFields<T>) {
        FieldsOf(value).Redirect(copies);
    } else if constexpr (Is<T, std::vector>) {
        for (auto& item : value) Redirect(item, copies);
    } else if constexpr (Is<T, std::map>) {
        for (auto& entry : value) Redirect(entry.second, copies);
    } else if constexpr (Is<T, std::optional>) {
        if (value) Redirect(*value, copies);
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return WriteValue(value).Dump();
}

/// Reads a saved value or a reply: unknown keys are skipped. Throws DataError.
template <class T>
T FromJsonText(std::string_view text, const DataSource& source = {"JSON text", false}) {
    const Json document = Json::Parse(text);
    T value{};
    ReadValue(DataReader(source, document), value);
    return value;
}

} // namespace kelp
