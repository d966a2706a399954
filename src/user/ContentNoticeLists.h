#pragma once
// The id lists the red-dot rules compare against: server lists and stored "#"-joined lists.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SaveManager.h"

namespace ContentNoticeLists
{

/// A server id list, sorted once for the many membership tests of one pass.
class IdSet
{
public:
    explicit IdSet(std::vector<int32_t> ids) : _ids(std::move(ids)) { std::sort(_ids.begin(), _ids.end()); }
    bool Contains(int32_t id) const { return std::binary_search(_ids.begin(), _ids.end(), id); }

private:
    std::vector<int32_t> _ids;
};

/// A stored list of seen ids, compared by the decimal text of each id; an empty list holds
/// no id, so every id is new. Items written as an id's own decimal text are kept as numbers
/// (an item such as "012" or "x" is the text of no id and can never match).
class StoredIds
{
public:
    explicit StoredIds(SaveManager::Key key)
    {
        for (const std::string& item : SaveManager::GetStringList(key))
        {
            int32_t id = 0;
            const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
            if (error == std::errc() && end == item.data() + item.size() && std::to_string(id) == item)
                _ids.push_back(id);
        }
        std::sort(_ids.begin(), _ids.end());
    }
    bool Contains(int32_t id) const { return std::binary_search(_ids.begin(), _ids.end(), id); }
    /// Whether some id of `ids` is missing.
    template <class Ids> bool MissesAny(const Ids& ids) const
    {
        return std::any_of(ids.begin(), ids.end(), [this](int32_t id) { return !Contains(id); });
    }

private:
    std::vector<int32_t> _ids;
};

} // namespace ContentNoticeLists
