/*
 * Fills the bag's detail panel from the selection message and switches between its two place lists
 * by tag. Both lists are built on each selection, whichever is showing, so a tag change only has
 * to toggle their objects. Parts that are not set are skipped.
 */
#include "ui/UIBag_SelectedItem.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UICommonItemNavigationList.h"
#include "ui/UICommonRewardSlot.h"

void UIBag_SelectedItem::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Bag_SelectItem);
    AddListener(MessageID::Event_Bag_NaviTag_Change);
}

void UIBag_SelectedItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Bag_SelectItem)
    {
        // A payload of another type leaves the previous entry on show.
        if (auto info = data.As<UIBag_ListSlot::ItemInfo>())
        {
            _info = std::move(info);
            SetSelectInfo();
        }
    }
    else if (msgID == MessageID::Event_Bag_NaviTag_Change)
    {
        if (const auto* tag = data.As<NaviTag>())
        {
            _curTag = *tag;
            if (NaviList)
                NaviList->GameObject().SetActive(_curTag == NaviTag::Get);
            if (UseNaviList)
                UseNaviList->GameObject().SetActive(_curTag == NaviTag::Use);
        }
    }
}

// Reads the stored entry, so _info has to be set first; without one the panel stays as it is.
void UIBag_SelectedItem::SetSelectInfo()
{
    if (!_info)
        return;
    if (Slot)
        Slot->Set(_info->Type, _info->Id, 0, false, true);
    if (TMP_Count)
        TMP_Count->SetText(GameUtil::ToNumberText(_info->Count));
    if (TMP_Explain)
        TMP_Explain->SetText(GameUtil::GetRewardExplanation(_info->Type, _info->Id));
    if (TMP_Name)
        TMP_Name->SetText(GameUtil::GetRewardName(_info->Type, _info->Id));
    if (NaviList)
        NaviList->CreateNaviList(UICommonItemNavigationList::ParseNaviList(_info->Navigation), _info->Type, _info->Id);
    // The places of use are looked up by type and id, while the places to get it travel with the
    // entry.
    if (UseNaviList)
        UseNaviList->CreateNaviList(
            UICommonItemNavigationList::ParseNaviList(GameUtil::GetUseNavigation(_info->Type, _info->Id)), _info->Type,
            _info->Id);
}
