#pragma once
// The rules by which a row constructor turns the cells of one table line into its fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Hands out the cells of one line in column order, one per field the row constructor
/// reads. The first cell that breaks a rule (or is missing) fails the row: the reader keeps
/// that failure's description, and later reads only return defaults, so a constructor can
/// read all its fields unconditionally and the loader drops the row afterwards.
class TableRowReader
{
public:
    explicit TableRowReader(std::span<const std::string_view> cells) : _cells(cells) {}

    /// An int cell: empty gives 0; otherwise a signed 32-bit decimal number, with white space
    /// around it and a sign allowed, and nothing else.
    int32_t Int(const char* field);

    /// An int cell that must not be empty.
    int32_t IntNotEmpty(const char* field);

    /// A float cell: empty gives 0; otherwise a finite decimal number with '.' as the point,
    /// whatever the device's language.
    float Float(const char* field);

    /// A string cell, as it stands.
    std::string String(const char* field);

    bool Failed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }

    /// Cells read so far, which is the column count of a row type once its constructor ran.
    size_t Position() const { return _next; }

    /// The conversions of non-empty int and float cells, nullopt for a cell that is not one.
    static std::optional<int32_t> ParseInt(std::string_view cell);
    static std::optional<float> ParseFloat(std::string_view cell);

private:
    // The next cell, or nullopt once the row has failed or the line has no more cells.
    std::optional<std::string_view> Next(const char* field);
    void Fail(const char* field, std::string_view cell, const char* what);

    std::span<const std::string_view> _cells;
    size_t _next = 0;
    std::string _failure;
};
