/*
 * Runs the enchant popup's window: it shows the piece, sends the enchant request and starts the
 * result animation. Messages go through EnchantChoice::Follow, and the change it reports picks the
 * step, from filling in the piece, through the request and the result popup, to the refreshed
 * name. The piece and the picked row live in _choice, so Send works from what earlier messages
 * left there.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_Window.h"

#include <memory>
#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_EnhanceDirection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/EnchantRules.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "net/Packet_Base.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "tables/Table_Equipment.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::ShowIcon;

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Enchant_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
}

void UICharacterInfo_Equipment_Enchant_Window::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const Data_Equipment* piece = nullptr;
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        piece = _choice.equipment.get();
        // A piece without table data keeps the icon drawn before; the name is written either way.
        if (piece->TableData())
            ShowIcon(EquipmentIcon.Get(), piece->TableData()->equip_image_name);
        if (engine::ui::Text* name = EquipmentName.Get())
            name->SetText(piece->Name());
        break;
    case EnchantChoice::Change::Apply:
        Send();
        break;
    // The name text is not touched here; it is refreshed at Shown.
    case EnchantChoice::Change::Outcome:
        if (_choice.equipment)
        {
            auto play = std::make_shared<Msg_EnhanceDirection>();
            play->EnhanceType = Msg_EnhanceDirection::Type::Enchant;
            play->Equipment = _choice.equipment;
            play->Succeed = _choice.success;
            // The popup must be pushed first: the next message wraps the play order for delivery
            // after the push.
            SendMessageImmediate(M::Call_UI_Push_Popup, std::string(ResultPopupName));
            SendMessageImmediate(M::Call_UI_MessageAfterPush,
                                 std::make_shared<Msg_DeliveryData>(M::Call_EnhanceDirection_Play, engine::Payload(play)));
        }
        break;
    case EnchantChoice::Change::Shown:
        // A success renames the piece with its new enchantment.
        if (engine::ui::Text* name = EquipmentName.Get(); name && _choice.equipment)
            name->SetText(_choice.equipment->Name());
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Enchant_Window::Send()
{
    if (!_choice.equipment || !_choice.selected)
        return;
    // The request names the piece's owner, so a piece with no valkyrie sends nothing.
    const Data_Character_Valkyrie* owner = _choice.equipment->ValkyrieData();
    if (owner == nullptr)
        return;
    GameAnalyticsManager::Instance().EquipmentCharacterID = owner->ID();
    auto packet = enchant_rules::Request(owner->ID(), *_choice.equipment, *_choice.selected, _choice.sent);
    // The packet is cast to its base so that the payload carries a Packet_Base pointer rather than
    // the enchant packet's own type.
    SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}
