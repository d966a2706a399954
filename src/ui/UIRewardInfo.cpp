/*
 * Fills a grid with one cell for each reward in a message and sets the title from another. Show
 * first decides from the reward count whether the list scrolls, which settles the content height
 * and the alignment, and then creates the cells under Items.
 */
#include "ui/UIRewardInfo.h"

#include "core/Msg_RewardInfo.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/PayloadText.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIString.h"

void UIRewardInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_RewardInfo_Info);
    AddListener(MessageID::Call_RewardInfo_SetTitle);
}

void UIRewardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_RewardInfo_Info)
    {
        if (auto info = data.As<Msg_RewardInfo>())
            Show(*info);
    }
    else if (msgID == MessageID::Call_RewardInfo_SetTitle && Title)
        Title->SetName(ui_payload::PayloadText(data));
}

void UIRewardInfo::Show(const Msg_RewardInfo& data)
{
    const int count = static_cast<int>(data.Rewards.size());
    // Exactly twelve rewards, two full rows, still count as not scrolling.
    const bool scroll = count > ScrollLockCount;
    if (ScrollView)
        ScrollView->SetVertical(scroll);
    if (scroll)
    {
        // Rounds up to whole rows: 13 rewards give (13 + 5) / 6 = 3 rows, so the content becomes
        // 345 high.
        const int rows = (count + CountPerLine - 1) / CountPerLine;
        if (Items)
            Items->SetSizeDelta({Items->SizeDelta().x, static_cast<float>(rows) * ItemHeight});
        // A scrolling list has to begin at the top edge; a short one is centred in the space
        // instead.
        if (GridLayoutGroup)
            GridLayoutGroup->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    }
    else if (GridLayoutGroup)
        GridLayoutGroup->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    if (!Items)
        return;
    for (const Msg_RewardInfo::Reward& reward : data.Rewards)
    {
        engine::GameObject* cell = engine::Templates::Instantiate(Slot, &Items->GameObject());
        // A cell that could not be created, or that has no slot component, is passed over and the
        // remaining rewards are still shown.
        if (auto* slot = cell != nullptr ? cell->GetComponent<UICommonRewardSlot>() : nullptr)
            slot->Set(reward.Type, reward.ID, reward.Count, false, true);
    }
}
