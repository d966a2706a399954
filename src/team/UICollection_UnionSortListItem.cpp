/*
 * Keeps a check mark in step with `isCheck`: a click flips the flag, redraws the mark and posts
 * the faction, while the init message sets the flag back to checked.
 */
#include "team/UICollection_UnionSortListItem.h"

#include "ui/UICommonGachaCharacterProduction.h"

void UICollection_UnionSortListItem::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Story_InitSort);
}

void UICollection_UnionSortListItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Story_InitSort)
    {
        isCheck = true;
        ShowCheck();
    }
}

void UICollection_UnionSortListItem::OnClickImpl()
{
    isCheck = !isCheck;
    ShowCheck();
    // The payload is the faction alone; it does not say whether the entry is now checked.
    SendMessage(MessageID::Event_Story_OnClick_UnionSort, union_Type);
}

void UICollection_UnionSortListItem::ShowCheck()
{
    if (CheckImg)
        CheckImg->SetActive(isCheck);
}
