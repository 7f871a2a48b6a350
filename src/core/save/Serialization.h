#pragma once

#include "engine/base/Fields.h"

namespace kelp {

/// The records that carry a list or a map into the JSON text of a saved value.
template <class... Types>
struct Serialization;

/// {"target":[...]}
template <class T>
struct Serialization<T> {
    KELP_FIELDS(target)

    const std::vector<T>& ToList() const { return target; }

    std::vector<T> target;
};

/// {"keys":[...],"values":[...]}. Reading drops what has no partner in the other list.
template <class K, class V>
struct Serialization<K, V> {
    const std::map<K, V>& ToDictionary() const { return target; }

    Json Write() const {
        Columns columns;
        for (const auto& [key, value] : target) {
            columns.keys.push_back(key);
            columns.values.push_back(value);
        }
        return WriteValue(columns);
    }

    void Read(const DataReader& reader) {
        Columns columns;
        ReadValue(reader, columns);
        target.clear();
        for (std::size_t i = 0; i < std::min(columns.keys.size(), columns.values.size()); ++i)
            target.emplace(columns.keys[i], columns.values[i]);
    }

    std::map<K, V> target;

private:
    struct Columns {
        KELP_FIELDS(keys, values)
        std::vector<K> keys;
        std::vector<V> values;
    };
};

/// Copies of records and lists.
struct CopyTool {
    /// Shares nothing with the source, not even what a std::shared_ptr field points at.
    template <class T>
    static T ObjectClone(const T& obj) {
        return FromJsonText<T>(ToJsonText(obj));
    }
    template <class T>
    static std::vector<T> ListClone(const std::vector<T>& obj) {
        return ObjectClone(obj);
    }
    /// Elements that are pointers still point at the same things.
    template <class T>
    static std::vector<T> ListCopy(const std::vector<T>& list) {
        return list;
    }
};

} // namespace kelp
