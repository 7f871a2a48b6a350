#pragma once

#include "core/save/PersistenceData.h"
#include "core/save/Serialization.h"
#include "engine/base/DateTime.h"

namespace kelp {

/// Reads the JSON and date texts of the save. An empty text gives nothing. So does one that cannot be read, after it
/// has been logged and copied to a side key: a damaged value must not stop the game at every start.
/// A record's field of the wrong kind or beyond an int keeps its default, and the rest of the record stands.
/// Numbers are not checked here: the owner drops or clamps what lies outside its range.
class SavedText {
public:
    using Cell = PersistenceData<std::string>;
    /// Added to a key to name its side key.
    static constexpr const char* UnreadableSuffix = "_Unreadable";

    template <class T>
    static std::optional<T> ReadJson(const Cell& cell) {
        return ReadJson<T>(cell.GetKey(), cell.Value());
    }
    /// For a text kept under a plain key.
    template <class T>
    static std::optional<T> ReadJson(const std::string& key, const std::string& text) {
        static const DataSource Saved{"JSON text", false, nullptr, true};
        try {
            if (!text.empty()) return FromJsonText<T>(text, Saved);
        } catch (const DataError& error) {
            SetAside(key, text, error.what());
        }
        return std::nullopt;
    }

    /// A list stored as a Serialization record; empty where ReadJson gives nothing.
    template <class T>
    static std::vector<T> ReadList(const Cell& cell) {
        return ReadJson<Serialization<T>>(cell).value_or(Serialization<T>{}).target;
    }
    template <class T>
    static void WriteList(Cell& cell, const std::vector<T>& list) {
        cell.SetValue(ToJsonText(Serialization<T>{list}));
    }

    /// Reads what DateTime::ToString or ToDateString wrote.
    static std::optional<DateTime> ReadDate(const Cell& cell) { return ReadDate(cell.GetKey(), cell.Value()); }
    static std::optional<DateTime> ReadDate(const std::string& key, const std::string& text);

    /// Also for an owner with a form of text of its own.
    static void SetAside(const std::string& key, const std::string& text, const std::string& problem);
};

} // namespace kelp
