/*
 * Runs the battle screen's extra controls for the guild raid, tower and maze modes. Mode buttons
 * share one base that tracks automatic play and the group in turn and lets a click through only
 * while its cover is off. Season warnings share a base that turns a date answer or a minute update
 * into a shown window; the stage variant first checks the stage type and then sends the date
 * request. The maze buttons keep the model from the ready message, and PushWithMaze passes it to a
 * popup, where UIBattleMazeSurvivalValkyrie reads it into its slots.
 */
#include "battle/view/panels/UIBattleModePanels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_GuildRaidDateInfo.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/WindowUIName.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_buff_info.h"
#include "ui/UISprite.h"
#include "model/ModelQueries.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

// Places are handled in index order, so a {1} brought in by value 0 is filled by value 1 later. A
// value whose place is missing from the text is ignored.
std::string FillTextPlaces(std::string text, const std::vector<std::string>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        const std::string place = "{" + std::to_string(i) + "}";
        // The next search starts behind the inserted text, so a value that contains its own place
        // is not expanded again and the loop ends.
        for (size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + values[i].size()))
            text.replace(at, place.size(), values[i]);
    }
    return text;
}

// Cuts digits below a tenth instead of rounding: 1234 gives tenths 123, whole 12 and rest 3, so
// 12.3.
std::string ToPercentOneDecimal(int32_t tenThousandValue)
{
    // Whole tenths of a percent, so that 250 gives 2.5 and not a rounding of 2.4999.
    const int64_t tenths = static_cast<int64_t>(tenThousandValue) / 10;
    const int64_t whole = tenths / 10;
    // The remainder takes the sign of tenths, so it is made positive; otherwise -250 would read
    // -2.-5.
    const int64_t rest = std::abs(tenths % 10);
    // Integer division loses the sign of values between 0 and -1 percent: -50 gives tenths -5 and
    // whole 0, and the explicit minus makes it -0.5. For -250, whole is already -2.
    return fmt::format("{}{}.{}", tenths < 0 && whole == 0 ? "-" : "", whole, rest);
}

namespace
{

using kit::Text;

using kit::Show;

/// The minutes left of a season's date record; none for another payload.
template <typename DateInfo> std::optional<int32_t> SeasonMinutes(const engine::Payload& data)
{
    if (const auto info = data.As<DateInfo>())
        return info->SeasonReminingMinute;
    return std::nullopt;
}

/// Pushes `popup` and hands it the maze model once it exists.
void PushWithMaze(MessageListener& sender, std::string_view popup, const std::shared_ptr<Data_Maze>& maze)
{
    // The push comes first; the maze message is wrapped in a Msg_DeliveryData to reach the popup
    // afterwards. A popup must listen for Event_Maze_Data to receive it, as
    // UIBattleMazeSurvivalValkyrie does.
    sender.SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string(popup)));
    sender.SendMessage(ID::Call_UI_MessageAfterPush, engine::Payload(std::make_shared<Msg_DeliveryData>(
                                                         ID::Event_Maze_Data, engine::Payload(maze))));
}

} // namespace

// Mode buttons -------------------------------------------------------------------------------

bool UIBattleModeButton::IsDimmed() const
{
    return _autoPlay || _currentTurnGroupID != CharacterGroupID::Ally;
}

void UIBattleModeButton::UpdateButton()
{
    Show(Dim, IsDimmed());
}

void UIBattleModeButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_Battle_AutoPlay);
    AddListener(ID::Event_Battle_BeginTeamTurn);
    AddListener(ID::Event_Battle_BeginTeamAction);
}

void UIBattleModeButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_AutoPlay:
        // Automatic play and the turn are stored separately, so switching it off during an ally
        // turn uncovers the button at once. A payload without a bool counts as off.
        _autoPlay = data.ValueOr<bool>(false);
        UpdateButton();
        break;
    case ID::Event_Battle_BeginTeamTurn:
        _currentTurnGroupID = data.ValueOr<int32_t>(0);
        UpdateButton();
        break;
    case ID::Event_Battle_BeginTeamAction:
        // The team's action ends the time for choosing, so the group is cleared until the next
        // turn message.
        _currentTurnGroupID = 0;
        UpdateButton();
        break;
    default:
        break;
    }
}

// Subclasses act through OnAvailableClick, which keeps the cover test in one place. A button
// without a Dim object lets every click through.
void UIBattleModeButton::OnClickImpl()
{
    // The cover decides: before the first turn has been announced it is not shown yet.
    if (!Dim || !Dim->ActiveSelf())
        OnAvailableClick();
}

// Guild raid buffs ---------------------------------------------------------------------------

void UIBattleGuildRaid_Button_BuffInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
}

void UIBattleGuildRaid_Button_BuffInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    // Shown only in a guild raid stage; a missing record or missing stage data hides the button
    // too.
    GameObject().SetActive(ready && ready->StageData && ready->StageData->StageType == Type_Stage::GuildRaid);
}

void UIBattleGuildRaid_Button_BuffInfo::OnAvailableClick()
{
    SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string(WindowUIName::GuildRaid_Buff)));
}

void UIBattleGuildRaidBuffItem::Set(const Table_Guild_buff_info& table)
{
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(table.buff_resource));
    // Place {0} takes the first attribution and {1} the second, each in ten-thousandths: values
    // 500 and 1500 fill in 5.0 and 15.0. A text with only {0} leaves out the second.
    if (Info)
        Info->SetText(
            FillTextPlaces(Text(table.buff_explain), {ToPercentOneDecimal(table.attribution1_value),
                                                      ToPercentOneDecimal(table.attribution2_value)}));
}

void UIBattleGuildRaidBuff::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Items start hidden so that those without a buff row do not appear; Start reveals the others
    // once the raid data is there.
    for (const auto& item : BuffItems)
        if (item)
            item->GameObject().SetActive(false);
}

void UIBattleGuildRaidBuff::Start()
{
    // The callback captures a reference that it checks before use, not a bare this, because the
    // popup may be gone when the raid data comes.
    engine::Ref<UIBattleGuildRaidBuff> self(this);
    SendMessage(ID::Get_GuildRiad_Data, ModelQueries::GuildRaidCallback(
                                                 [self](std::shared_ptr<Data_GuildRaid> raid)
                                                 {
                                                     if (!self || !raid)
                                                         return;
                                                     for (int32_t i = 0; i < BuffCount; ++i)
                                                     {
                                                         // Item and row share the index; if either is
                                                         // missing, the pair is skipped without stopping the
                                                         // later ones.
                                                         UIBattleGuildRaidBuffItem* item =
                                                             self->BuffItems[static_cast<size_t>(i)].Get();
                                                         const auto row = raid->GetBuffTable(i);
                                                         if (item == nullptr || !row)
                                                             continue;
                                                         item->GameObject().SetActive(true);
                                                         item->Set(*row);
                                                     }
                                                 }));
}

// Season-end warnings ------------------------------------------------------------------------

UIBattleSeasonTimeInfo::UIBattleSeasonTimeInfo(MessageID response, MessageID update, const char* textKey)
    : _response(response), _update(update), _textKey(textKey)
{
}

// Opens the window at CheckMin minutes or fewer, the limit itself included. More minutes leave the
// window as it is instead of hiding it.
void UIBattleSeasonTimeInfo::UpdateMin(int32_t minutes)
{
    if (minutes > CheckMin)
        return;
    Show(Window, true);
    if (Value)
        Value->SetText(FillTextPlaces(Text(_textKey), {std::to_string(minutes)}));
}

void UIBattleSeasonTimeInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(_response);
    AddListener(_update);
}

// Both messages lead to UpdateMin but carry different payloads: the answer is a date record that
// the subclass reads through ResponseMinutes, the update a bare int32_t. Payloads of another type
// are ignored.
void UIBattleSeasonTimeInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == _response)
    {
        if (const auto minutes = ResponseMinutes(data))
            UpdateMin(*minutes);
    }
    else if (msgID == _update)
    {
        if (const int32_t* minutes = data.As<int32_t>())
            UpdateMin(*minutes);
    }
}

UIBattleStageSeasonTimeInfo::UIBattleStageSeasonTimeInfo(MessageID response, MessageID update,
                                                         MessageID request, const char* textKey,
                                                         int32_t stageType)
    : UIBattleSeasonTimeInfo(response, update, textKey), _request(request), _stageType(stageType)
{
}

void UIBattleStageSeasonTimeInfo::AddMessageListener()
{
    UIBattleSeasonTimeInfo::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
}

void UIBattleStageSeasonTimeInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIBattleSeasonTimeInfo::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    // Without stage data the battle counts as another mode, so the object is deactivated and no
    // request goes out.
    const bool inMode =
        ready && ready->StageData && static_cast<int32_t>(ready->StageData->StageType) == _stageType;
    GameObject().SetActive(inMode);
    // Hidden before the request goes out, so that an answer arriving during the send is not hidden
    // again.
    Show(Window, false);
    if (inMode)
        SendMessage(_request);
}

UIBattleGuildRaidTimeInfo::UIBattleGuildRaidTimeInfo()
    : UIBattleStageSeasonTimeInfo(ID::Response_GuildRaid_DateInfo, ID::Event_GuildRaid_UpdateRemainingMin,
                                  ID::Request_GuildRaid_DateInfo, "areaoftower_ui_season_end",
                                  static_cast<int32_t>(Type_Stage::GuildRaid))
{
}

std::optional<int32_t> UIBattleGuildRaidTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_GuildRaidDateInfo>(data);
}

UIBattleTowerSeasonTimeInfo::UIBattleTowerSeasonTimeInfo()
    : UIBattleStageSeasonTimeInfo(ID::Response_TowerSeason_DateInfo, ID::Event_TowerSeason_UpdateRemainingMin,
                                  ID::Request_TowerSeason_DateInfo, "areaoftower_ui_season_end",
                                  static_cast<int32_t>(Type_Stage::Tower))
{
}

std::optional<int32_t> UIBattleTowerSeasonTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_TowerSeasonDateInfo>(data);
}

UIBattleMazeSeasonTimeInfo::UIBattleMazeSeasonTimeInfo()
    : UIBattleSeasonTimeInfo(ID::Response_MazeSeason_DateInfo, ID::Event_MazeSeason_UpdateRemainingMin,
                             "maze_ui_season_end")
{
}

void UIBattleMazeSeasonTimeInfo::AwakeImpl()
{
    UIBattleSeasonTimeInfo::AwakeImpl();
    // The maze warning has no stage check of its own, so the window is closed here and opens
    // through UpdateMin.
    Show(Window, false);
}

std::optional<int32_t> UIBattleMazeSeasonTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_MazeSeasonDateInfo>(data);
}

// Maze buttons and the survivor list ---------------------------------------------------------

void UIBattleMaze_Button_BuffInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Maze_Ready);
}

void UIBattleMaze_Button_BuffInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_Battle_Maze_Ready)
        if (const auto ready = data.As<Msg_BattleMazeReady>())
            _mazeData = ready->MazeData;
}

void UIBattleMaze_Button_BuffInfo::OnAvailableClick()
{
    PushWithMaze(*this, WindowUIName::Maze_Buff, _mazeData);
}

void UIBattleMaze_Button_ValkyrieInfo::AddMessageListener()
{
    UIBattleModeButton::AddMessageListener();
    AddListener(ID::Call_Battle_Maze_Ready);
    AddListener(ID::Event_Battle_DeadAlly);
}

void UIBattleMaze_Button_ValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIBattleModeButton::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_Battle_Maze_Ready)
    {
        const auto ready = data.As<Msg_BattleMazeReady>();
        if (!ready || !ready->MazeData)
            return;
        _mazeData = ready->MazeData;
        // Only positive ids count as heroines: {7, 0, 9, 3} adds 3 to _playCount.
        _playCount += static_cast<int32_t>(std::count_if(_mazeData->TeamValkyrieIDs.begin(),
                                                         _mazeData->TeamValkyrieIDs.end(),
                                                         [](int32_t id) { return id > 0; }));
        UpdateCount();
    }
    else if (msgID == ID::Event_Battle_DeadAlly)
    {
        // Relies on one message per ally death; the payload is not examined.
        ++_deadCount;
        UpdateCount();
    }
}

void UIBattleMaze_Button_ValkyrieInfo::UpdateCount()
{
    // The left number is derived, not stored: 3 counted and 1 dead give 2/3.
    if (Count)
        Count->SetText(fmt::format("{}/{}", _playCount - _deadCount, _playCount));
}

void UIBattleMaze_Button_ValkyrieInfo::OnAvailableClick()
{
    PushWithMaze(*this, "UIBattleMazeSurvivalTavrin", _mazeData);
}

void UIBattleMazeSurvivalValkyrie::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Maze_Data);
}

void UIBattleMazeSurvivalValkyrie::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_Maze_Data)
        if (const auto maze = data.As<Data_Maze>())
            UpdateInfo(*maze);
}

void UIBattleMazeSurvivalValkyrie::UpdateInfo(const Data_Maze& mazeData)
{
    for (size_t index = 0; index < CharacterSlots.size(); ++index)
    {
        UIListItemBase* item = CharacterSlots[index].Get();
        // A null item and an item without the slot interface both end as null here and are skipped
        // without shifting the rest: the next slot still shows the team place of its own index.
        auto* slot = dynamic_cast<UIBattleMazeSurvivalSlot*>(item);
        if (slot == nullptr)
            continue;
        const auto at = static_cast<int32_t>(index);
        // A team list shorter than the slots is padded with id 0, the mark of an empty place: 3
        // ids and 5 slots leave indices 3 and 4 empty.
        const int32_t id = index < mazeData.TeamValkyrieIDs.size() ? mazeData.TeamValkyrieIDs[index] : 0;
        if (id != 0)
        {
            const auto record = mazeData.GetValkyrie(id);
            const bool dead = std::find(mazeData.DeadValkyrieIDs.begin(), mazeData.DeadValkyrieIDs.end(), id) !=
                              mazeData.DeadValkyrieIDs.end();
            // A heroine without a record is still shown as a filled slot, with a null valkyrie, so
            // implementations of ShowTeamSlot must accept null.
            slot->ShowTeamSlot(at, dead, record ? record->ValkyrieData : nullptr);
        }
        else
            slot->ShowEmptyTeamSlot(at);
        // The list is for viewing only.
        if (auto* button = item->Button.Get())
            button->SetInteractable(false);
    }
    const Data_User* user = mazeData.UserData();
    // Missing user data shows as 0 potions.
    if (ItemCount)
        ItemCount->SetText(
            GameUtil::ToNumberText(user != nullptr ? user->GetItemCount(ID_Item::MazeRevivalPotion) : 0));
}
