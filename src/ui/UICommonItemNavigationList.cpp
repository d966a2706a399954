/*
 * Turns a '#'-joined text of ids into navigation targets and targets into list slots.
 * ParseNaviList only filters and converts; its result is handed to CreateNaviList, which pairs
 * each target with the currency and item, and CreateSlots replaces the content of the list.
 */
#include "ui/UICommonItemNavigationList.h"

#include <charconv>
#include <string>

#include "core/LogManager.h"
#include "engine/Payload.h"
#include "ui/NavigationController.h"

namespace
{
bool KnownTarget(Type_Navigation navigation)
{
    // Built on the first call and kept for the rest of the run, so checking many ids does not
    // rebuild the table.
    static const NavigationController::Table table = NavigationController::BuildNavigationTable();
    return table.ContainsKey(navigation);
}
} // namespace

std::vector<Type_Navigation> UICommonItemNavigationList::ParseNaviList(std::string_view text)
{
    std::vector<Type_Navigation> targets;
    size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop. An empty text or a trailing '#'
    // gives one more empty piece, which is skipped.
    while (start <= text.size())
    {
        size_t end = text.find('#', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        int32_t id = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Both checks are needed: "7x" parses as 7 without an error but stops before the x, while
        // an id too large for int32_t reports an error.
        if (ec != std::errc() || ptr != piece.data() + piece.size())
        {
            LogManager::LogError("UICommonItemNavigationList: the place \"" + std::string(piece) + "\" of \"" +
                                 std::string(text) + "\" is no navigation id");
            continue;
        }
        const auto target = static_cast<Type_Navigation>(id);
        if (!KnownTarget(target))
        {
            LogManager::LogError("UICommonItemNavigationList: no navigation target " + std::to_string(id));
            continue;
        }
        targets.push_back(target);
    }
    return targets;
}

void UICommonItemNavigationList::CreateNaviList(const std::vector<Type_Navigation>& idList, int currencyID, int itemID)
{
    std::vector<std::shared_ptr<UICommonItemNaviationItem::Info>> infos;
    for (Type_Navigation id : idList)
        infos.push_back(std::make_shared<UICommonItemNaviationItem::Info>(
            UICommonItemNaviationItem::Info{currencyID, itemID, id}));
    CreateSlots(infos);
}

void UICommonItemNavigationList::CreateSlots(const std::vector<std::shared_ptr<UICommonItemNaviationItem::Info>>& infoList)
{
    DataList data;
    for (const auto& info : infoList)
        data.emplace_back(info);
    // The old slots are reset before the new data goes in, so a reused list starts over.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}
