#include "lobby/UILobbyChangeValkyrieList.h"

#include <algorithm>
#include <string>

#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "heroine/UI_CharacterInfo_Skin_NewNotice.h"
#include "lobby/LobbyNameCollation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"

namespace
{

using List = UILobbyChangeValkyrieList;

int SignOf(int64_t value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    kit::Show(object, shown);
}

} // namespace

// ---- heroine list ----

int UILobbyChangeValkyrieList::Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b,
                                       Type_Sort sort, Type_Order order)
{
    const Data_Character_Valkyrie& x = order == Type_Order::Down ? b : a;
    const Data_Character_Valkyrie& y = order == Type_Order::Down ? a : b;
    int c = 0;
    switch (sort)
    {
    case Type_Sort::Grade:
        c = SignOf(static_cast<int64_t>(x.Grade()) - static_cast<int64_t>(y.Grade()));
        break;
    case Type_Sort::Affiliation:
        c = SignOf(static_cast<int64_t>(x.AffiliationType()) - static_cast<int64_t>(y.AffiliationType()));
        break;
    case Type_Sort::Name:
        c = lobby_collation::Compare(x.Name(), y.Name(), TextManager::Instance().CurrentLanguage());
        break;
    default:
        return SignOf(static_cast<int64_t>(a.ID()) - b.ID());
    }
    return c != 0 ? c : SignOf(static_cast<int64_t>(x.ID()) - y.ID());
}

void UILobbyChangeValkyrieList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_LobbyChange_Click_SelectionValkyrie, MessageID::Event_LobbyChange_Click_SortType,
          MessageID::Event_LobbyChange_Click_Order, MessageID::Event_LobbyChange_Click_Favorite})
        AddListener(id);
}

void UILobbyChangeValkyrieList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    // A sort click of its own moves on to the first key and builds the list, at once.
    _sortType = Type_Sort::Max;
    NextSortType();
}

void UILobbyChangeValkyrieList::NextSortType()
{
    _sortType = _sortType >= Type_Sort::Name ? Type_Sort::Grade
                                             : static_cast<Type_Sort>(static_cast<int>(_sortType) + 1);
    SendMessage(MessageID::Event_LobbyChange_ChangeSortType, _sortType);
    Rebuild();
}

void UILobbyChangeValkyrieList::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_LobbyChange_Click_SortType:
        NextSortType();
        break;
    case MessageID::Event_LobbyChange_Click_Order:
        _orderType = _orderType == Type_Order::Down ? Type_Order::Up : Type_Order::Down;
        SendMessage(MessageID::Event_LobbyChange_ChangeOrder, _orderType);
        Rebuild();
        break;
    case MessageID::Event_LobbyChange_Click_Favorite:
        _favorite = !_favorite;
        Rebuild();
        break;
    case MessageID::Event_LobbyChange_Click_SelectionValkyrie:
        // Only the marks move: no rebuild, no new order.
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            for (const auto& entry : _valkyrieItems)
            {
                entry->Selection = entry->Valkyrie->ID() == choice->ID;
                if (entry->Selection)
                    entry->Skin = choice->Skin;
            }
            UpdateInfos();
        }
        break;
    default:
        break;
    }
}

void UILobbyChangeValkyrieList::Rebuild()
{
    _valkyrieItems.clear();
    const int32_t current = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 1);
    if (_userData)
        for (const auto& valkyrie : _userData->Valkyries())
        {
            if (!valkyrie || !valkyrie->IsEnable())
                continue;
            // The filter keeps every flag that reads other than 0.
            if (_favorite && SaveManager::GetInt(heroine_view::FavoriteKey(valkyrie->ID()), 0) == 0)
                continue;
            _valkyrieItems.push_back(std::make_shared<UILobbyChangeValkyrieListInfo>(
                UILobbyChangeValkyrieListInfo{valkyrie, valkyrie->ID() == current, 0}));
        }
    std::stable_sort(_valkyrieItems.begin(), _valkyrieItems.end(),
                     [sort = _sortType, order = _orderType](const auto& a, const auto& b)
                     { return Compare(*a->Valkyrie, *b->Valkyrie, sort, order) < 0; });
    DataList data(_valkyrieItems.begin(), _valkyrieItems.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    MoveToItem(0);
}

std::vector<int32_t> UILobbyChangeValkyrieList::ShownIDs() const
{
    std::vector<int32_t> ids;
    for (const auto& entry : _valkyrieItems)
        ids.push_back(entry->Valkyrie->ID());
    return ids;
}

// ---- heroine item ----

void UILobbyChangeValkyrieListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    // Heard, as the other content lists do, but this item carries no mark.
    AddListener(MessageID::Call_ContentNotice_Update);
}

void UILobbyChangeValkyrieListItem::UpdateInfo()
{
    _currentInfo = _data.As<Info>();
    if (!_currentInfo || !_currentInfo->Valkyrie)
        return;
    const Data_Character_Valkyrie& valkyrie = *_currentInfo->Valkyrie;
    if (UICommonCharacterSlot* slot = CharacterSlot.Get())
    {
        // Always the default look: the list shows who she is, not what she wears.
        slot->Set(static_cast<int>(valkyrie.Grade()), valkyrie.ResourceKey().value_or(""), 0, 0);
        slot->SetSelection(_currentInfo->Selection);
    }
}

void UILobbyChangeValkyrieListItem::OnClickImpl()
{
    if (!_currentInfo || !_currentInfo->Valkyrie)
        return;
    SendMessage(MessageID::Event_LobbyChange_Click_SelectionValkyrie,
                std::make_shared<Msg_LobbyCharacterSelection>(
                    Msg_LobbyCharacterSelection{_currentInfo->Valkyrie->ID(), _currentInfo->Skin}));
}

// ---- sort, order and favourite buttons ----

void UILobbyChange_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    for (size_t i = 0; i < SortTypes.size(); ++i)
        SetShown(SortTypes[i], i == 0);
}

void UILobbyChange_Button_SortType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChangeSortType);
}

void UILobbyChange_Button_SortType::OnMessage(MessageID msgID, MessageListener* sender,
                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChangeSortType)
        if (const List::Type_Sort* sort = data.As<List::Type_Sort>())
            for (size_t i = 0; i < SortTypes.size(); ++i)
                SetShown(SortTypes[i], static_cast<int>(i) == static_cast<int>(*sort));
}

void UILobbyChange_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_Click_SortType);
}

void UILobbyChange_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    SetShown(Down, true);
    SetShown(Up, false);
}

void UILobbyChange_Button_Order::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChangeOrder);
}

void UILobbyChange_Button_Order::OnMessage(MessageID msgID, MessageListener* sender,
                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChangeOrder)
        if (const List::Type_Order* order = data.As<List::Type_Order>())
        {
            SetShown(Up, *order == List::Type_Order::Up);
            SetShown(Down, *order != List::Type_Order::Up);
        }
}

void UILobbyChange_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_Click_Order);
}

void UILobbyChange_Button_Favourit::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    SetShown(Off, true);
    SetShown(On, false);
}

void UILobbyChange_Button_Favourit::OnClickImpl()
{
    const bool on = On && On->ActiveSelf();
    SetShown(On, !on);
    SetShown(Off, on);
    SendMessage(MessageID::Event_LobbyChange_Click_Favorite);
}

// ---- skin button ----

void UILobbyChange_Button_Skin::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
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
    const auto rows = heroine_view::SkinRowsOf(_currentValkyrieID);
    if (rows.empty())
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_limit_skin"));
        return;
    }
    const auto afterPush = [this](MessageID id, engine::Payload data)
    {
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
    };
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    // The popup tells owned skins from the others by the player model.
    afterPush(MessageID::Event_CharacterInfo_UserData, engine::Payload(_userData));
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = _currentValkyrieID;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        info->SendSkinTable.push_back(row);
    afterPush(MessageID::Event_CharacterInfo_SkinData_Load, engine::Payload(info));
    // After the popup's list has built its entries, so that each of them hears it.
    afterPush(MessageID::Event_CharacterInfo_Call_SkinIndex,
              engine::Payload(SaveManager::GetInt(SaveManager::Key::Lobby_Character_Skin, 0)));
}

// ---- new-skin mark ----

void UILobbyChange_NewSkinNotice::AwakeImpl()
{
    UIBase::AwakeImpl();
    _currentValkyrieID = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 0);
}

void UILobbyChange_NewSkinNotice::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Click_SelectionValkyrie);
}

void UILobbyChange_NewSkinNotice::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    Draw();
}

void UILobbyChange_NewSkinNotice::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_Click_SelectionValkyrie)
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            _currentValkyrieID = choice->ID;
            Draw();
        }
}

void UILobbyChange_NewSkinNotice::Draw()
{
    static const std::vector<int32_t> none;
    SetShown(Newmark, UI_CharacterInfo_Skin_NewNotice::HasNewSkin(
                          _currentValkyrieID, _userData ? _userData->ValkyrieSkinIDs() : none));
}
