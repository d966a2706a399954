/*
 * Shows the price of the chosen heroine's step on the transcend button and dims it while she
 * cannot be paid for. Two messages feed it in turn: the cost row sets the price and stores the
 * gold verdict in _isDimActive, then the item verdict may change the dimming only if gold
 * suffices. The end message puts back the blank state, and a click is only passed on as a request.
 */
#include "workshop/UIWorkshop_Trans_Button.h"

#include "workshop/UIWorkshop_Trans_Parts.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Transcendence.h"

void UIWorkshop_Trans_Button::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Clear();
}

void UIWorkshop_Trans_Button::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_Workshop_Trans_SetGold, MessageID::Call_Workshop_Trans_SetTransButton,
                         MessageID::Call_Workshop_Trans_FxEnd})
        AddListener(id);
}

void UIWorkshop_Trans_Button::Clear()
{
    if (auto* gold = Gold.Get())
    {
        _originColor = gold->GetColor();
        gold->SetText("0");
    }
    kit::Show(Dim, true);
}

void UIWorkshop_Trans_Button::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Workshop_Trans_SetGold:
        if (const auto row = data.As<Table_Transcendence>())
        {
            // Exactly enough gold counts as enough: 800 held against a cost of 800 stays bright,
            // 799 dims and colours the price. Without user data the gold counts as short.
            _isDimActive = !_userData || _userData->Gold() < row->needs_gold;
            kit::Show(Dim, _isDimActive);
            if (auto* gold = Gold.Get())
            {
                gold->SetText(GameUtil::NumberToText(row->needs_gold));
                gold->SetColor(_isDimActive ? TransShortColor : _originColor);
            }
        }
        break;
    case MessageID::Call_Workshop_Trans_SetTransButton:
        // Skipped while gold is short, so a good item count cannot lift that dimming.
        if (const bool* enough = data.As<bool>(); enough && !_isDimActive)
            kit::Show(Dim, !*enough);
        break;
    case MessageID::Call_Workshop_Trans_FxEnd:
        Clear();
        break;
    default:
        break;
    }
}

void UIWorkshop_Trans_Button::OnClickImpl()
{
    SendMessage(MessageID::Request_Workshop_Trans_OnClick_TransButton);
}
