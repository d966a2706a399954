#pragma once
// The one-column list of an item's places.

#include <memory>
#include <string_view>
#include <vector>

#include "core/Type_Navigation.h"
#include "ui/UICommonItemNaviationItem.h"
#include "ui/UIListVertical.h"

/// The where-to-get or where-to-use places of an item, one entry per navigation target.
class UICommonItemNavigationList : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 164.0f;
    static constexpr float SlotStart_Y = -27.8f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 55.0f;
    static constexpr int ListLine = 1;

    void CreateNaviList(const std::vector<Type_Navigation>& idList, int currencyID, int itemID);
    void CreateSlots(const std::vector<std::shared_ptr<UICommonItemNaviationItem::Info>>& infoList);

    /// The targets of a place list as the tables write it, ids joined by '#'. Empty pieces
    /// are skipped; a piece that is no whole number is skipped with one error line, and so is
    /// a target the navigation table does not know.
    static std::vector<Type_Navigation> ParseNaviList(std::string_view text);
};
