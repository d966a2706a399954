/*
 * Shows what the present choice costs and passes on the apply click. User data and the choice
 * messages feed the same Redraw, which works out cost, affordability and the marker afresh. The
 * click checks the choice again by itself, so it doesn't depend on the marker being assigned.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnchantApply.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "heroine/EnchantRules.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::Toast;

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Button_EnchantApply::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    AddListener(M::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Equipment_Button_EnchantApply::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // New user data goes on to Redraw without passing through the choice; other messages redraw
    // only when they change it.
    if (msgID == M::Event_CharacterInfo_UserData)
    {
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
    }
    else if (_choice.Follow(msgID, data) == EnchantChoice::Change::None)
        return;
    Redraw();
}

void UICharacterInfo_Equipment_Button_EnchantApply::Redraw()
{
    const int32_t gold = _userData ? _userData->Gold() : 0;
    const int64_t cost = _choice.selected ? enchant_rules::Cost(*_choice.selected, _choice.counts) : 0;
    if (UIMaterialString* value = GoldValue.Get())
        value->Set(static_cast<int>(cost));
    // Before user data arrives gold counts as 0, so a cost above 0 fails. Holding 500 gold passes
    // for a cost of 500 and fails for 501.
    if (UIMaterialImage* image = GoldButtonImage.Get())
        image->Set(gold >= cost);
    kit::Show(Disable, _choice.Carried() || _choice.ScrollCount() < 1);
}

void UICharacterInfo_Equipment_Button_EnchantApply::OnClickImpl()
{
    if (!_choice.equipment || !_choice.selected)
    {
        Toast(*this, TextManager::Instance().GetText("EquipmentEnchant_rate_0percent_msg"));
        return;
    }
    // The piece already carries the picked row: refused without a toast, unlike the other two
    // refusals.
    if (_choice.Carried())
        return;
    if (_choice.ScrollCount() < 1)
    {
        Toast(*this, TextManager::Instance().GetText("EquipmentEnchant_rate_0percent_msg"));
        return;
    }
    SendMessage(M::Event_CharacterInfo_Equipment_Click_Enchant);
}
