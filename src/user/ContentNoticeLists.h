#pragma once
// The id lists the red-dot rules compare against: server lists and stored "#"-joined lists.

#include <algorithm>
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
/// no id, so every id is new.
class StoredIds
{
public:
    explicit StoredIds(SaveManager::Key key) : _items(SaveManager::GetStringList(key))
    {
        std::sort(_items.begin(), _items.end());
    }
    bool Contains(int32_t id) const { return std::binary_search(_items.begin(), _items.end(), std::to_string(id)); }
    /// Whether some id of `ids` is missing.
    template <class Ids> bool MissesAny(const Ids& ids) const
    {
        return std::any_of(ids.begin(), ids.end(), [this](int32_t id) { return !Contains(id); });
    }

private:
    std::vector<std::string> _items;
};

} // namespace ContentNoticeLists
