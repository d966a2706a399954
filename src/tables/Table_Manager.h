#pragma once
// The one store of the static game tables for the whole run.

#include "tables/TableList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableRowReader;

/// Loads every static table from its enciphered comma-separated file and answers lookups by
/// row type. The first use of `Instance` registers the 109 row types and loads the built-in
/// tables; `Init_TableFile` replaces them with the downloaded set.
///
/// Rows are shared and read-only: a row or list taken from the manager stays valid after a
/// reload has replaced its table, so models built before a reload keep their rows.
///
/// Loading goes on past a table that cannot be deciphered (one error line, no rows for it),
/// and a table missing from the downloaded set keeps its built-in rows. An empty line in the
/// middle of a file is skipped with one error line; the empty piece after a final line feed
/// is no row. Any other row that breaks the cell rules ends its table at that line, with
/// one error line naming the row type, the line index, the line and the failure.
class Table_Manager
{
public:
    /// What the manager knows of one registered table, for tools and content checks.
    struct TableInfo
    {
        std::string fileName;
        std::string typeName;
        size_t columnCount = 0;
        bool loaded = false;
        size_t rowCount = 0;
    };

    static Table_Manager& Instance();

    Table_Manager(const Table_Manager&) = delete;
    Table_Manager& operator=(const Table_Manager&) = delete;

    /// Loads the built-in tables ("Data/TableData/" + file name in the built-in resources).
    /// Does nothing once done, unless `force` drops the tables and loads them again.
    void Init(bool force);

    /// Loads every table from the downloaded bundle "data"; a table the bundle lacks, holds
    /// empty or cannot be deciphered comes from the built-in resources instead.
    void Init_TableFile();

    /// The first row of T in file order whose DataID is `id`; null when there is none (and
    /// an error line when T has no loaded table). Tables without a key column match only 0.
    template <class T> std::shared_ptr<const T> GetData(int32_t id) const;

    /// All rows of T in file order; empty (with an error line) when T has no loaded table.
    template <class T> TableList<T> GetDataList() const;

    /// The registered tables in registration order, which is also the loading order.
    std::vector<TableInfo> GetTableInfoList() const;

    /// Counts the loads: it changes whenever the tables have been replaced, so a reader that
    /// keeps something built from them knows when to build it again.
    uint64_t Generation() const { return _generation; }

private:
    // One loaded table: the rows, type-erased (a `TableList<T>::Rows`), and the row of each
    // DataID's first occurrence, sorted by DataID.
    struct LoadedTable
    {
        std::shared_ptr<const void> rows;
        std::vector<std::pair<int32_t, uint32_t>> index;
        size_t rowCount = 0;
    };

    using BuildFn = LoadedTable (*)(std::string_view plainText, const std::string& typeName, size_t columnCount);
    using SourceFn = std::optional<std::string> (*)(const std::string& fileName);

    struct Registration
    {
        std::string fileName;
        std::string typeName;
        size_t columnCount = 0;
        BuildFn build = nullptr;
    };

    // The slot of each row type in `_typeList` and `_staticDataList`, set at registration.
    template <class T> static inline int32_t _slotOf = -1;

    Table_Manager();

    template <class T> void Register();
    template <class T>
    static LoadedTable Build(std::string_view plainText, const std::string& typeName, size_t columnCount);

    void Load(SourceFn source, const char* sourceName, SourceFn fallback);
    std::optional<LoadedTable> LoadTable(const Registration& registration, SourceFn source,
                                         const char* sourceName) const;
    const LoadedTable* Find(int32_t slot) const;
    static std::optional<uint32_t> FindRow(const LoadedTable& table, int32_t id);
    static void LogMissing(const char* lookup, const char* fileName, std::optional<int32_t> id);

    bool _init = false;
    uint64_t _generation = 0;
    std::vector<std::optional<LoadedTable>> _staticDataList;
    std::vector<Registration> _typeList;
};

template <class T> std::shared_ptr<const T> Table_Manager::GetData(int32_t id) const
{
    const LoadedTable* table = Find(_slotOf<T>);
    if (table == nullptr)
    {
        LogMissing("GetData:", T::FileName, id);
        return nullptr;
    }
    auto row = FindRow(*table, id);
    if (!row)
        return nullptr;
    return (*static_cast<const typename TableList<T>::Rows*>(table->rows.get()))[*row];
}

template <class T> TableList<T> Table_Manager::GetDataList() const
{
    const LoadedTable* table = Find(_slotOf<T>);
    if (table == nullptr)
    {
        LogMissing("GetDataList:", T::FileName, std::nullopt);
        return {};
    }
    return TableList<T>(std::static_pointer_cast<const typename TableList<T>::Rows>(table->rows));
}
