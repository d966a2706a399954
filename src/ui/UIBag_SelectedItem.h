#pragma once
// The bag's detail panel of the selected entry.

#include <memory>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBase.h"

class UICommonItemNavigationList;
class UICommonRewardSlot;

namespace engine::ui
{
class Text;
}

// clang-format off
#define GC_LIST_UIBag_SelectedItem_NaviTag(X) \
    X(Get, 0) \
    X(Use, 1)
// clang-format on

/// The selected entry's cell, amount, name and explanation, with its where-to-get and
/// where-to-use places; one of the two lists shows at a time.
class UIBag_SelectedItem : public UIBase
{
public:
    GC_NESTED_ENUM(NaviTag, GC_LIST_UIBag_SelectedItem_NaviTag);

    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<UICommonItemNavigationList> NaviList;
    engine::Ref<UICommonItemNavigationList> UseNaviList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetSelectInfo();

    const std::shared_ptr<UIBag_ListSlot::ItemInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<UIBag_ListSlot::ItemInfo> _info;
    NaviTag _curTag = NaviTag::Get;
};
