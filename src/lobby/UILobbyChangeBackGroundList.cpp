#include "lobby/UILobbyChangeBackGroundList.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "core/Type_Navigation.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

// ---- wallpaper list ----

void UILobbyChangeBackGroundList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_LobbyChangeBG_Click_Order);
}

void UILobbyChangeBackGroundList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    // Created as Down: an order click of its own turns it to Up and builds the list, at once.
    FlipOrder();
}

void UILobbyChangeBackGroundList::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChangeBG_Click_Order)
        FlipOrder();
}

void UILobbyChangeBackGroundList::FlipOrder()
{
    _orderType = _orderType == Type_Order::Up ? Type_Order::Down : Type_Order::Up;
    SendMessage(MessageID::Event_LobbyChangeBG_ChangeOrder, _orderType);
    Rebuild();
}

void UILobbyChangeBackGroundList::Rebuild()
{
    _backgroundItems.clear();
    const int32_t current = SaveManager::GetInt(SaveManager::Key::Lobby_Image, 0);
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
    {
        if (!row)
            continue;
        const bool owned = _userData && std::ranges::find(_userData->WallpaperIDs(), row->index) !=
                                            _userData->WallpaperIDs().end();
        _backgroundItems.push_back(std::make_shared<UILobbyChangeBackGroundListInfo>(
            UILobbyChangeBackGroundListInfo{row, owned, row->index == current}));
    }
    std::stable_sort(_backgroundItems.begin(), _backgroundItems.end(),
                     [order = _orderType](const auto& a, const auto& b)
                     {
                         if (a->isHas != b->isHas)
                             return a->isHas;
                         return order == Type_Order::Up ? a->Img_Info->index < b->Img_Info->index
                                                        : a->Img_Info->index > b->Img_Info->index;
                     });
    DataList data(_backgroundItems.begin(), _backgroundItems.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    MoveToItem(0);
}

std::vector<int32_t> UILobbyChangeBackGroundList::ShownIndexes() const
{
    std::vector<int32_t> indexes;
    for (const auto& entry : _backgroundItems)
        indexes.push_back(entry->Img_Info->index);
    return indexes;
}

// ---- wallpaper item ----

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
        SaveManager::AddStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(row->index));
        SendMessage(MessageID::Call_ContentNotice_Update);
    }
    if (SaveManager::GetInt(SaveManager::Key::Lobby_Image, 0) != row->index)
        SendMessage(MessageID::Event_LobbyChange_Click_BackGround, row);
}

// ---- wallpaper order button ----

void UILobbyChange_Button_BgOrder::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Down, true);
    kit::Show(Up, false);
}

void UILobbyChange_Button_BgOrder::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChangeBG_ChangeOrder);
}

void UILobbyChange_Button_BgOrder::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChangeBG_ChangeOrder)
        if (const auto* order = data.As<UILobbyChangeBackGroundList::Type_Order>())
        {
            kit::Show(Down, *order == UILobbyChangeBackGroundList::Type_Order::Down);
            kit::Show(Up, *order == UILobbyChangeBackGroundList::Type_Order::Up);
        }
}

void UILobbyChange_Button_BgOrder::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChangeBG_Click_Order);
}

// ---- thumbnail ----

void UILobbyBackgroundThumbnail::Awake()
{
    Load();
}

void UILobbyBackgroundThumbnail::Start()
{
    Load();
}

void UILobbyBackgroundThumbnail::OnEnable()
{
    Load();
}

void UILobbyBackgroundThumbnail::Load()
{
    if (_loaded || IconName.empty())
        return;
    auto* image = GameObject().GetComponent<engine::ui::Image>();
    if (image == nullptr || !image->Sprite().empty())
        return;
    _loaded = ui_sprite::Apply(*image, ResourceLoad::GetLobbyBackgroundThumbnail(IconName));
}

// ---- reward popup ----

void UILobbyBackgroundRewardPopup_Button_Use::OnClickImpl()
{
    SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::LobbyChange);
}
