#pragma once
// Test support for the models: fixture tables of the test's own, written as enciphered
// table files into a fresh built-in resource folder and loaded through the table manager.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "game/TextManager.h"
#include "engine/Resources.h"
#include "model/ModelMath.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Manager.h"

namespace model_testing
{

/// The column names of row type T in file order. The reader names the column it misses, so
/// reading rows of 0, 1, 2 ... cells spells out the columns one by one.
template <class T> std::vector<std::string> ColumnNames()
{
    std::vector<std::string> names;
    std::vector<std::string_view> cells;
    while (true)
    {
        TableRowReader reader(cells);
        T row(reader);
        if (!reader.Failed())
            return names;
        const std::string& failure = reader.Failure();
        const size_t open = failure.find('(');
        const size_t close = failure.find(')', open);
        if (failure.find("is missing") == std::string::npos || open == std::string::npos || close == std::string::npos)
            throw std::logic_error("unexpected row failure: " + failure);
        names.push_back(failure.substr(open + 1, close - open - 1));
        cells.push_back("0");
    }
}

/// The built-in resource folder of one test. Tables are given as a header line naming some
/// columns, then one line per row with those columns' cells; the columns a fixture does not
/// name stay empty (0 or the empty text). `Load` hands every table written so far to the
/// table manager; tables not written have no rows. The destructor reloads an empty set, so
/// no fixture row outlives its test.
class FixtureTables
{
public:
    FixtureTables()
    {
        _root = std::filesystem::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Data" / "TableData");
        engine::Resources::SetRoot(_root);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
    }
    ~FixtureTables()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root / "Data" / "TableData", ignored);
        Table_Manager::Instance().Init(true);
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(_root, ignored);
    }
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

    template <class T> FixtureTables& Set(std::string_view fixture)
    {
        const std::vector<std::string> columns = ColumnNames<T>();
        std::vector<std::string_view> lines = ModelMath::Split(fixture, '\n');
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        std::string plain;
        if (!lines.empty())
        {
            std::vector<size_t> positions;
            for (std::string_view name : ModelMath::Split(lines[0], ','))
            {
                size_t position = 0;
                while (position < columns.size() && columns[position] != name)
                    ++position;
                if (position == columns.size())
                    throw std::logic_error(fmt::format("{} has no column {}", T::FileName, name));
                positions.push_back(position);
            }
            for (size_t i = 1; i < lines.size(); ++i)
            {
                std::vector<std::string> cells(columns.size());
                const auto values = ModelMath::Split(lines[i], ',');
                for (size_t c = 0; c < values.size() && c < positions.size(); ++c)
                    cells[positions[c]] = std::string(values[c]);
                for (size_t c = 0; c < cells.size(); ++c)
                    plain += (c == 0 ? "" : ",") + cells[c];
                plain += '\n';
            }
        }
        const auto stored = Encrypt::AESEncrypt256(plain, Encrypt::Key::Get());
        if (!stored)
            throw std::logic_error("the content key cannot encipher");
        std::ofstream(_root / "Data" / "TableData" / T::FileName, std::ios::binary) << *stored;
        return *this;
    }

    /// The shipped rows of table T, as the content pack holds them in `contentTables` (the
    /// source tree's content/tables), followed by `extraRows` written with every column in
    /// file order: screenshots then look up what the real content looks up.
    template <class T>
    FixtureTables& SetShipped(const std::filesystem::path& contentTables, std::string_view extraRows = {})
    {
        std::ifstream file(contentTables / (std::string(T::FileName) + ".csv"), std::ios::binary);
        if (!file)
            throw std::logic_error(fmt::format("no shipped table {}", T::FileName));
        std::string plain((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!plain.empty() && plain.back() != '\n')
            plain += '\n';
        plain += extraRows;
        const auto stored = Encrypt::AESEncrypt256(plain, Encrypt::Key::Get());
        if (!stored)
            throw std::logic_error("the content key cannot encipher");
        std::ofstream(_root / "Data" / "TableData" / T::FileName, std::ios::binary) << *stored;
        return *this;
    }

    /// Writes a plain text resource (a text table) under the root.
    void WriteText(std::string_view relativePath, std::string_view content) const
    {
        const auto path = _root / std::filesystem::path(std::string(relativePath));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    void Load() const { Table_Manager::Instance().Init(true); }

    /// Makes `table` (key, tab, text per line) the Korean text table and switches the text
    /// service to it afresh.
    void UseTexts(std::string_view table) const
    {
        WriteText("Data/TableData/String_KO.txt", table);
        TextManager::Instance().ChangeLanguage(TextManager::Language::None, false);
        TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);
    }

private:
    std::filesystem::path _root;
};

} // namespace model_testing
