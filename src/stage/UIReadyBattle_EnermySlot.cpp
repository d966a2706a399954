/*
 * Fills one monster cell and, on a click, opens the information popup for it. SetSlot keeps the
 * record that OnClickImpl later sends, so a click concerns the monster set last.
 */
#include "stage/UIReadyBattle_EnermySlot.h"

#include "resources/ResourceLoad.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "stage/StageWidgets.h"
#include "ui/UISprite.h"

void UIReadyBattle_EnermySlot::SetSlot(std::shared_ptr<Data_Character_Monster> info, int32_t count, bool isBoss)
{
    _info = std::move(info);
    if (Boss)
        Boss->SetActive(isBoss);
    if (Frame)
        Frame->SetSprite(FramSprites[isBoss ? 0 : 1]);
    if (Count)
        Count->SetText("x" + GameUtil::ToNumberText(count));
    // With no record, the boss mark, frame and count are already redrawn, while level and portrait
    // stay as they were.
    if (!_info)
        return;
    if (Level)
        Level->SetText(GameUtil::ToLevelText(_info->Level));
    if (Portrait)
        stage_widgets::ApplyOrKeep(*Portrait,
                                   ResourceLoad::GetCharacterPotraitImage(_info->ResourceKey().value_or(""), 0));
}

void UIReadyBattle_EnermySlot::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIMonsterInformation"));
    // The popup is pushed first; the record travels in a second message, wrapped for delivery
    // after the push.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_MonsterInfomation_SetInfo, _info));
}
