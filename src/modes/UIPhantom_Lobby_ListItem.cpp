/*
 * Shows a tower in the lobby and leads from it to the tower's floors or to its unlock popup. The
 * info object received as item data is kept and drawn in two parts: name and picture once per item
 * data, power and lock state again whenever the player model is updated. Taps choose the target by
 * the lock state, while the tutorial messages name the target themselves. Either way the info
 * object travels with the message to the window that opens.
 */
#include "modes/UIPhantom_Lobby_ListItem.h"
#include "modes/Msg_TowerOpenPopUp.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "modes/TowerWidgets.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Stage_tower.h"
#include "ui/UISprite.h"

using tower_ui::SetText;


void UIPhantom_Lobby_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Call_TowerOpenAnimation);
    AddListener(MessageID::Call_Tutorial_NewTower_EnterPopup);
    AddListener(MessageID::Call_Tutorial_NewTower_Enter);
}

int32_t UIPhantom_Lobby_ListItem::TowerID() const
{
    // Gives 0 when there is no tower, so callers can compare ids without a check of their own.
    return _info && _info->TowerData ? _info->TowerData->TowerID() : 0;
}

void UIPhantom_Lobby_ListItem::UpdateInfo()
{
    // A payload of another type empties _info, after which drawing and tapping do nothing.
    _info = _data.As<TowerInfo>();
    if (!_info || !_info->TowerData)
        return;
    const Data_Tower& tower = *_info->TowerData;
    if (tower.Table())
        SetText(TMP_Name, TextManager::Instance().GetText(tower.Table()->tower_name));
    // The id is appended to the prefix, so tower 3 uses "Tower_03". If no sprite is found, the
    // current picture stays.
    if (Image_Tower)
        if (const auto sprite = ResourceLoad::GetUIResourceImage(PicturePrefix + std::to_string(tower.TowerID())))
            ui_sprite::Apply(*Image_Tower, sprite);
    DrawState();
}

void UIPhantom_Lobby_ListItem::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData || !_info)
        return;
    // Written into the info object itself, so every holder of that object sees the new model and
    // tower.
    _info->UserData = userData;
    // The model's tower of the same id: a re-sync may have replaced the tower objects.
    if (auto tower = userData->GetTower(TowerID()))
        _info->TowerData = std::move(tower);
    DrawState();
}

// Holds just the parts that can change while the item keeps its tower, so a model update need not
// load the name and picture again.
void UIPhantom_Lobby_ListItem::DrawState()
{
    if (!_info || !_info->TowerData)
        return;
    const Data_Tower& tower = *_info->TowerData;
    SetText(TMP_LowPower, GameUtil::ToNumberText(tower.LowPower()));
    SetText(TMP_HighPower, GameUtil::ToNumberText(tower.HighPower()));
    tower_ui::Show(Lock, !tower.IsOpen());
    tower_ui::Show(Clear, tower.IsAllClear());
}

void UIPhantom_Lobby_ListItem::OnClickImpl()
{
    Enter();
}

void UIPhantom_Lobby_ListItem::Enter()
{
    if (!_info || !_info->TowerData)
        return;
    // The lock state is read from the model at the moment of the tap, not from the lock cover,
    // which the opening animation can hide separately.
    if (_info->TowerData->IsOpen())
        OpenTower();
    else
        OpenPopup();
}

void UIPhantom_Lobby_ListItem::OpenTower()
{
    // The window is pushed first, and the tower follows in a message to be delivered after the
    // push. Msg_DeliveryData wraps the inner message id together with its payload.
    SendMessage(MessageID::Call_UI_Push, std::string("UIPhantomTower"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_PhantomTower_Enter, _info));
}

void UIPhantom_Lobby_ListItem::OpenPopup()
{
    auto open = std::make_shared<Msg_TowerOpenPopUp>();
    open->Tower_Info = _info;
    open->IsFirstOpen = true;
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UITower_Lobby_PopUp"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_PhantomTower_EnterPopup, open));
}

void UIPhantom_Lobby_ListItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Call_TowerOpenAnimation:
        // The message reaches each item of the row, so the id picks the one meant. Only the cover
        // is hidden; the model is not touched.
        if (const int32_t* id = data.As<int32_t>(); id && *id == TowerID())
            tower_ui::Show(Lock, false);
        break;
    // The tutorial acts on its own tower as a tap would, locked or open.
    case MessageID::Call_Tutorial_NewTower_EnterPopup:
        // An item without a tower has id 0 and so does not match the tutorial's tower 1.
        if (_info && TowerID() == _tutorialIndexID)
            OpenPopup();
        break;
    case MessageID::Call_Tutorial_NewTower_Enter:
        if (_info && TowerID() == _tutorialIndexID)
            OpenTower();
        break;
    default: break;
    }
}
