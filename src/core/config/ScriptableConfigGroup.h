#pragma once

#include "core/config/ScriptableAsset.h"

/// Lets a table class be loaded, and adds it to the content check. Write it once, in the class's .cpp file.
#define KELP_TABLE(Class) static const bool isTableAdded##Class = Class::AddTable()

namespace kelp {

/// A table row: a class with KELP_FIELDS and either `int ID() const` or a field `ID`.
template <class T>
concept IConfig = requires {
    &T::ID;
};

/// From the IDs of a table's rows to their places.
class RowIndex {
public:
    static constexpr int NoRow = -1;

    int Find(int id) const;
    int MaxID() const { return maxID; }
    /// A repeated ID is reported, and the earlier row keeps it.
    void Add(int id, std::size_t place, const DataReader& row, const std::type_info& rowType);
    static void ReportEmptySlot(std::size_t slot, const DataReader& row, const std::type_info& tableType);

private:
    std::unordered_map<int, int> places;
    int maxID = 0;
};

/// The "rows" of a table written as an object, each laid over the one of its "templates" that it names under "use".
Json ExpandRows(const DataReader& table);

/// Base of a table: the list of rows in data/tables/TConfig.json. Rows stay where they are for the whole run, so a
/// pointer to one can be kept; some hold run-time state.
/// A table with KELP_FIELDS of its own is written {"fields": {...}, "rows": [...]}.
template <class TData, class TConfig>
class ScriptableConfigGroup : public ScriptableAsset<TConfig> {
public:
    /// In the order of the file. Nobody adds, removes or sorts rows.
    std::vector<TData>& All() { return _configs; }
    const std::vector<TData>& All() const { return _configs; }

    /// Null when there is no such row.
    const TData* GetConfigByID(int id) const {
        const int place = _idToConfig.Find(id);
        return place == RowIndex::NoRow ? nullptr : &_configs[place];
    }
    TData* GetConfigByID(int id) { return const_cast<TData*>(std::as_const(*this).GetConfigByID(id)); }
    bool TryGetConfigByID(int id, TData*& row) { return (row = GetConfigByID(id)) != nullptr; }
    bool HasConfigByID(int id) const { return GetConfigByID(id) != nullptr; }
    /// Never below 0.
    int GetIDMax() const { return _idToConfig.MaxID(); }

    static bool AddTable() {
        static_assert(IConfig<TData>, "a row needs an ID");
        return AssetType::Add({&typeid(TConfig), "tables",
                               [](const DataReader& document) { ReadTable(document, PerRun<TConfig>()); },
                               [] { TConfig::Instance(); }});
    }

private:
    static void ReadTable(const DataReader& document, TConfig& table) {
        if constexpr (HasFields<TConfig>) ReadFields(document.Member("fields"), table);
        if (!document.Value().IsObject()) return ReadRows(document, table);
        const Json rows = ExpandRows(document);
        ReadRows(DataReader(document.Source(), rows, "rows"), table);
    }

    static void ReadRows(const DataReader& rows, ScriptableConfigGroup& table) {
        table._configs.reserve(rows.ItemCount());
        for (std::size_t slot = 0; slot < rows.ItemCount(); ++slot) {
            const DataReader item = rows.Item(slot);
            if (item.Value().IsNull()) {
                RowIndex::ReportEmptySlot(slot, item, typeid(TConfig));
                continue;
            }
            TData& row = table._configs.emplace_back();
            ReadValue(item, row);
            const int id = static_cast<int>(std::invoke(&TData::ID, row));
            table._idToConfig.Add(id, table._configs.size() - 1, item, typeid(TData));
        }
    }

    std::vector<TData> _configs;
    RowIndex _idToConfig;
};

} // namespace kelp
