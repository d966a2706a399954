/*
 * Runs the skin choice from the info window's button to the server and back. Heroine and user
 * arrive as messages and are kept; a click pushes the popup and follows it with the user, the skin
 * table and the worn skin, in that order. A choice made in the popup comes back as a message, is
 * checked for ownership and becomes a packet. The reply is then turned into messages that refresh
 * the window, release the entries and pop the popup.
 */
#include "heroine/UICharacterInfo_Button_Skin.h"

#include <algorithm>
#include <string>

#include "core/Msg_Characters_SkinInfo.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "ui/kit/AfterPush.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesSkin.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"

using kit::AfterPush;

void UICharacterInfo_Button_Skin::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Every row of the table is kept, whatever heroine it belongs to, because the shown heroine
    // changes while the button lives; HasSkins() filters by her id.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        _valkyrie_SkinData.push_back(row);
}

void UICharacterInfo_Button_Skin::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_CharacterInfo_Click_SkinChoice);
}

bool UICharacterInfo_Button_Skin::HasSkins() const
{
    // False until a heroine has arrived; null rows are skipped. The default look has no say here,
    // only a table row with her id counts.
    return _valkyrieData && std::any_of(_valkyrie_SkinData.begin(), _valkyrie_SkinData.end(),
                                        [id = _valkyrieData->ID()](const auto& row)
                                        { return row && row->charactor_id == id; });
}

void UICharacterInfo_Button_Skin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrieData = std::move(valkyrie);
            // Judged again for each heroine, since the next one shown may have no rows at all.
            kit::Show(SkinOnObj, HasSkins());
        }
        break;
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_Click_SkinChoice:
        if (auto choice = data.As<UICharacterInfo_Button_SkinList_item::InfoSkinData>())
        {
            const int32_t skin = choice->SkiID();
            // Skin 0 passes without a look at the user. For another skin, missing user data counts
            // as not owned.
            const bool owned = skin == 0 || (_userData && std::ranges::find(_userData->ValkyrieSkinIDs(), skin) !=
                                                               _userData->ValkyrieSkinIDs().end());
            if (!owned)
            {
                // The entry offers its shop button instead.
                SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, false);
                // Leaves before the packet and the save entry, so a refused skin is not marked as
                // seen.
                return;
            }
            SendMessageImmediate(MessageID::Request_Net_Packet,
                                 engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                     std::make_shared<Network::Packet_HeroesSkin>(choice->ChaID(), skin))));
            // Written when the request goes out, without waiting for the reply.
            SaveManager::AddStringListItem(SaveManager::Key::Event_NewSkin, std::to_string(skin));
        }
        break;
    case MessageID::Response_Net_Packet:
        // Replies to other packets come under the same message, so the packet id decides.
        if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == Network::PacketID::HeroesSkin)
        {
            // The reply has already put the skin on the heroine in the model.
            SendMessageImmediate(MessageID::Event_CharacterInfo_ValkyrieData, engine::Payload(_valkyrieData));
            // Lifts the lock that the clicked entry set with true, before the popup is popped.
            SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, false);
            SendMessageImmediate(MessageID::Event_CharacterInfo_SkinApplyMessage);
            SendMessageImmediate(MessageID::Call_UI_Pop);
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Button_Skin::OnClickImpl()
{
    if (!_valkyrieData)
        return;
    if (!HasSkins())
    {
        // Without a skin row the popup is not opened; a toast tells the player instead.
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_limit_skin"));
        return;
    }
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    AfterPush(*this, MessageID::Event_CharacterInfo_UserData, engine::Payload(_userData));
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = _valkyrieData->ID();
    // The whole table travels, with the heroine's id beside it to pick her rows by.
    info->SendSkinTable = _valkyrie_SkinData;
    AfterPush(*this, MessageID::Event_CharacterInfo_SkinData_Load, engine::Payload(info));
    // After the list has built its entries, so that each of them hears it.
    AfterPush(*this, MessageID::Event_CharacterInfo_Call_SkinIndex, engine::Payload(_valkyrieData->Skin));
}
