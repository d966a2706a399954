/*
 * Offers a fixed set of attempt counts to the toggles, remembers the index they report back, and
 * turns it into a count when the button is clicked. The offer is made in Start, and the click then
 * switches automatic mode on, sends the count and closes the popup, in that order.
 */
#include "heroine/UICharacterInfo_Equipment_MultenCountSet.h"

#include "engine/ui/Text.h"
#include "game/TextManager.h"

void UICharacterInfo_Equipment_MultenCountSet::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equiment_MultEnhance_GetToggIndex);
}

void UICharacterInfo_Equipment_MultenCountSet::Start()
{
    UIButtonBase::Start();
    _setNum->clear();
    for (size_t i = 0; i < Counts.size(); ++i)
        (*_setNum)[static_cast<int32_t>(i)] = Counts[i];
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex, _setNum);
    // Checking toggle 0 comes after the counts are offered and matches the initial `_selectIndex`,
    // so a click without a choice starts 3 attempts.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg, int32_t{0});
    if (engine::ui::Text* title = TitleText.Get())
        title->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_succession_set"));
    if (engine::ui::Text* history = HistoryText.Get())
        history->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_expl_succession_1"));
}

void UICharacterInfo_Equipment_MultenCountSet::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Equiment_MultEnhance_GetToggIndex)
        return;
    if (const int32_t* index = data.As<int32_t>())
        _selectIndex = *index;
}

int32_t UICharacterInfo_Equipment_MultenCountSet::SelectedCount() const
{
    // Index 2 gives 10 attempts. An index outside the offer gives 0, as does a call before Start
    // has filled the map.
    const auto count = _setNum->find(_selectIndex);
    return count != _setNum->end() ? count->second : 0;
}

void UICharacterInfo_Equipment_MultenCountSet::OnClickImpl()
{
    // Automatic mode is announced before the count, so listeners are told of the mode first and of
    // the run second.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance, SelectedCount());
    SendMessage(MessageID::Call_UI_Pop);
}
