/*
 * Writes the awakened heroine's power on the result screen, listening for the same message that
 * fills the rest of it.
 */
#include "heroine/UICharacterInfo_Upgrade_AwakeResult_StatInfo.h"

#include <charconv>

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Upgrade_AwakeResult_StatInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo);
}

void UICharacterInfo_Upgrade_AwakeResult_StatInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo)
        return;
    // Needs both a heroine in the payload and a label; otherwise the text stays as it is. Power is
    // read as stored, with no recalculation here.
    if (const auto valkyrie = data.As<Data_Character_Valkyrie>(); valkyrie && TotalPower.Get())
        TotalPower->SetText(GameUtil::ToNumberText(valkyrie->Power));
}
