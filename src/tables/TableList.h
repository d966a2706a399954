#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

/// The rows of one table in file order, as `Table_Manager::GetDataList` hands them out.
/// Taking a list copies one pointer: it shares the table's immutable row vector, so no
/// caller can change the table through it, and the rows stay alive for as long as the list
/// (or any row taken from it) is held, also after a reload has replaced the table.
/// `ToVector` gives a vector of the same rows to sort or filter in place.
template <class T> class TableList
{
public:
    using Row = std::shared_ptr<const T>;
    using Rows = std::vector<Row>;
    using const_iterator = typename Rows::const_iterator;

    TableList() = default;
    explicit TableList(std::shared_ptr<const Rows> rows) : _rows(std::move(rows)) {}

    const_iterator begin() const { return Get().begin(); }
    const_iterator end() const { return Get().end(); }
    size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    const Row& operator[](size_t index) const { return Get()[index]; }
    const Row& front() const { return Get().front(); }
    const Row& back() const { return Get().back(); }

    Rows ToVector() const { return Get(); }

    /// Lets go of the rows; the table itself is untouched.
    void clear() { _rows.reset(); }

private:
    const Rows& Get() const
    {
        static const Rows none;
        return _rows ? *_rows : none;
    }

    std::shared_ptr<const Rows> _rows;
};
