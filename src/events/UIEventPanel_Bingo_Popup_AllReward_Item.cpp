/*
 * Draws one all-bingo reward by showing one of three faces and writing to that face's slot and
 * texts alone.
 */
#include "events/UIEventPanel_Bingo_Popup_AllReward_Item.h"

#include "events/UIEventPanel_Bingo.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"
#include "ui/UICommonRewardSlot.h"

void UIEventPanel_Bingo_Popup_AllReward_Item::SetReward(const Info& info)
{
    // With a clear count of 2, index 3 is ahead, index 2 is next and indexes 0 and 1 are claimed,
    // so exactly one face is active.
    const bool ahead = info.index > info.clearCount;
    const bool next = info.index == info.clearCount;
    if (Basic)
        Basic->SetActive(ahead);
    if (Select)
        Select->SetActive(next);
    if (Clear)
        Clear->SetActive(!ahead && !next);
    const auto& slot = ahead ? Basic_RewardItemImg : next ? Select_RewardItemImg : Clear_RewardItemImg;
    const auto& text = ahead ? Basic_RewardText : next ? Select_RewardText : Clear_RewardText;
    const auto& count = ahead ? Basic_RewardCount : next ? Select_RewardCount : Clear_RewardCount;
    // While the reward is ahead, the slot gets a count of 0; the count label below still gets the
    // real one.
    if (slot)
        slot->Set(info.rewardType, info.rewardID, ahead ? 0 : info.rewardCount, false, !ahead);
    if (text)
        text->SetText(BingoNumberText("event_100days_bingo_goods_all", info.index + 1));
    if (count)
        count->SetText(bingo_buttons::CountText(info.rewardCount));
}
