/*
 * Draws one wallpaper entry of the list and turns a tap on it into a message. UpdateInfo takes the
 * entry and redraws from it; OnClickImpl answers a locked wallpaper with a toast and an owned one
 * with a change request. The new mark depends on a saved list of tapped numbers, which the click
 * extends and DrawMark reads again on each Call_ContentNotice_Update.
 */
#include "lobby/UILobbyChangeBackGround_ListItem.h"

#include <string>

#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Background_img_info.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

bool UILobbyChangeBackGround_ListItem::IsUnseen(int32_t index)
{
    return !SaveManager::ContainsStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(index));
}

void UILobbyChangeBackGround_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Call_ContentNotice_Update);
}

void UILobbyChangeBackGround_ListItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_ContentNotice_Update)
        DrawMark();
}

void UILobbyChangeBackGround_ListItem::UpdateInfo()
{
    _currentInfo = _data.As<Info>();
    // Without an entry or a row the old drawing stays, since everything below dereferences both.
    if (!_currentInfo || !_currentInfo->Img_Info)
        return;
    const Table_Background_img_info& row = *_currentInfo->Img_Info;
    if (FrontImage)
        ui_sprite::Apply(*FrontImage, ResourceLoad::GetLobbyBackgroundThumbnail(row.thumbnail));
    kit::Show(Lock, !_currentInfo->isHas);
    if (Name_Description)
        Name_Description->SetText(TextManager::Instance().GetText(row.name));
    kit::Show(Eventpanel, row.limited == 1);
    DrawMark();
}

void UILobbyChangeBackGround_ListItem::DrawMark()
{
    // A notice can arrive before an entry is bound, so the pointers are tested first. A locked
    // wallpaper shows no mark, even though its number is not in the list either.
    kit::Show(NoticeMark, _currentInfo && _currentInfo->Img_Info && _currentInfo->isHas &&
                               IsUnseen(_currentInfo->Img_Info->index));
}

void UILobbyChangeBackGround_ListItem::OnClickImpl()
{
    if (!_currentInfo || !_currentInfo->Img_Info)
        return;
    const auto& row = _currentInfo->Img_Info;
    if (!_currentInfo->isHas)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(row->iimit_string));
        return;
    }
    // Seen now, even when it is the stored wallpaper already.
    if (IsUnseen(row->index))
    {
        // Stored before the notice goes out, so that a DrawMark it triggers already finds the
        // number and hides the mark.
        SaveManager::AddStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(row->index));
        SendMessage(MessageID::Call_ContentNotice_Update);
    }
    // The wallpaper already stored is not sent again; Lobby_Image itself is only read here.
    if (SaveManager::GetInt(SaveManager::Key::Lobby_Image, 0) != row->index)
        SendMessage(MessageID::Event_LobbyChange_Click_BackGround, row);
}
