#include "platform/Workbook.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <tuple>

namespace platform
{

namespace
{

const CellValue NoValue{};
constexpr double StoredPadding = 5.0 / 7.0;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// ---- reading ---------------------------------------------------------------------------

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// One part of the package as text; none when the part is absent, an error when it cannot be
// read or is larger than a workbook part may be.
struct Part
{
    std::optional<std::string> text;
    std::string error;
};

Part ReadPart(zip_t* archive, const std::string& name)
{
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0)
        return {};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return {std::nullopt, "the part " + name + " cannot be read"};
    if (stat.size > Workbook::MaxPartBytes)
        return {std::nullopt, "the part " + name + " is too large"};
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file)
        return {std::nullopt, "the part " + name + " cannot be opened: " + zip_strerror(archive)};
    std::string text(static_cast<size_t>(stat.size), '\0');
    zip_uint64_t done = 0;
    while (done < stat.size)
    {
        const zip_int64_t got = zip_fread(file.get(), text.data() + done, stat.size - done);
        if (got <= 0)
            return {std::nullopt, "the part " + name + " is damaged"};
        done += static_cast<zip_uint64_t>(got);
    }
    return {std::move(text), {}};
}

std::string_view LocalName(const pugi::xml_node& node)
{
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view LocalName(const pugi::xml_attribute& attribute)
{
    std::string_view name = attribute.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The attribute of that local name, whatever its namespace prefix.
pugi::xml_attribute Attribute(const pugi::xml_node& node, std::string_view name)
{
    for (pugi::xml_attribute a : node.attributes())
        if (LocalName(a) == name)
            return a;
    return {};
}

template <class F>
void ForChildren(const pugi::xml_node& node, std::string_view name, F&& f)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == name)
            f(child);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == name)
            return child;
    return {};
}

// Workbook texts carry characters that XML cannot hold as "_xHHHH_".
std::string DecodeEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_')
        {
            unsigned value = 0;
            const char* first = text.data() + i + 2;
            const auto [end, error] = std::from_chars(first, first + 4, value, 16);
            if (error == std::errc() && end == first + 4)
            {
                if (value < 0x80)
                    out.push_back(static_cast<char>(value));
                else if (value < 0x800)
                {
                    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
                    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
                }
                else
                {
                    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
                    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
                    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
                }
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The text of a shared string item or an inline string: its own <t>, or the <t> of each run;
// phonetic hints (<rPh>) are not part of the text.
std::string StringItemText(const pugi::xml_node& item)
{
    std::string text;
    for (pugi::xml_node child : item.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = LocalName(child);
        if (name == "t")
            text += child.text().get();
        else if (name == "r")
            text += Child(child, "t").text().get();
    }
    return DecodeEscapes(text);
}

// "B12" -> (12, 2); none when the reference is malformed.
std::optional<std::pair<int32_t, int32_t>> ParseReference(std::string_view ref)
{
    int32_t column = 0;
    size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
    {
        column = column * 26 + (ref[i] - 'A' + 1);
        if (column > 16384)
            return std::nullopt;
    }
    int32_t row = 0;
    const auto [end, error] = std::from_chars(ref.data() + i, ref.data() + ref.size(), row);
    if (i == 0 || error != std::errc() || end != ref.data() + ref.size() || row < 1 || row > 1048576)
        return std::nullopt;
    return std::make_pair(row, column);
}

std::string ResolveTarget(std::string_view target)
{
    if (!target.empty() && target.front() == '/')
        return std::string(target.substr(1));
    return "xl/" + std::string(target);
}

bool ParseXml(pugi::xml_document& doc, const std::string& text)
{
    return static_cast<bool>(doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single));
}

std::string ReadSheet(const pugi::xml_node& worksheet, const std::vector<std::string>& shared, Worksheet& sheet)
{
    int32_t nextRow = 1;
    pugi::xml_node data = Child(worksheet, "sheetData");
    std::string error;
    ForChildren(data, "row", [&](const pugi::xml_node& rowNode) {
        if (!error.empty())
            return;
        int32_t row = nextRow;
        if (pugi::xml_attribute r = Attribute(rowNode, "r"))
            row = r.as_int(0);
        if (row < 1 || row > 1048576)
        {
            error = "a row number is out of range";
            return;
        }
        nextRow = row + 1;
        int32_t nextColumn = 1;
        ForChildren(rowNode, "c", [&](const pugi::xml_node& cell) {
            if (!error.empty())
                return;
            int32_t column = nextColumn;
            if (pugi::xml_attribute r = Attribute(cell, "r"))
            {
                const auto at = ParseReference(r.value());
                if (!at)
                {
                    error = std::string("the cell reference \"") + r.value() + "\" is malformed";
                    return;
                }
                column = at->second;
            }
            nextColumn = column + 1;
            const std::string_view type = Attribute(cell, "t").value();
            const pugi::xml_node v = Child(cell, "v");
            const std::string_view raw = v.text().get();
            if (type == "inlineStr")
                sheet.SetText(row, column, StringItemText(Child(cell, "is")));
            else if (type == "s")
            {
                const size_t index = static_cast<size_t>(v.text().as_ullong(shared.size()));
                if (index >= shared.size())
                {
                    error = "a cell names a shared text that does not exist";
                    return;
                }
                sheet.SetText(row, column, shared[index]);
            }
            else if (type == "str" || type == "e" || type == "d")
            {
                if (v)
                    sheet.SetText(row, column, DecodeEscapes(raw));
            }
            else if (type == "b")
            {
                if (v)
                    sheet.SetBool(row, column, raw == "1" || raw == "true");
            }
            else if (!raw.empty())
            {
                double number = 0;
                const auto [end, e] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
                if (e != std::errc() || end != raw.data() + raw.size())
                {
                    error = "a number cell holds \"" + std::string(raw) + "\"";
                    return;
                }
                sheet.SetNumber(row, column, number);
            }
        });
    });
    return error;
}

// ---- writing ---------------------------------------------------------------------------

bool IsEscape(std::string_view text, size_t at)
{
    if (at + 6 >= text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 2, text.begin() + static_cast<std::ptrdiff_t>(at) + 6,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// libxlsxwriter escapes control characters as "_xHHHH_" but leaves a text that already reads
// like one, which every reader would then decode: its underscore is escaped too.
std::string EscapeLiterals(const std::string& text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (IsEscape(text, i))
            out += "_x005F";
        out.push_back(text[i]);
    }
    return out;
}

// How wide a text is on screen, in character units: a wide East Asian character counts two.
double TextUnits(std::string_view text)
{
    double widest = 0;
    double units = 0;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        size_t length = 1;
        if (c >= 0xF0 && i + 3 < text.size())
        {
            cp = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) | (text[i + 3] & 0x3Fu);
            length = 4;
        }
        else if (c >= 0xE0 && i + 2 < text.size())
        {
            cp = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            length = 3;
        }
        else if (c >= 0xC0 && i + 1 < text.size())
        {
            cp = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        i += length;
        if (cp == '\n')
        {
            widest = std::max(widest, units);
            units = 0;
            continue;
        }
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
        units += wide ? 2 : 1;
    }
    return std::max(widest, units);
}

struct FormatKey
{
    bool centerVertically = false;
    bool centerHorizontally = false;
    bool wrap = false;
    HorizontalAlign align = HorizontalAlign::General;
    std::optional<uint32_t> fill;
    auto Tie() const { return std::tie(centerVertically, centerHorizontally, wrap, align, fill); }
    bool operator<(const FormatKey& other) const { return Tie() < other.Tie(); }
    bool IsPlain() const { return !centerVertically && !centerHorizontally && !wrap && align == HorizontalAlign::General && !fill; }
};

// One libxlsxwriter format per distinct combination of styles a cell, row or column needs.
class Formats
{
public:
    explicit Formats(lxw_workbook* workbook) : _workbook(workbook) {}

    lxw_format* Get(const FormatKey& key)
    {
        if (key.IsPlain())
            return nullptr;
        if (auto it = _formats.find(key); it != _formats.end())
            return it->second;
        lxw_format* format = workbook_add_format(_workbook);
        if (key.centerVertically)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        if (key.centerHorizontally || key.align == HorizontalAlign::Center)
            format_set_align(format, LXW_ALIGN_CENTER);
        else if (key.align == HorizontalAlign::Left)
            format_set_align(format, LXW_ALIGN_LEFT);
        if (key.wrap)
            format_set_text_wrap(format);
        if (key.fill)
        {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, *key.fill);
        }
        _formats.emplace(key, format);
        return format;
    }

private:
    lxw_workbook* _workbook;
    std::map<FormatKey, lxw_format*> _formats;
};

FormatKey KeyFor(const Worksheet::RowStyle* row, const Worksheet::ColumnStyle* column)
{
    FormatKey key;
    if (row != nullptr)
    {
        key.centerVertically = row->centerVertically;
        key.centerHorizontally = row->centerHorizontally;
    }
    if (column != nullptr)
    {
        key.wrap = column->wrap;
        key.align = column->align;
    }
    return key;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

std::string WriteSheet(lxw_workbook* workbook, Formats& formats, const Worksheet& sheet)
{
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.Name().c_str());
    if (ws == nullptr)
        return "the sheet name \"" + sheet.Name() + "\" cannot be written";
    for (const auto& [column, style] : sheet.ColumnStyles())
    {
        double width = style.fitToContents ? sheet.FittedWidth(column) : style.width.value_or(LXW_DEF_COL_WIDTH);
        // libxlsxwriter takes the width a spreadsheet program shows and stores it with the
        // cell padding of the default font added (5 pixels of 7 per character); the model's
        // width is the stored one, as readers see it.
        if (width > 1 + StoredPadding)
            width -= StoredPadding;
        const auto c = static_cast<lxw_col_t>(column - 1);
        if (const lxw_error e = worksheet_set_column(ws, c, c, width, formats.Get(KeyFor(nullptr, &style))); e != LXW_NO_ERROR)
            return std::string("column style: ") + lxw_strerror(e);
    }
    for (const auto& [row, style] : sheet.RowStyles())
    {
        const auto r = static_cast<lxw_row_t>(row - 1);
        if (const lxw_error e = worksheet_set_row(ws, r, style.height.value_or(LXW_DEF_ROW_HEIGHT), formats.Get(KeyFor(&style, nullptr)));
            e != LXW_NO_ERROR)
            return std::string("row style: ") + lxw_strerror(e);
    }
    // Every cell carries the styles of its row, its column and its own fill, since a cell
    // with a format of its own does not take its row's or column's.
    std::map<std::pair<int32_t, int32_t>, bool> written;
    const auto cellFormat = [&](int32_t row, int32_t column) {
        FormatKey key = KeyFor(Find(sheet.RowStyles(), row), Find(sheet.ColumnStyles(), column));
        if (const uint32_t* fill = Find(sheet.Fills(), std::make_pair(row, column)))
            key.fill = *fill;
        return formats.Get(key);
    };
    for (const auto& [row, cells] : sheet.Rows())
    {
        for (const auto& [column, value] : cells)
        {
            const auto r = static_cast<lxw_row_t>(row - 1);
            const auto c = static_cast<lxw_col_t>(column - 1);
            lxw_format* format = cellFormat(row, column);
            lxw_error e = LXW_NO_ERROR;
            if (const auto* text = std::get_if<std::string>(&value))
                e = text->empty() ? (format != nullptr ? worksheet_write_blank(ws, r, c, format) : LXW_NO_ERROR)
                                  : worksheet_write_string(ws, r, c, EscapeLiterals(*text).c_str(), format);
            else if (const auto* number = std::get_if<double>(&value))
                e = worksheet_write_number(ws, r, c, *number, format);
            else if (const auto* flag = std::get_if<bool>(&value))
                e = worksheet_write_boolean(ws, r, c, *flag ? 1 : 0, format);
            if (e != LXW_NO_ERROR)
                return fmt::format("cell ({}, {}): {}", row, column, lxw_strerror(e));
            written[{row, column}] = true;
        }
    }
    // A fill on a cell without a value still shows.
    for (const auto& [at, rgb] : sheet.Fills())
    {
        if (written.contains(at))
            continue;
        if (const lxw_error e = worksheet_write_blank(ws, static_cast<lxw_row_t>(at.first - 1),
                                                      static_cast<lxw_col_t>(at.second - 1), cellFormat(at.first, at.second));
            e != LXW_NO_ERROR)
            return std::string("fill: ") + lxw_strerror(e);
    }
    return {};
}

} // namespace

std::string CellText(const CellValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<double>(&value))
        return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return {};
}

const CellValue& Worksheet::Get(int32_t row, int32_t column) const
{
    const auto r = _rows.find(row);
    if (r == _rows.end())
        return NoValue;
    const auto c = r->second.find(column);
    return c == r->second.end() ? NoValue : c->second;
}

void Worksheet::Set(int32_t row, int32_t column, CellValue value)
{
    if (row < 1 || column < 1)
        return;
    if (std::holds_alternative<std::monostate>(value))
    {
        if (auto r = _rows.find(row); r != _rows.end())
        {
            r->second.erase(column);
            if (r->second.empty())
                _rows.erase(r);
        }
        return;
    }
    _rows[row][column] = std::move(value);
}

int32_t Worksheet::UsedRowCount() const { return _rows.empty() ? 0 : _rows.rbegin()->first; }

int32_t Worksheet::UsedColumnCount() const
{
    int32_t last = 0;
    for (const auto& [row, cells] : _rows)
        if (!cells.empty())
            last = std::max(last, cells.rbegin()->first);
    return last;
}

void Worksheet::SetRowCenter(int32_t row, bool vertically, bool horizontally)
{
    RowStyle& style = _rowStyles[row];
    style.centerVertically = vertically;
    style.centerHorizontally = horizontally;
}

void Worksheet::SetColumnWidth(int32_t column, double width)
{
    ColumnStyle& style = _columnStyles[column];
    style.width = width;
    style.fitToContents = false;
}

double Worksheet::FittedWidth(int32_t column) const
{
    double units = 0;
    for (const auto& [row, cells] : _rows)
        if (const auto it = cells.find(column); it != cells.end())
            units = std::max(units, TextUnits(CellText(it->second)));
    return std::min(255.0, std::max(LXW_DEF_COL_WIDTH, units + 2.0));
}

WorkbookOpenResult Workbook::Open(const std::filesystem::path& file)
{
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!archive)
    {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string message = std::string("not a workbook (") + zip_error_strerror(&error) + ")";
        zip_error_fini(&error);
        return {std::nullopt, message};
    }
    const auto fail = [](std::string message) { return WorkbookOpenResult{std::nullopt, std::move(message)}; };

    const Part workbookPart = ReadPart(archive.get(), "xl/workbook.xml");
    if (!workbookPart.text)
        return fail(workbookPart.error.empty() ? "not a workbook (no xl/workbook.xml)" : workbookPart.error);
    pugi::xml_document workbookXml;
    if (!ParseXml(workbookXml, *workbookPart.text))
        return fail("xl/workbook.xml is not well-formed");

    // The relationships name each sheet's part and the shared texts.
    std::map<std::string, std::string, std::less<>> targets;
    std::string sharedTarget = "xl/sharedStrings.xml";
    const Part relsPart = ReadPart(archive.get(), "xl/_rels/workbook.xml.rels");
    if (!relsPart.error.empty())
        return fail(relsPart.error);
    if (relsPart.text)
    {
        pugi::xml_document rels;
        if (!ParseXml(rels, *relsPart.text))
            return fail("xl/_rels/workbook.xml.rels is not well-formed");
        ForChildren(rels.document_element(), "Relationship", [&](const pugi::xml_node& r) {
            const std::string target = ResolveTarget(Attribute(r, "Target").value());
            const std::string_view type = Attribute(r, "Type").value();
            if (type.ends_with("/sharedStrings"))
                sharedTarget = target;
            targets[Attribute(r, "Id").value()] = target;
        });
    }

    std::vector<std::string> shared;
    const Part sharedPart = ReadPart(archive.get(), sharedTarget);
    if (!sharedPart.error.empty())
        return fail(sharedPart.error);
    if (sharedPart.text)
    {
        pugi::xml_document sst;
        if (!ParseXml(sst, *sharedPart.text))
            return fail(sharedTarget + " is not well-formed");
        ForChildren(sst.document_element(), "si", [&](const pugi::xml_node& si) { shared.push_back(StringItemText(si)); });
    }

    Workbook workbook;
    std::string error;
    ForChildren(Child(workbookXml.document_element(), "sheets"), "sheet", [&](const pugi::xml_node& s) {
        if (!error.empty())
            return;
        const std::string name = s.attribute("name").value();
        const auto target = targets.find(std::string_view(Attribute(s, "id").value()));
        if (target == targets.end())
        {
            error = "the sheet \"" + name + "\" has no part";
            return;
        }
        const Part sheetPart = ReadPart(archive.get(), target->second);
        if (!sheetPart.text)
        {
            error = sheetPart.error.empty() ? "the part of the sheet \"" + name + "\" is missing" : sheetPart.error;
            return;
        }
        pugi::xml_document sheetXml;
        if (!ParseXml(sheetXml, *sheetPart.text))
        {
            error = target->second + " is not well-formed";
            return;
        }
        Worksheet& sheet = workbook.AddSheet(name);
        if (std::string e = ReadSheet(sheetXml.document_element(), shared, sheet); !e.empty())
            error = "sheet \"" + name + "\": " + e;
    });
    if (!error.empty())
        return fail(std::move(error));
    return {std::move(workbook), {}};
}

Worksheet* Workbook::FindSheet(std::string_view name)
{
    for (const auto& sheet : _sheets)
        if (EqualsIgnoreCase(sheet->Name(), name))
            return sheet.get();
    return nullptr;
}

const Worksheet* Workbook::FindSheet(std::string_view name) const
{
    return const_cast<Workbook*>(this)->FindSheet(name);
}

Worksheet& Workbook::AddSheet(std::string name)
{
    _sheets.push_back(std::make_unique<Worksheet>(std::move(name)));
    return *_sheets.back();
}

bool Workbook::DeleteSheet(std::string_view name)
{
    const auto it = std::find_if(_sheets.begin(), _sheets.end(),
                                 [name](const auto& sheet) { return EqualsIgnoreCase(sheet->Name(), name); });
    if (it == _sheets.end())
        return false;
    _sheets.erase(it);
    return true;
}

WorkbookStatus Workbook::Save(const std::filesystem::path& file) const
{
    // The new workbook is written beside its target under a name of this process, then
    // renamed over it.
    std::filesystem::path temporary = file;
    temporary += fmt::format(".{}.new", ::getpid());
    lxw_workbook_options options{};
    lxw_workbook* workbook = workbook_new_opt(temporary.c_str(), &options);
    if (workbook == nullptr)
        return {false, "the workbook " + temporary.string() + " cannot be made"};
    Formats formats(workbook);
    std::string error;
    for (const auto& sheet : _sheets)
        if (error.empty())
            error = WriteSheet(workbook, formats, *sheet);
    const lxw_error closed = workbook_close(workbook);
    std::error_code ignored;
    if (!error.empty() || closed != LXW_NO_ERROR)
    {
        std::filesystem::remove(temporary, ignored);
        return {false, !error.empty() ? error : std::string("cannot write ") + file.string() + ": " + lxw_strerror(closed)};
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed)
    {
        std::filesystem::remove(temporary, ignored);
        return {false, "cannot replace " + file.string() + ": " + renamed.message()};
    }
    return {true, {}};
}

} // namespace platform
