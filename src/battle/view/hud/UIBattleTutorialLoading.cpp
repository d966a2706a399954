/*
 * Covers the screen while a tutorial battle is set up, and holds game time and input until it is
 * ready. The start message locks input and runs a routine that pauses time, fades the cover in,
 * sends the ready message for the current tutorial group and fades the cover out again. The end of
 * that last fade calls the closing step, which resumes time and unlocks input. The group comes
 * from the tutorial row last received, so that row has to arrive before the routine reads it.
 */
#include "battle/view/hud/UIBattleTutorialLoading.h"

#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "battle/view/hud/UIBattleStageLoading.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/TutorialDataManager.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

namespace
{

// Group 1: a strong team of the closing story; group 2: the first battle, three beginners.
const UIBattleTutorialLoading::ScriptedTeam GroupOne{{13, 27, 30, 34}, 95, 5, 5, 6, TutorialDataManager::TutorialFormationID, 13, 13, 90000};
// The third slot is empty, so this team has three heroines: 3, 1 and 2, all at level 1. It is
// built with 3 as leader and then handed to 1.
const UIBattleTutorialLoading::ScriptedTeam GroupTwo{{3, 1, 0, 2}, 1, 0, 0, 1, 1, 3, 1, 90001};

} // namespace

// Any group but 1 gives the second team; ShowLoading asks for groups 1 and 2 only.
const UIBattleTutorialLoading::ScriptedTeam& UIBattleTutorialLoading::TutorialTeam(int32_t group)
{
    return group == 1 ? GroupOne : GroupTwo;
}

std::shared_ptr<Data_Team_Valkyrie> UIBattleTutorialLoading::BuildTeam(const ScriptedTeam& team)
{
    const Table_Manager& tables = Table_Manager::Instance();
    auto heroines = std::make_shared<Data_Team_Valkyrie::ValkyrieList>();
    for (int32_t id : team.slots)
    {
        // An id without a table row is skipped like an empty slot, so the list can be shorter than
        // the four slots. The slot array passed on below keeps its zeros and so the positions.
        const auto row = id != 0 ? tables.GetData<Table_Character>(id) : nullptr;
        if (!row)
            continue; // an empty slot makes no heroine
        heroines->push_back(std::make_shared<Data_Character_Valkyrie>(row, team.level, team.level, 0, 0, 0,
                                                                      team.rebirth, team.awaken, team.skillLevel,
                                                                      team.skillLevel, team.skillLevel, 0, 0, true, 0));
    }
    auto formation = std::make_shared<Data_Formation>(tables.GetData<Table_Formation_Info>(team.formationID), 1, 0);
    auto built = std::make_shared<Data_Team_Valkyrie>(0, "", team.leader, formation,
                                                      std::vector<int32_t>(team.slots.begin(), team.slots.end()));
    // Replaces the leader given to the constructor; for the second team this changes 3 to 1.
    built->SetLeader(team.leaderAfter);
    built->SetValkyrieList(heroines);
    built->PlayReady();
    return built;
}

void UIBattleTutorialLoading::AwakeImpl()
{
    MessageListener::AwakeImpl();
    UIBattleStageLoading::SetLoadingPicture(LoadingImage.Get());
}

void UIBattleTutorialLoading::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_LoadingStart, ID::Call_InputEvent_Unlock, ID::Event_Tutorial_CurrentInfo})
        AddListener(id);
}

void UIBattleTutorialLoading::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_LoadingStart:
        // Sent at once, so that input is locked before the routine's first wait.
        SendMessageImmediate(ID::Call_InputEvent_Lock);
        StartRoutine(ShowLoading(data));
        break;
    case ID::Call_InputEvent_Unlock:
        if (!_loaded)
            SendMessage(ID::Call_InputEvent_Lock);
        break;
    case ID::Event_Tutorial_CurrentInfo:
        // The row may have been posted as const or not, and both forms are accepted. A payload of
        // neither type leaves the earlier row in place.
        if (auto row = data.As<Table_Tutorial>())
            _currentTutorial = std::move(row);
        else if (auto constRow = data.As<const Table_Tutorial>())
            _currentTutorial = std::move(constRow);
        break;
    default: break;
    }
}

// The payload is taken by value because the routine still reads it after its waits, when the
// caller's reference may be gone.
engine::Routine UIBattleTutorialLoading::ShowLoading(engine::Payload data)
{
    if (engine::GameObject* window = Window.Get())
        window->SetActive(true);
    // With game time paused, the waits below have to count real seconds.
    TimeManager::Pause();
    co_await engine::WaitRealSeconds(0.1f);
    UIBattleStageLoading::FadeTo(LoadingText, 1.0f);
    UIBattleStageLoading::FadeTo(LoadingImage, 1.0f);
    co_await engine::WaitRealSeconds(0.5f);

    // Read only after the 0.6 seconds of waiting, so a tutorial row that arrives during the
    // fade-in still counts. Without a row the group is 0: no ready message is sent, but the cover
    // still fades out and input is released.
    const int32_t group = _currentTutorial ? _currentTutorial->tutorial_id : 0;
    if (group == 5)
    {
        auto tutorial = std::make_shared<Msg_BattleTutorialReady>();
        if (const auto stage = data.As<Msg_BattleStageReady>())
        {
            tutorial->AllyTeamData = stage->AllyTeamData;
            tutorial->StageData = stage->StageData;
        }
        SendMessageImmediate(ID::Call_Battle_Tutorial_Ready, engine::Payload(tutorial));
        SendMessageImmediate(ID::Call_UI_Push_Tutorial);
        SendMessage(ID::Call_Audio_PlayBGM, engine::Payload(Audio::bgm_battle_area_1));
    }
    else if (group == 1 || group == 2)
    {
        const ScriptedTeam& team = TutorialTeam(group);
        auto tutorial = std::make_shared<Msg_BattleTutorialReady>();
        tutorial->AllyTeamData = BuildTeam(team);
        tutorial->StageData = std::make_shared<Data_Stage>(team.stageID, "", 0);
        SendMessageImmediate(ID::Call_Battle_Tutorial_Ready, engine::Payload(tutorial));
        if (group == 2)
        {
            SendMessage(ID::Call_Tutorial_ShowIngameUI);
            SendMessage(ID::Call_Audio_PlayBGM, engine::Payload(Audio::bgm_battle_area_1));
        }
    }
    co_await engine::NextFrame();

    // Has to be set before Finish sends its unlock, which this listener hears too and would
    // otherwise answer with a new lock.
    _loaded = true;
    if (group == 1)
        SendMessageImmediate(ID::Call_Tutorial_Next);
    co_await engine::WaitRealSeconds(0.5f);
    UIBattleStageLoading::FadeTo(LoadingImage, 0.0f);
    // The callback holds a checked reference, since the object may be gone when the fade ends.
    UIBattleStageLoading::FadeTo(Background, 0.0f, [self = engine::Ref<UIBattleTutorialLoading>(this), group] {
        if (self)
            self->Finish(group);
    });
}

void UIBattleTutorialLoading::Finish(int32_t group)
{
    TimeManager::Resume();
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
    SendMessageImmediate(ID::Call_InputEvent_Unlock);
    // The lock follows the unlock, so group 5 ends up locked.
    if (group == 5)
        SendMessageImmediate(ID::Call_InputEvent_Lock);
}
