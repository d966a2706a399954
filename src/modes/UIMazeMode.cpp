/*
 * Runs the maze lobby: remembers which valkyrie is picked, turns clicks on places into team
 * changes, and checks a start before requesting it. The lists inside the window report by message,
 * and OnMessage passes these on to Place and StartMaze. A pick is held in one of two pointers, by
 * the list it came from, until the unselection message drops both. User data, whether set or
 * updated, goes through Refresh to the floor panel.
 */
#include "modes/UIMazeMode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_SetMazeTeam.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "ui/kit/Helpers.h"
#include "modes/UIMazeMode_CharacterList.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"
#include "modes/UIMazeMode_PlacementList.h"
#include "modes/UIMazeMode_PlacementList_Item.h"
#include "net/Packet_DungeonStart.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_maze.h"

namespace
{

using ID = MessageID;

// Slots arrive as a Ref inside the payload. A payload of another type gives null just as an empty
// Ref does, so callers have one pointer to test.
template <class T> T* Slot(const engine::Payload& data)
{
    const auto ref = data.As<engine::Ref<T>>();
    return ref ? ref->Get() : nullptr;
}

} // namespace

// Pads to two digits: 7 reads "07", 12 stays "12" and 123 keeps its three digits.
std::string UIMazeMode::FloorText(int32_t floor) { return fmt::format("{:02}", floor); }

bool UIMazeMode::AllCleared(const Data_Maze& maze)
{
    // The table has one row per floor, so with 50 rows the maze is finished once ClearLevel
    // reaches 50.
    return maze.ClearLevel >= static_cast<int32_t>(Table_Manager::Instance().GetDataList<Table_Stage_maze>().size());
}

void UIMazeMode::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_Maze_SelectCharacter, ID::Event_Maze_UnselectionCharacter, ID::Event_Maze_OnClick_Placement,
                  ID::Event_Maze_OnClick_TeamEdit, ID::Event_Maze_OnClick_TeamRelease, ID::Event_Maze_OnClick_StartMaze,
                  ID::Event_ChangeAction_Showed, ID::Response_Net_Error})
        AddListener(id);
}

void UIMazeMode::Start()
{
    UIBase::Start();
    // The navigation brought the lobby in behind the closed curtain.
    SendMessage(ID::Call_ChangeAction_Hide);
    SendMessage(ID::Call_MazeSeason_EnableAutoMaintenanceCheck, true);
}

void UIMazeMode::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Maze_SelectCharacter:
        if (auto* slot = Slot<UIMazeMode_CharacterList_Slot>(data); slot && slot->Info())
            _selectionValkyrie = slot->Info()->Valkrire;
        break;
    case ID::Event_Maze_UnselectionCharacter:
        // Both picks go at once; a leftover one would be placed by the next click on a place.
        _selectionValkyrie.reset();
        _placementValkyrie.reset();
        break;
    case ID::Event_Maze_OnClick_Placement:
        if (const int32_t* index = data.As<int32_t>())
            Place(*index);
        break;
    case ID::Event_Maze_OnClick_TeamEdit:
        if (auto* slot = Slot<UIMazeMode_PlacementList_Item>(data))
            _placementValkyrie = slot->Valkyrie();
        break;
    case ID::Event_Maze_OnClick_TeamRelease:
        if (const int32_t* index = data.As<int32_t>())
        {
            // Id 0 empties the place, in line with StartMaze, which takes only ids from 1 up as a
            // placed valkyrie.
            SendMessage(ID::Call_Info_SetValkyrieMazeTeam, std::make_shared<Msg_SetMazeTeam>(Msg_SetMazeTeam{*index, 0}));
            SendMessage(ID::Event_Maze_UnselectionCharacter);
        }
        break;
    case ID::Event_Maze_OnClick_StartMaze:
        if (const int32_t* hearts = data.As<int32_t>())
            StartMaze(*hearts);
        break;
    case ID::Event_ChangeAction_Showed:
        // Many curtain changes have no detail waiting, in which case TakeDetail yields nothing and
        // no screen is pushed.
        if (auto* list = GameObject().GetComponentInChildren<UIMazeMode_CharacterList>(true))
            if (auto valkyrie = list->TakeDetail())
            {
                SendMessage(ID::Call_UI_Push, std::string("UICharacterInfo_01"));
                // Both messages are meant for after the push, so they follow it: the first gives
                // the new screen its valkyrie, the second clears the pick.
                SendMessage(ID::Call_UI_MessageAfterPush,
                            std::make_shared<Msg_DeliveryData>(ID::Event_CharacterInfo_ValkyrieData, valkyrie));
                SendMessage(ID::Call_UI_MessageAfterPush,
                            std::make_shared<Msg_DeliveryData>(ID::Event_Maze_UnselectionCharacter, engine::Payload()));
            }
        break;
    case ID::Response_Net_Error:
        // Matched by packet id alone. Lowering the flag lets the player try again after a failed
        // start.
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::DungeonStart)
            _mazeStartReady = false;
        break;
    default:
        break;
    }
}

void UIMazeMode::Place(int32_t index)
{
    // A pick from the character list wins over one from the team. This is a reference to the
    // member, which the unselection message resets, so the id is read before that message is sent.
    const auto& valkyrie = _selectionValkyrie ? _selectionValkyrie : _placementValkyrie;
    if (valkyrie)
        SendMessage(ID::Call_Info_SetValkyrieMazeTeam,
                    std::make_shared<Msg_SetMazeTeam>(Msg_SetMazeTeam{index, valkyrie->ID()}));
    // Sent even when nothing was picked, so a click on a place always ends the selection.
    SendMessage(ID::Event_Maze_UnselectionCharacter);
}

// Checks the team, then tickets, then hearts, and reports the first that fails. Each refusal
// lowers _mazeStartReady again before it returns; a new check has to do the same, or later clicks
// would get Busy.
UIMazeMode::StartResult UIMazeMode::StartMaze(int32_t needHeart)
{
    if (_mazeStartReady)
        return StartResult::Busy;
    _mazeStartReady = true;
    const auto& maze = _userData ? _userData->MazeData() : nullptr;
    bool placed = false;
    if (maze)
        for (const int32_t id : maze->TeamValkyrieIDs)
            placed = placed || id >= 1;
    // placed can be true only if there is a maze model, so from here on neither maze nor _userData
    // is null.
    if (!placed)
    {
        _mazeStartReady = false;
        SendMessage(ID::Call_Popup_ShowToast, kit::Text("ui_pvp_guide_notice"));
        return StartResult::NoHeroine;
    }
    if (maze->Ticket <= 0)
    {
        _mazeStartReady = false;
        auto trade = std::make_shared<Msg_CurrencyTradeInfo>();
        trade->TradeType = TradeMazeTicket;
        SendMessage(ID::Call_UI_Push_Popup, std::string("UICurrencyTrade"));
        SendMessage(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(ID::Call_CurrencyTrade_SetInfo, trade));
        return StartResult::NoTicket;
    }
    const auto& heart = _userData->Heart();
    // Having exactly the cost is enough: with needHeart 10, a value of 9 is refused and 10 passes.
    if (!heart || heart->Value() < needHeart)
    {
        _mazeStartReady = false;
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackHeart);
        return StartResult::LackHeart;
    }
    auto packet = std::make_shared<Network::Packet_DungeonStart>();
    // The whole team list is sent, including places whose id is below 1.
    packet->RequestData()->hero_ids = maze->TeamValkyrieIDs;
    SendMessage(ID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    // The flag stays raised after a send, so further clicks return Busy until a dungeon start
    // error lowers it.
    return StartResult::Sent;
}

void UIMazeMode::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    Refresh();
}

void UIMazeMode::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Refresh();
}

void UIMazeMode::Refresh()
{
    if (!_userData || !_userData->MazeData())
        return;
    // The model is announced to the other maze widgets first, then this screen draws its own floor
    // panel.
    SendMessage(ID::Event_InfoUpdate_MazeData, _userData->MazeData());
    DrawFloor();
}

void UIMazeMode::DrawFloor()
{
    // Needs user data with a maze model; Refresh checks both before calling.
    const Data_Maze& maze = *_userData->MazeData();
    const bool cleared = AllCleared(maze);
    if (auto* banner = AllClear.Get())
        banner->SetActive(cleared);
    if (auto* panel = FloorPanel.Get())
        panel->SetActive(!cleared);
    if (!cleared)
    {
        if (auto* floor = TMP_Floor.Get())
            floor->SetText(FloorText(maze.CurrentLevel));
        const auto rows = Table_Manager::Instance().GetDataList<Table_Stage_maze>();
        // Levels count from 1 and rows from 0, so level 3 uses row 2. A level of 0 or less is
        // treated as 1, and a level beyond the table leaves the text as it was.
        const size_t row = static_cast<size_t>(std::max(maze.CurrentLevel, 1) - 1);
        if (auto* level = TMP_MonsterLevel.Get(); level && row < rows.size())
        {
            const Table_Stage_maze& stage = *rows[row];
            const auto low = static_cast<int32_t>(std::ceil(stage.stage_level));
            // The upper bound adds five steps of stage_level_up and rounds only the sum. With
            // stage_level 10.2 and stage_level_up 0.5 the range is 11 to 13, from 10.2 and 12.7.
            const auto high = static_cast<int32_t>(std::ceil(stage.stage_level_up * 5.0f + stage.stage_level));
            level->SetText(kit::Format("maze_stage_lv", low, high));
        }
    }
    // Asked for on each redraw, whether or not all floors are cleared.
    SendMessage(ID::Request_MazeSeason_DateInfo);
}
