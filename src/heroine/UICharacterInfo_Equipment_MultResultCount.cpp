/*
 * Fills the totals of a finished run and the sentence for why it stopped, all from one result
 * message. ResultOf picks that message out, and a result without counts changes nothing.
 */
#include "heroine/UICharacterInfo_Equipment_MultResultCount.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/CountSet.h"
#include "heroine/EnhanceRepeatParts.h"

namespace
{

using enhance_repeat::ResultOf;
using enhance_repeat::Write;

} // namespace

void UICharacterInfo_Equipment_MultResultCount::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultCount::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result || !result->CountSetting)
        return;
    Write(CountText, result->CountSetting->CountNum);
    Write(SuccessText, result->CountSetting->SuccessNum);
    Write(FailText, result->CountSetting->FailNum);
    // The text key ends in `stringNum` plus one, so a `stringNum` of 0 looks up
    // "ui_equipment_upgrade_expl_result_1" and 2 looks up the key ending in 3.
    if (engine::ui::Text* history = HistoryText.Get())
        history->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_expl_result_" +
                                                         std::to_string(result->stringNum + 1)));
}
