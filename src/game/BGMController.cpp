/*
 * Turns two bus events into music requests: a shown screen is looked up by name, and a change of
 * the lobby music re-reads the stored number before its track is requested. It plays nothing
 * itself and only sends Call_Audio_PlayBGM. Lobby screens use the base track that SetBGM keeps, so
 * Start fills it before they need it.
 */
#include "game/BGMController.h"

#include <array>
#include <utility>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Manager.h"

namespace
{
// The screens with a track of their own; the lobby's screens take the lobby's base track.
constexpr std::array<std::pair<std::string_view, Audio>, 15> ScreenTracks = {{
    {"UIStage", Audio::bgm_ui_adventure},
    {"UIStage_Ready", Audio::bgm_ui_adventure},
    {"UIWorld", Audio::bgm_ui_adventure},
    {"UISearch_Status", Audio::bgm_ui_adventure},
    {"UIFastMission", Audio::bgm_ui_adventure},
    {"UIMazeMode_Main", Audio::bgm_ui_adventure},
    {"UIPhantomTower", Audio::bgm_ui_adventure},
    {"UIAstrone_Dungeon", Audio::bgm_ui_adventure},
    {"UIPvP_01", Audio::bgm_ui_pvp},
    {"UIReadyPvP", Audio::bgm_ui_pvp},
    {"UIPvP3vs3", Audio::bgm_ui_pvp},
    {"UIReadyPvP3vs3", Audio::bgm_ui_pvp},
    {"UITeam_Main", Audio::bgm_ui_set_tavrin},
    {"UICharacterManagement", Audio::bgm_ui_set_tavrin},
    {"UIShop_01", Audio::bgm_ui_shop},
}};
// Apart from the table above because their track is known only at run time; it is sent as text,
// while the table sends an Audio value.
constexpr std::array<std::string_view, 5> LobbyScreens = {"UILobby_01", "UIStory", "UIGuild", "UIRecruit_new",
                                                          "UIWorkshop_Main_Reset_new"};
} // namespace

void BGMController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChangeBGM);
    AddListener(MessageID::Event_UI_Showed);
}

void BGMController::Start()
{
    MessageListener::Start();
    SetBGM();
}

void BGMController::SetBGM()
{
    // Emptied first, so an unknown number and a row without a resource both end in the default
    // below and never keep the previous track.
    _currentBackgroundBaseBGM.clear();
    const int32_t number = SaveManager::GetInt(SaveManager::Key::Lobby_BGM, 1);
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_music_info>())
    {
        // The first row with the number decides, even when its resource is empty; later rows with
        // the same number are not looked at.
        if (row->index == number)
        {
            _currentBackgroundBaseBGM = row->resource;
            break;
        }
    }
    if (_currentBackgroundBaseBGM.empty())
        _currentBackgroundBaseBGM = DefaultLobbyBGM;
}

void BGMController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChangeBGM)
    {
        SetBGM();
        SendMessage(MessageID::Call_Audio_PlayBGM, engine::Payload(_currentBackgroundBaseBGM));
        return;
    }
    if (msgID != MessageID::Event_UI_Showed)
        return;
    // A payload that is not text gives no screen name, and the event is ignored.
    auto screen = data.As<std::string>();
    if (!screen)
        return;
    for (const auto& [name, track] : ScreenTracks)
    {
        if (*screen == name)
        {
            SendMessage(MessageID::Call_Audio_PlayBGM, engine::Payload(track));
            return;
        }
    }
    // A screen in neither list sends no request, so showing it leaves the music as it is.
    for (std::string_view name : LobbyScreens)
    {
        if (*screen == name)
        {
            SendMessage(MessageID::Call_Audio_PlayBGM, engine::Payload(_currentBackgroundBaseBGM));
            return;
        }
    }
}
