/*
 * Offers a set of preset counts, one per toggle, and sends the chosen one on when the count set is
 * clicked. The count set publishes its map of index to count and then checks index 0. Toggles
 * label themselves from that map, and a toggle whose SetNum equals the checked index reports it
 * back. The count set keeps that index and looks the count up only when clicked.
 */
#include "heroine/EnhanceCountPopup.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace
{

constexpr engine::Color ChosenColor = engine::Color::FromBytes(255, 221, 0);

} // namespace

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
    // Must follow the fill above, because toggles take their label from this map.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex, _setNum);
    // Takes the same path as a click on a toggle: `_selectIndex` is set by the matching toggle's
    // answer, not here.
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

// An index without an entry in the map gives 0.
int32_t UICharacterInfo_Equipment_MultenCountSet::SelectedCount() const
{
    const auto count = _setNum->find(_selectIndex);
    return count != _setNum->end() ? count->second : 0;
}

void UICharacterInfo_Equipment_MultenCountSet::OnClickImpl()
{
    // Delivered at once, so its listeners run before the count goes out below.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance, SelectedCount());
    SendMessage(MessageID::Call_UI_Pop);
}

void UICharacterInfo_Equipment_ToggleSet::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex);
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg);
}

void UICharacterInfo_Equipment_ToggleSet::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // A toggle whose SetNum is not in the map keeps its old text; one whose entry is 10 shows
    // "+10".
    case MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex:
        if (auto counts = data.As<std::map<int32_t, int32_t>>())
            if (auto count = counts->find(SetNum); count != counts->end())
                if (engine::ui::Text* text = SetnumText.Get())
                    text->SetText("+" + std::to_string(count->second));
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg:
        if (const int32_t* index = data.As<int32_t>())
        {
            // The toggles that don't match clear themselves here. With index 1 sent, SetNum 1
            // lights up while SetNum 0 hides its marker and turns white.
            const bool chosen = *index == SetNum;
            if (Selected)
                Selected->SetActive(chosen);
            if (engine::ui::Text* text = SetnumText.Get())
                text->SetColor(chosen ? ChosenColor : engine::Color::White());
            if (chosen)
                SendMessageImmediate(MessageID::Event_CharacterInfo_Equiment_MultEnhance_GetToggIndex, SetNum);
        }
        break;
    default:
        break;
    }
}

// Only announces the index; marker and colour change in OnMessage.
void UICharacterInfo_Equipment_ToggleSet::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg, SetNum);
}
