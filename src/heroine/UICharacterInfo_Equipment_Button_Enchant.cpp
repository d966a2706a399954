/*
 * Opens the enchantment popup on the piece last selected on the tab. Messages keep two things up
 * to date, the selected piece and whether enchanting is open, and a click reads both: closed gives
 * a toast, open without a piece does nothing, and otherwise the popup is pushed and the piece sent
 * after it.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Enchant.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "heroine/EnchantRules.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_Equipment.h"
#include "net/Record.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::Toast;

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Button_Enchant::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(M::Event_CharacterInfo_Equipment_EnchantAppear);
}

void UICharacterInfo_Equipment_Button_Enchant::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_Click_Equipment)
    {
        if (auto equipment = data.As<Data_Equipment>())
            _equipment = std::move(equipment);
    }
    else if (msgID == M::Event_CharacterInfo_Equipment_EnchantAppear)
    {
        if (const bool* open = data.As<bool>())
        {
            // The flag stays false until this message first arrives, so earlier clicks get the
            // lock toast.
            _enable = *open;
            kit::Show(Disable, !_enable);
        }
    }
}

void UICharacterInfo_Equipment_Button_Enchant::OnClickImpl()
{
    if (!_enable)
    {
        Toast(*this, enchant_rules::LockText());
        return;
    }
    if (!_equipment)
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Management,
                                                 GameAnalyticsManager::Event2::EnchantScroll, "In");
    SendMessage(M::Call_UI_Push_Popup, std::string(PopupName));
    // Must follow the push request: the piece is wrapped for delivery to a window that has to be
    // there first.
    SendMessage(M::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(M::Call_CharacterInfo_Equipment_SetEnchantWindow,
                                                   engine::Payload(_equipment)));
}
