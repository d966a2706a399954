#pragma once
// One place of an item's where-to-get or where-to-use list.

#include <cstdint>

#include "core/Type_Navigation.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

/// A place: its icon and name from the content resources of the navigation target; a tap
/// goes there (Call_Navigation_Goto).
class UICommonItemNaviationItem : public UIListItemBase
{
public:
    /// The data of one entry; travels as a std::shared_ptr<Info>.
    struct Info
    {
        int32_t CurrencyID = 0;
        int32_t ItemID = 0;
        Type_Navigation Navigation = Type_Navigation::Shop;
    };

    engine::Ref<engine::ui::Text> TMP_NaviSite;
    engine::Ref<engine::ui::Image> Image_Mark;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
