/*
 * Turns window messages into the life of one wallpaper object. Event_UI_Show creates it or
 * switches it on, Event_UI_Showed switches it off behind windows that are not listed, and a
 * changed choice destroys and rebuilds it. CreateBackground resolves the saved index through the
 * table to a resource name and instantiates that under this object. User data arrives by message
 * too and serves only the lock check.
 */
#include "lobby/LobbyBackgroundController.h"

#include <algorithm>
#include <string>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "lobby/LobbyBackground_Base.h"
#include "lobby/UILobbyRenderCamera.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"
#include "tables/TableList.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"

// The names are compared whole and case-sensitively. They are not fully sorted (UIVeltraPass
// stands before UIShop_TradePopup), so the lookup has to stay linear. The size 34 is part of the
// return type: adding a name means changing it here and in the header.
const std::array<std::string_view, 34>& LobbyBackgroundController::ShowList()
{
    static constexpr std::array<std::string_view, 34> list = {
        "LobbyBackground_Halloween_reward", "Popup_AccountLinkage", "Popup_Sing_In", "Popup_Terms_of_Service",
        "UIAccountReward", "UIChangeProfileHero", "UIContentsUnlock", "UIEvent", "UIGameEvent", "UIHelp",
        "UIInspection", "UIIntro", "UIItemInfo", "UILobbyPromotion", "UILobby_01", "UILobby_Change_01",
        "UILobby_Trade", "UIMegaMenu", "UIMonthReward", "UINotice", "UINumberPad", "UIPopup_FirstPurchase",
        "UIRankBoard", "UIRestReward", "UISetting", "UIVeltraPass", "UIShop_TradePopup", "UIShop_popup",
        "UISkin_Popup", "UIStory", "UIStoryViewer", "UITutorial", "UIUserInfo", "UIUserInfo_ChangeNamePopUp",
    };
    return list;
}

bool LobbyBackgroundController::IsShownBehind(std::string_view window)
{
    const auto& list = ShowList();
    return std::find(list.begin(), list.end(), window) != list.end();
}

void LobbyBackgroundController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Event_LobbyChange_ChangeBackground);
}

// Null both when no wallpaper exists and when its object lacks the component, so callers have to
// check.
LobbyBackground_Base* LobbyBackgroundController::CurrentWallpaper() const
{
    return _currentBackground ? _currentBackground->GetComponent<LobbyBackground_Base>() : nullptr;
}

void LobbyBackgroundController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Info_UserData:
        _userData = data.As<Data_User>();
        break;
    case MessageID::Event_UI_Show: {
        const std::string* name = data.As<std::string>();
        if (name == nullptr)
            break;
        // Only these two windows create the wallpaper; other listed windows just switch on one
        // that already exists. When it exists, its show animation is replayed instead.
        if (*name == "UIIntro" || *name == "UILobby_01")
        {
            if (!_currentBackground)
                CreateBackground(true);
            else if (LobbyBackground_Base* wallpaper = CurrentWallpaper())
                wallpaper->Show_Animation();
        }
        if (_currentBackground && IsShownBehind(*name))
            _currentBackground->SetActive(true);
        break;
    }
    case MessageID::Event_UI_Showed: {
        const std::string* name = data.As<std::string>();
        // Hiding waits for Event_UI_Showed, while switching on happens at Event_UI_Show, so the
        // wallpaper is there before a listed window has finished showing.
        if (name != nullptr && _currentBackground && !IsShownBehind(*name))
            _currentBackground->SetActive(false);
        break;
    }
    case MessageID::Event_LobbyChange_ChangeBackground:
        SetBackground(true);
        break;
    default:
        break;
    }
}

void LobbyBackgroundController::CreateBackground(bool show)
{
    const int32_t chosen = SaveManager::GetInt(SaveManager::Key::Lobby_Image, 1);
    // The default name stands unless a row matches, so a saved index that is not in the table
    // still gives a wallpaper.
    std::string resource = LobbyBackgroundDefaultName;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
        if (row && row->index == chosen)
        {
            resource = row->resource;
            break;
        }
    auto asset = ResourceLoad::GetLobbyBackground(resource);
    // Second fallback, for a row whose resource cannot be loaded. If the default fails as well,
    // _currentBackground is left untouched; when it is null, the next UIIntro or UILobby_01 tries
    // again.
    if (!asset)
        asset = ResourceLoad::GetLobbyBackground(LobbyBackgroundDefaultName);
    if (!asset)
        return;
    engine::GameObject* background = asset->Instantiate(&GameObject());
    if (background == nullptr)
        return;
    background->SetLayerRecursively(UILobbyRenderCamera::WallpaperLayer);
    _currentBackground = background;
    if (show)
    {
        background->SetActive(true);
        StartRoutine(ShowNextFrame(background));
    }
}

// Holds a Ref rather than a raw pointer because SetBackground may destroy the wallpaper during the
// frame of waiting; the check after the wait then skips the animation.
engine::Routine LobbyBackgroundController::ShowNextFrame(engine::Ref<engine::GameObject> background)
{
    co_await engine::NextFrame();
    if (background)
        if (auto* wallpaper = background->GetComponent<LobbyBackground_Base>())
            wallpaper->Show_Animation();
}

void LobbyBackgroundController::SetBackground(bool show)
{
    if (_currentBackground)
        engine::GameObject::Destroy(_currentBackground.Get());
    // Cleared before creating, so a failed creation leaves null and not the destroyed object.
    _currentBackground = nullptr;
    CreateBackground(show);
}

bool LobbyBackgroundController::IsLockBackground(int32_t index) const
{
    if (index != LockBackgroundIndex)
        return false;
    // Until user data has arrived, ownership is unknown and wallpaper 4 counts as locked.
    if (!_userData)
        return true;
    const auto first = _userData->GetValkyrie(LockBackground_CheckID_1);
    const auto second = _userData->GetValkyrie(LockBackground_CheckID_2);
    return !(first && second && first->IsEnable() && second->IsEnable());
}
