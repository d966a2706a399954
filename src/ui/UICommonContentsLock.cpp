/*
 * Turns a row of the contents-open table, the player's data and the record of presented openings
 * into one of three lock states. Creation finds the row and may open an automatic lock at once;
 * after that UpdateLock decides the state whenever user data is set, at Start and after a ready
 * tap. Bus messages only store newer user data or the current world for the next UpdateLock. A tap
 * on a ready lock presents the opening, records it and updates again, which is what moves the lock
 * from ready to open.
 */
#include "ui/UICommonContentsLock.h"

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "game/TextManager.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"

namespace
{
// The first two are values of the row's limit_type; the third is a world ID in which the hard
// stage needs no cleared stage.
constexpr int32_t LimitAccount = 1;
constexpr int32_t LimitStage = 2;
constexpr int32_t SeasonalWorld = 100;

std::shared_ptr<const Table_Contents_open_info> Row(int32_t id)
{
    return Table_Manager::Instance().GetData<Table_Contents_open_info>(id);
}
} // namespace

// The objects are optional in a template, so an unassigned reference is skipped.
void UICommonContentsLock::SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

void UICommonContentsLock::Show(State state)
{
    _state = state;
    switch (state)
    {
    case State::Locked:
        SetActive(Lock, true);
        SetActive(Window, true);
        for (const auto& object : LockOffObjects)
            SetActive(object, false);
        break;
    case State::Ready:
        SetActive(Lock, false);
        // Window and LockOffObjects are not touched here: coming from Locked, the window stays on
        // and the LockOffObjects stay off until the opening is presented.
        SetActive(OpenReady, true);
        break;
    case State::Open:
        SetActive(Lock, false);
        SetActive(Window, false);
        SetActive(OpenReady, false);
        for (const auto& object : LockOffObjects)
            SetActive(object, true);
        break;
    }
}

// The record is kept by row id. Without a row nothing counts as presented.
bool UICommonContentsLock::IsPresented() const
{
    return _contentsOpenInfo &&
           TutorialDataManager::Instance().IsCompleteContentOpenTutorial(_contentsOpenInfo->id);
}

void UICommonContentsLock::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // The content's number is its row id, except for this one, which uses row 2.
    _contentID = Content == Type_Contents::Root_DailyDungeon_Treasure_Fountain ? 2 : static_cast<int32_t>(Content);
    _contentsOpenInfo = Row(_contentID);
    if (!AutoOpen || !IsPresented())
        return;
    // An automatic guild lock also needs a guild. The name comes from the shared UI state here,
    // since this step does not rely on user data; without a name the component stays and
    // UpdateLock decides later.
    if (Content == Type_Contents::Guild)
    {
        const auto name = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::GuildName);
        const auto* text = name.As<std::string>();
        if (text == nullptr || text->empty())
            return;
    }
    Show(State::Open);
    // An automatic lock that is already presented has nothing left to wait for, so it opens its
    // objects and then removes itself.
    engine::Component::Destroy(this);
}

void UICommonContentsLock::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Battle_Stage_Ready);
    AddListener(MessageID::Call_PvPBattle_Ready);
    AddListener(MessageID::Call_Battle_Maze_Ready);
    AddListener(MessageID::Event_StageLobby_Enter);
}

void UICommonContentsLock::Start()
{
    UIButtonBase::Start();
    UpdateLock();
}

void UICommonContentsLock::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateLock();
}

void UICommonContentsLock::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateLock();
}

void UICommonContentsLock::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>())
            _userData = ready->UserData;
        break;
    case MessageID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            _userData = ready->UserData;
        break;
    case MessageID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>())
            _userData = ready->UserData;
        break;
    case MessageID::Event_StageLobby_Enter:
        if (const auto world = data.As<UIStageWorldInfo>())
            _worldInfo = *world;
        else
            _worldInfo.reset();
        // Entering a lobby without world data forgets the previous world, so its exception for the
        // hard stage no longer applies.
        break;
    default:
        break;
    }
}

// Needs both _userData and _contentsOpenInfo, which UpdateLock checks before calling. An unknown
// limit type counts as not met, so such content stays locked.
bool UICommonContentsLock::IsConditionMet() const
{
    // For an automatic guild lock, membership replaces the row's limit altogether.
    if (AutoOpen && Content == Type_Contents::Guild)
        return !_userData->GuildName().empty();
    const auto& row = *_contentsOpenInfo;
    if (row.limit_type == LimitStage)
    {
        if (row.id == static_cast<int32_t>(Type_Contents::HardStage) && _worldInfo &&
            _worldInfo->WorldID == SeasonalWorld)
            return true;
        // Here limit_value is a stage key; a stage the user has no data for counts as not cleared.
        const auto stage = _userData->GetStageData(row.limit_value);
        return stage && stage->IsCleared();
    }
    if (row.limit_type == LimitAccount)
        return _userData->Level() >= row.limit_value;
    return false;
}

void UICommonContentsLock::UpdateLock()
{
    // Without user data the lock keeps its present look instead of falling back to locked.
    if (!_userData)
        return;
    // The row may not have been found at creation, so the lookup is tried again here.
    if (!_contentsOpenInfo)
        _contentsOpenInfo = Row(_contentID);
    if (!_contentsOpenInfo || !IsConditionMet())
    {
        Show(State::Locked);
        return;
    }
    switch (Content)
    {
    case Type_Contents::HardStage:
        if (IsPresented())
            Show(State::Open);
        else if (AutoOpen)
            Show(State::Locked);
        else if (_worldInfo && _worldInfo->WorldID == SeasonalWorld)
        {
            // Shows neither lock nor ready step. Show is not called, so _state and LockOffObjects
            // keep their earlier values.
            SetActive(Window, false);
            SetActive(Lock, false);
        }
        else
            Show(State::Ready);
        break;
    case Type_Contents::Root_DailyDungeon_Treasure_Fountain:
    case Type_Contents::AutoPlay:
        // These two skip the ready step: meeting the condition is enough.
        Show(State::Open);
        break;
    default:
        // Once the condition is met, a presented content is open. One not yet presented stays
        // locked if automatic, and is otherwise offered as ready.
        Show(IsPresented() ? State::Open : AutoOpen ? State::Locked : State::Ready);
        break;
    }
}

void UICommonContentsLock::OnClickImpl()
{
    if (!_contentsOpenInfo)
        return;
    const auto& row = *_contentsOpenInfo;
    // Readiness is read from the visible object, not from _state, so a lock without an OpenReady
    // object is never treated as ready.
    const bool ready = OpenReady && OpenReady->ActiveSelf();
    if (!ready)
    {
        // An open lock lets taps through to the content button below.
        if (_state == State::Open)
            return;
        // The row names the text to show, but automatic guild and PvP locks use their own, because
        // what is missing there can be something other than the row's limit.
        std::string key = row.limit_string;
        if (AutoOpen && Content == Type_Contents::Guild)
            key = "popup_msg_shop_exchange_guild";
        else if (AutoOpen && Content == Type_Contents::PvP)
            key = "popup_msg_shop_exchange_pvp";
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(key));
        return;
    }
    if (Content == Type_Contents::Root_DailyDungeon_Treasure_Fountain)
        return;
    const auto unlock = [&](int32_t tutorial)
    {
        auto request = std::make_shared<Msg_NavigationGotoUnlockContents>();
        request->Navigation = static_cast<Type_Navigation>(row.result_navigation);
        request->Tooltip = row.tooltip_id;
        request->TutorialID = tutorial;
        SendMessage(MessageID::Call_Navigation_GotoUnlockContents, request);
    };
    // The tower uses its sub tutorial and, without a target, sends nothing and only records the
    // opening. Other contents without a target push the unlock popup, and those with one navigate
    // there with the enter tutorial.
    if (Content == Type_Contents::New_Tower)
    {
        if (row.result_navigation >= 1)
            unlock(row.sub_tutorial_id);
    }
    else if (row.result_navigation < 1)
        SendMessage(MessageID::Call_UI_Push_Popup, "UIContentsUnlock");
    else
        unlock(row.enter_tutorial_id);
    // Must come before UpdateLock, which reads this record to choose open over ready.
    TutorialDataManager::Instance().SetContentOpenTutorial(row.id);
    UpdateLock();
}
