#pragma once
// Spreadsheet workbooks (".xlsx") for the scenario authoring tool: an in-memory model of
// sheets, cell values and the few styles the tool sets, read from a file by our own reader
// (libzip and pugixml) and written whole by libxlsxwriter.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform
{

/// A cell's raw value: none, a text, a number or a boolean.
using CellValue = std::variant<std::monostate, std::string, double, bool>;

/// A value as text: none is empty, a number in its shortest decimal form ("1", "2.5"), a
/// boolean "True" or "False".
std::string CellText(const CellValue& value);

enum class HorizontalAlign : uint8_t
{
    General,
    Left,
    Center,
};

/// One sheet: cells addressed by 1-based row and column, and the row, column and cell styles
/// that a save writes. Reading a workbook fills only the values; its styles are not read.
class Worksheet
{
public:
    struct RowStyle
    {
        std::optional<double> height;
        bool centerVertically = false;
        bool centerHorizontally = false;
    };
    struct ColumnStyle
    {
        std::optional<double> width;
        bool fitToContents = false; // the width is measured from the cells when saved
        bool wrap = false;
        HorizontalAlign align = HorizontalAlign::General;
    };

    explicit Worksheet(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// The value at a cell; none for a cell never written or outside the sheet.
    const CellValue& Get(int32_t row, int32_t column) const;
    std::string GetText(int32_t row, int32_t column) const { return CellText(Get(row, column)); }
    void Set(int32_t row, int32_t column, CellValue value);
    void SetText(int32_t row, int32_t column, std::string text) { Set(row, column, std::move(text)); }
    void SetNumber(int32_t row, int32_t column, double number) { Set(row, column, number); }
    void SetBool(int32_t row, int32_t column, bool value) { Set(row, column, value); }

    /// The number of the last row that holds a value (0 for an empty sheet).
    int32_t UsedRowCount() const;
    /// The number of the last column that holds a value in any row.
    int32_t UsedColumnCount() const;

    void SetRowHeight(int32_t row, double height) { _rowStyles[row].height = height; }
    void SetRowCenter(int32_t row, bool vertically, bool horizontally);
    void SetColumnWidth(int32_t column, double width);
    void FitColumn(int32_t column) { _columnStyles[column].fitToContents = true; }
    void SetColumnWrap(int32_t column, bool wrap) { _columnStyles[column].wrap = wrap; }
    void SetColumnAlign(int32_t column, HorizontalAlign align) { _columnStyles[column].align = align; }
    /// A solid fill of the colour 0xRRGGBB.
    void SetFill(int32_t row, int32_t column, uint32_t rgb) { _fills[{row, column}] = rgb; }

    const std::map<int32_t, std::map<int32_t, CellValue>>& Rows() const { return _rows; }
    const std::map<int32_t, RowStyle>& RowStyles() const { return _rowStyles; }
    const std::map<int32_t, ColumnStyle>& ColumnStyles() const { return _columnStyles; }
    const std::map<std::pair<int32_t, int32_t>, uint32_t>& Fills() const { return _fills; }

    /// The width a column fitted to its contents gets: the widest line of its cells in
    /// character units (East Asian wide characters count two), plus a margin.
    double FittedWidth(int32_t column) const;

private:
    std::string _name;
    std::map<int32_t, std::map<int32_t, CellValue>> _rows;
    std::map<int32_t, RowStyle> _rowStyles;
    std::map<int32_t, ColumnStyle> _columnStyles;
    std::map<std::pair<int32_t, int32_t>, uint32_t> _fills;
};

struct WorkbookOpenResult;

/// The outcome of a save: `ok`, or the reason it failed.
struct WorkbookStatus
{
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

/// A workbook: its sheets in order. A new workbook has no sheet.
class Workbook
{
public:
    /// The most bytes one part of a workbook file may unpack to.
    static constexpr uint64_t MaxPartBytes = 64ull * 1024 * 1024;

    /// Reads a workbook file: every sheet's shared and inline texts, numbers and booleans
    /// (formulas give their cached value). Styles are not read.
    static WorkbookOpenResult Open(const std::filesystem::path& file);

    /// The sheet of that name, ignoring case; null when there is none.
    Worksheet* FindSheet(std::string_view name);
    const Worksheet* FindSheet(std::string_view name) const;
    /// Appends an empty sheet.
    Worksheet& AddSheet(std::string name);
    /// Removes the sheet of that name (ignoring case); false when there is none.
    bool DeleteSheet(std::string_view name);
    const std::vector<std::unique_ptr<Worksheet>>& Sheets() const { return _sheets; }

    /// Writes the whole workbook to a new file beside `file` and renames it over `file`, so
    /// the old file stays whole until the new one is complete.
    WorkbookStatus Save(const std::filesystem::path& file) const;

private:
    std::vector<std::unique_ptr<Worksheet>> _sheets;
};

struct WorkbookOpenResult
{
    std::optional<Workbook> workbook;
    std::string error;
};

} // namespace platform
