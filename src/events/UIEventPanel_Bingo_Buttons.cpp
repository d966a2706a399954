/*
 * Drives both pick buttons from the settings in `_pick`: messages either set the dim directly,
 * recheck the coins or rewrite the labels. Subclasses supply the objects to draw on through
 * DimFace, Label and DimLabel.
 */
#include "events/UIEventPanel_Bingo_Buttons.h"

#include <string>

#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"

// Pick buttons --------------------------------------------------------------------------------

void UIEventPanel_Bingo_PickButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {_pick.dim, MessageID::Event_Bingo_UpdateButton_Active, MessageID::Event_Bingo_UpdateString})
        AddListener(id);
    // A pick may name one message twice, as the random one does; the test keeps it from being
    // registered twice.
    if (_pick.alsoDim != _pick.dim)
        AddListener(_pick.alsoDim);
}

void UIEventPanel_Bingo_PickButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const bool* value = data.As<bool>();
    if ((msgID == _pick.dim || msgID == _pick.alsoDim) && value)
        Dim(*value);
    else if (msgID == MessageID::Event_Bingo_UpdateButton_Active && value)
        UpdateButtonActive(*value);
    else if (msgID == MessageID::Event_Bingo_UpdateString)
        UpdateString();
}

void UIEventPanel_Bingo_PickButton::Dim(bool dimmed)
{
    bingo_buttons::ShowDim(*this, DimFace(), dimmed);
}

void UIEventPanel_Bingo_PickButton::UpdateButtonActive(bool dimIsActive)
{
    // Starts dimmed and frees the button last, so a dim order, absent user data or too few coins
    // all end dimmed. At a price of 5, 5 coins free it and 4 do not.
    Dim(true);
    if (dimIsActive)
        return;
    if (_userData && _userData->GetItemCount(ID_Item::Event_Bingo_Coin) >= bingo_buttons::Prices().*_pick.price)
        Dim(false);
}

void UIEventPanel_Bingo_PickButton::UpdateString()
{
    // The price goes on a second line, such as "\n X 5" after the text.
    const std::string text = TextManager::Instance().GetText(_pick.textKey) + "\n X " +
                             std::to_string(bingo_buttons::Prices().*_pick.price);
    for (engine::ui::Text* label : {Label().Get(), DimLabel().Get()})
        if (label != nullptr)
            label->SetText(text);
}
