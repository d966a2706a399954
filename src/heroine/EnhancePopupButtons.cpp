/*
 * Turns the messages of an enhancement attempt into what the player sees and can press. A
 * calculation message carrying an InputEnhanceData refreshes the rate, the gold and the enhance
 * button's marker, while the begin and end messages lock and release the controls, with auto mode
 * stretching the lock over several attempts. The widgets do not call one another: they register
 * messages in AddMessageListener, keep the last models received and answer clicks by sending
 * messages. On the equipment tab a heroine message leads to a selected piece, and a click hands
 * both to the popup it opens.
 */
#include "heroine/EnhancePopupButtons.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "tables/Table_Equipment.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"

namespace
{

// Gives 0 while no player model has arrived, so a positive cost then counts as not affordable:
// with no user and a cost of 500, the test 0 >= 500 fails.
int32_t GoldHeld(const std::shared_ptr<Data_User>& user)
{
    return user ? user->Gold() : 0;
}

} // namespace

// Enhance button --------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_Enhance::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // The cases in OnMessage rely on these ids, so a new case there needs its id added here as
    // well.
    for (MessageID id : {MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue, MessageID::Event_EnhanceDirection_Begin,
                         MessageID::Event_EnhanceDirection_End, MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance, MessageID::Event_CharacterInfo_UserData})
        AddListener(id);
}

// Two flags carry over between messages: _effect is true from the begin message until the button
// is released, and _autoMode between the on and off messages. They decide whether a calculation
// may touch the marker and whether the end of an attempt unlocks the button.
void UICharacterInfo_Equipment_Button_Enhance::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        if (auto record = data.As<InputEnhanceData>())
        {
            const int32_t gold = GoldHeld(_userData);
            if (UIMaterialString* value = GoldValue.Get())
                value->SetCost(record->UseGold, gold);
            // Holding exactly the cost is enough: with a cost of 3000, gold of 3000 passes true
            // and 2999 passes false.
            if (UIMaterialImage* image = GoldButtonImage.Get())
                image->Set(gold >= record->UseGold);
            // Adds up the counts, not the entries: counts of 2 and 1 give 3 and hide the marker,
            // while an empty list or one with only zeros gives 0 and shows it.
            int32_t chosen = 0;
            for (const auto& [id, count] : *record->_AddEnhance)
                chosen += count;
            // While an attempt runs, the marker belongs to the begin and end cases, so a
            // calculation that arrives in between must not hide it.
            if (!_effect && Disable)
                Disable->SetActive(chosen < 1);
        }
        break;
    case MessageID::Event_EnhanceDirection_Begin:
        if (Disable)
            Disable->SetActive(true);
        SetButtonEnable(false);
        _effect = true;
        break;
    case MessageID::Event_EnhanceDirection_End:
        // In a repeat run the end of one attempt does not end the lock: the button stays disabled
        // and _effect stays true until the off message.
        if (_autoMode)
            break;
        // The button can be pressed again, but the marker stays up until a later calculation
        // reports at least one chosen material, so a click before that gives the toast and no
        // request.
        if (Disable)
            Disable->SetActive(true);
        SetButtonEnable(true);
        _effect = false;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        // The end case skipped its release while _autoMode was set, so it has to happen here. If
        // _effect stayed true, later calculations could no longer update the marker.
        _autoMode = false;
        if (Disable)
            Disable->SetActive(false);
        SetButtonEnable(true);
        _effect = false;
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_Enhance::OnClickImpl()
{
    // The marker itself is the test, so there is no second flag to keep in step with it. Without a
    // Disable object the request goes out on every click.
    if (Disable && Disable->ActiveSelf())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText("Equipmentenhancement_rate_0percent_msg"));
        return;
    }
    SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_Enhance);
}

// Displays --------------------------------------------------------------------------------------

void UICharacterInfo_Equipment_PercentInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
}

void UICharacterInfo_Equipment_PercentInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue)
        return;
    // The calculator builds the text from the whole rate record, so a change of format belongs
    // there. A payload of another type leaves the old text standing.
    if (auto record = data.As<InputEnhanceData>(); record && TotalRate)
        TotalRate->SetText(UICharacterInfo_Equipment_EnhanceCalcu::RateText(record->RatebendObj));
}

void UICharacterInfo_Equipment_GoldInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
}

void UICharacterInfo_Equipment_GoldInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue)
        return;
    if (auto record = data.As<InputEnhanceData>(); record && GoldValueText)
        GoldValueText->SetCost(record->UseGold, GoldHeld(_userData));
}

// The tab's button ------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_Enhance1::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Call_Tutorial_Equipment_ShowEnhance);
}

void UICharacterInfo_Equipment_Button_Enhance1::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrie = std::move(valkyrie);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
            _equipment = std::move(equipment);
        break;
    case MessageID::Call_Tutorial_Equipment_ShowEnhance:
        // The tutorial opens the popup only if the selected piece is the very object in slot 0, as
        // comparing shared pointers compares identity and not contents. Without the null test on
        // _equipment, an empty selection and an empty slot would count as equal.
        if (_valkyrie && _equipment && _equipment == _valkyrie->GetEquipment(0))
            OnClick();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_Enhance1::OnClickImpl()
{
    if (Disable && Disable->ActiveSelf())
    {
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText("Equipmentenhancement_rate_0percent_msg"));
        return;
    }
    // Nothing can be shown without a heroine, and the GetEquipment call below would go through a
    // null pointer.
    if (!_valkyrie)
        return;
    // Nothing selected yet on the tab: the popup opens on the first piece.
    auto equipment = _equipment ? _equipment : _valkyrie->GetEquipment(0);
    // The popup is pushed first so that the messages after it have a screen to reach. The heroine
    // goes before the piece because a heroine message can itself select slot 0, as in
    // UICharacterInfo_Equipment_first; in the other order that could replace the player's choice.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_SetValkyrieData,
                                                            engine::Payload(_valkyrie)));
    // With no selection and an empty slot 0 there is no piece, and the popup gets the heroine
    // alone.
    if (equipment)
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
                                                                engine::Payload(equipment)));
}

// Locked controls -------------------------------------------------------------------------------

bool FollowAutoMode(MessageID msgID, bool& flag)
{
    // The result says whether the message was a mode change, not which mode is now active: on and
    // off both give true, and the caller reads the flag for the state.
    if (msgID == MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance)
        flag = true;
    else if (msgID == MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance)
        flag = false;
    else
        return false;
    return true;
}

void EnhancePopupControl::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void EnhancePopupControl::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // With _autoMode set, an end message fails the second test and is then ignored by
    // FollowAutoMode, so the control stays locked. The on message sets the flag and fails the last
    // test; the off message clears it first and so reaches OnIdle.
    if (msgID == MessageID::Event_EnhanceDirection_Begin)
        OnBusy();
    else if (msgID == MessageID::Event_EnhanceDirection_End && !_autoMode)
        OnIdle();
    else if (FollowAutoMode(msgID, _autoMode) && !_autoMode)
        OnIdle();
}

void UICharacterInfo_Equipment_Button_Exit::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}

void UICharacterInfo_Equipment_Button_Next::OnClickImpl()
{
    // Only asks for the change; the receiver decides which piece that is.
    SendMessage(MessageID::Event_CharacterInfo_Equipment_NextButton);
}

void UICharacterInfo_Equipment_Button_Previous::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_Equipment_PreviousButton);
}

// Cancel ----------------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_EnhanceCancel::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Starts hidden because the message about a picked material is what opens it.
    if (Window)
        Window->SetActive(false);
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
                         MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
                         MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel,
                         MessageID::Event_CharacterInfo_Equipment_Click_Enhance,
                         MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (!Window)
        return;
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
    // The button's own message is in this list: OnClickImpl only sends it, and the window closes
    // when it arrives here.
    case MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel:
    case MessageID::Event_CharacterInfo_Equipment_Click_Enhance:
        Window->SetActive(false);
        break;
    case MessageID::Event_CharacterInfo_Equipment_SelectedEnhanceItem:
        Window->SetActive(true);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnhanceCancel::OnClickImpl()
{
    // A hidden window means there is nothing to cancel, so no message goes out.
    if (Window && Window->ActiveSelf())
        SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel);
}

// Explanation line ------------------------------------------------------------------------------

void UICharacterInfo_Equipment_NoticeText::AwakeImpl()
{
    UIBase::AwakeImpl();
    Show("ui_equipment_upgrade_expl_base");
}

void UICharacterInfo_Equipment_NoticeText::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void UICharacterInfo_Equipment_NoticeText::Show(const char* key)
{
    if (engine::ui::Text* text = NoticeText.Get())
        text->SetText(TextManager::Instance().GetText(key));
}

void UICharacterInfo_Equipment_NoticeText::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // In a repeat run an end message matches neither of the first two tests and FollowAutoMode
    // ignores it, so the text for a running attempt stays up between attempts.
    if (msgID == MessageID::Event_EnhanceDirection_Begin)
        Show("ui_equipment_upgrade_expl_succession_2");
    else if (msgID == MessageID::Event_EnhanceDirection_End && !_autoMode)
        Show("ui_equipment_upgrade_expl_base");
    else
        FollowAutoMode(msgID, _autoMode);
}

// The tab's piece name and button row -----------------------------------------------------------

void UICharacterInfo_Equipment_first::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
                         MessageID::Event_CharacterInfo_Equipment_Click_Equipment})
        AddListener(id);
}

// A heroine message becomes a selection: the widget sends the click message for slot 0 and,
// listening for it too, writes the name through its own second case. The tab's enhance button
// learns of the piece from the same message.
void UICharacterInfo_Equipment_first::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrie = std::move(valkyrie);
            // Reads through _valkyrie because the local pointer is empty after the move. An empty
            // slot 0 sends no selection.
            if (auto first = _valkyrie->GetEquipment(0))
                SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_Equipment, first);
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            // The name is a text key in the piece's table row, so without a row the text is left
            // alone.
            if (engine::ui::Text* name = EquipmentName.Get(); name && _equipment->TableData())
                name->SetText(TextManager::Instance().GetText(_equipment->TableData()->equip_name));
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_BaseButtonInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Equipment_BaseButtonInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Only stores the model for UserData() and draws nothing; a payload of another type keeps the
    // earlier one.
    if (msgID == MessageID::Event_CharacterInfo_UserData)
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
}
