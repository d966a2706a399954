/*
 * Switches the world window between its adventure and exploration faces and fills the exploration
 * side from the world table and the player's data. A tab message carries a bool into ShowTab,
 * which toggles the four objects, refills the cards when exploration opens, and sends out the
 * matching help index and back button text. New or updated user data goes through Refresh, which
 * redoes the cards and the counter whichever face is showing.
 */
#include "modes/UIWorld_TabControl.h"

#include <ctime>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "model/WorldLock.h"
#include "ui/kit/Helpers.h"
#include "modes/ModesUi.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_WorldSearchComplete.h"
#include "resources/ResourceLoad.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_Window.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"
#include "modes/UIWorldWindowHelpers.h"
#include "modes/UIWorldWindow.h"

using namespace world_window;

void UIWorld_TabControl::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_World_Tab_Change);
}

void UIWorld_TabControl::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A payload that is not a bool leaves the current face as it is.
    if (msgID == MessageID::Event_World_Tab_Change)
        if (const bool* adventure = data.As<bool>())
            ShowTab(*adventure);
}

void UIWorld_TabControl::ShowTab(bool adventure)
{
    Show(Stage, adventure);
    Show(AdventureGroup, adventure);
    Show(Search, !adventure);
    Show(SearchGroup, !adventure);
    if (!adventure)
        FillSites();
    SendMessage(MessageID::Call_Help_Index_Change, adventure ? 2 : 20);
    SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey,
                std::string(adventure ? "ui_battle" : "ui_search"));
}

void UIWorld_TabControl::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Refresh reads _userData, not the argument, so the base call comes first.
    UIBase::SetUserData(userData);
    Refresh();
}

void UIWorld_TabControl::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Refresh();
}

void UIWorld_TabControl::Refresh()
{
    FillSites();
    const int32_t limit = GameDefine::Instance().ServerSetting.world_daily_limit;
    const auto& activity = _userData ? _userData->ActivityInfo() : nullptr;
    // Without a user or activity record nothing counts as used: with a limit of 5 the text gets 5
    // and 5, and after two searches 3 and 5.
    const int32_t done = activity ? activity->daily_world_count : 0;
    SetText(TMP_SearchCount, kit::Format("ui_search_count", limit - done, limit));
}

void UIWorld_TabControl::FillSites()
{
    // Counts cards, not rows: a skipped event world leaves k alone, so the next story world takes
    // that card.
    size_t k = 0;
    for (const auto& row : Tables().GetDataList<Table_World>())
    {
        if (k >= Sites.size())
            break;
        if (row->id > 99)
            continue;
        if (const auto& card = Sites[k])
        {
            card->GameObject().SetActive(true);
            card->SetSearchInfo({_userData, _userData ? _userData->GetWorldData(row->id) : nullptr, row});
        }
        // An empty card slot still uses up its world, keeping later cards on their own rows.
        ++k;
    }
    // Continues from the first unfilled card: with 8 cards and 6 story worlds, cards 6 and 7 are
    // hidden.
    for (; k < Sites.size(); ++k)
        if (Sites[k])
            Sites[k]->GameObject().SetActive(false);
}
