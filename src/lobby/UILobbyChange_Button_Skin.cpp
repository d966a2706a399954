/*
 * Keeps the ID of the chosen lobby heroine, starting from the save and then following selection
 * messages, and shows SkinOnObj by whether she has skin rows. A click pushes the skin popup and
 * then sends it the user data, the skin table and the stored skin, in that order. The popup's
 * answer comes back through OnMessage: a skin that may be worn goes out as a new heroine selection
 * and the popup is popped, while a refused one leaves it open.
 */
#include "lobby/UILobbyChange_Button_Skin.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "heroine/HeroineView.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "lobby/UILobbyChangeValkyrieListParts.h"
#include "model/Data_User.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"

using namespace lobby_change_valkyrie;

void UILobbyChange_Button_Skin::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Selection messages report changes only, so the starting heroine has to come from the save; 0
    // stands for none stored.
    _currentValkyrieID = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 0);
    _currentValkyrieSkin = SaveManager::GetInt(SaveManager::Key::Lobby_Character_Skin, 0);
    DrawSkinOn();
}

void UILobbyChange_Button_Skin::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Click_SelectionValkyrie);
    AddListener(MessageID::Event_CharacterInfo_Click_SkinChoice);
}

void UILobbyChange_Button_Skin::DrawSkinOn()
{
    SetShown(SkinOnObj, !heroine_view::SkinRowsOf(_currentValkyrieID).empty());
}

void UILobbyChange_Button_Skin::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_LobbyChange_Click_SelectionValkyrie:
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            _currentValkyrieID = choice->ID;
            DrawSkinOn();
        }
        break;
    case MessageID::Event_CharacterInfo_Click_SkinChoice:
        if (const auto choice = data.As<UICharacterInfo_Button_SkinList_item::InfoSkinData>())
        {
            // Skin 0 passes without a lookup; other IDs must be in the user's list. With 101 and
            // 205 owned, 0 and 205 pass and 300 is refused. Before user data arrives, only 0
            // passes.
            const int32_t skin = choice->SkiID();
            const bool owned =
                skin == 0 || (_userData && std::ranges::find(_userData->ValkyrieSkinIDs(), skin) !=
                                               _userData->ValkyrieSkinIDs().end());
            if (!owned)
            {
                // The popup's entry offers its shop button instead.
                SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, false);
                return;
            }
            // The screen stores keys 20 and 21 and the lobby heroine changes look; the
            // profile request goes when the screen closes.
            SendMessageImmediate(MessageID::Event_LobbyChange_Click_SelectionValkyrie,
                                 engine::Payload(std::make_shared<Msg_LobbyCharacterSelection>(
                                     Msg_LobbyCharacterSelection{choice->ChaID(), skin})));
            SendMessageImmediate(MessageID::Call_UI_Pop);
        }
        break;
    default:
        break;
    }
}

void UILobbyChange_Button_Skin::OnClickImpl()
{
    // The same row test that drives SkinOnObj, so a heroine without skins gets a toast and no
    // popup is pushed.
    const auto rows = heroine_view::SkinRowsOf(_currentValkyrieID);
    if (rows.empty())
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_limit_skin"));
        return;
    }
    // Packs a message ID and its payload into one Msg_DeliveryData, so that the pair travels
    // inside Call_UI_MessageAfterPush instead of being posted directly.
    const auto afterPush = [this](MessageID id, engine::Payload data)
    {
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
    };
    // The push has to come first, because the messages that follow are meant for the popup it
    // opens.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    // The popup tells owned skins from the others by the player model.
    afterPush(MessageID::Event_CharacterInfo_UserData, engine::Payload(_userData));
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = _currentValkyrieID;
    // Rows are added without filtering by heroine; CurrentvalkyrieDataID is what tells the
    // receiver whom the popup is for.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        info->SendSkinTable.push_back(row);
    afterPush(MessageID::Event_CharacterInfo_SkinData_Load, engine::Payload(info));
    // After the popup's list has built its entries, so that each of them hears it.
    afterPush(MessageID::Event_CharacterInfo_Call_SkinIndex,
              engine::Payload(SaveManager::GetInt(SaveManager::Key::Lobby_Character_Skin, 0)));
}
