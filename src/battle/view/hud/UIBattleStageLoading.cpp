/*
 * Carries a stage battle from the start message to the uncovered scene. The routine pauses time,
 * fades the loading picture in, sends the ready call while the screen is covered, starts the music
 * and fades out; the end of the background's fade triggers the finish, which resumes time and
 * returns the input. A story episode takes the same path: its table row is built into a ready
 * record that is posted as an ordinary start message. _loaded guards the finish and decides
 * whether unlocks are countered.
 */
#include "battle/view/hud/UIBattleStageLoading.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Story_low.h"
#include "ui/UISprite.h"

using ID = MessageID;

namespace
{

// The formation of every story team.
constexpr int32_t StoryFormationID = 1;
constexpr int32_t StoryStagePower = 10000000;

// Several worlds share a track, and a world not listed, such as 1, gets the area 1 music, so the
// result is never empty.
std::optional<Audio> WorldMusic(int32_t worldID)
{
    switch (worldID)
    {
    case 2:
    case 7: return Audio::bgm_battle_area_2;
    case 3:
    case 100: return Audio::bgm_battle_area_3;
    case 4:
    case 8: return Audio::bgm_battle_area_4;
    case 5: return Audio::bgm_battle_area_5;
    case 6: return Audio::bgm_battle_area_6;
    default: return Audio::bgm_battle_area_1;
    }
}

} // namespace

// `done` also runs when the graphic is missing, because callers hang their next step on it:
// without a Background, ShowLoading would otherwise never reach FinishLoading and time would stay
// paused.
void UIBattleStageLoading::FadeTo(const engine::Ref<engine::ui::Graphic>& graphic, float alpha,
                                  std::function<void()> done)
{
    if (engine::ui::Graphic* g = graphic.Get())
    {
        engine::tween::Tween tween = engine::ui::Fade(*g, alpha, UIBattleStageLoading::FadeDuration);
        // Lets the fade run on while game time is paused, as it is during the whole loading.
        tween.SetUpdate(true);
        if (done)
            tween.OnComplete(std::move(done));
    }
    else if (done)
    {
        done();
    }
}

void UIBattleStageLoading::SetLoadingPicture(engine::ui::Graphic* picture)
{
    if (picture == nullptr)
        return;
    picture->SetAlpha(0.0f);
    // The upper bound is exclusive, so the numbers run from 1 to 5; drawing 3 gives the picture
    // "loading_003_En".
    const int32_t n = engine::Random::Presentation().Range(1, LoadingImageCount);
    if (auto* image = dynamic_cast<engine::ui::Image*>(picture))
        ui_sprite::Apply(*image, ResourceLoad::GetUIResourceImage(fmt::format("{}{}_En", LoadingImageName, n)));
}

std::optional<Audio> UIBattleStageLoading::StageMusic(const Data_Stage& stage)
{
    switch (stage.StageType)
    {
    case Type_Stage::Beginner:
    case Type_Stage::Expert:
    case Type_Stage::Veteran: return WorldMusic(stage.WorldID);
    case Type_Stage::GuildRequest: return Audio::bgm_battle_area_boss;
    case Type_Stage::Astron:
        // The thresholds must be tested from the highest down, as the first match wins: stage
        // 30500 fails 40001, passes 30001 and gets area 3. In ascending order it would stop at
        // 20001 and get area 5.
        if (stage.StageID >= 40001)
            return Audio::bgm_battle_area_4;
        if (stage.StageID >= 30001)
            return Audio::bgm_battle_area_3;
        if (stage.StageID >= 20001)
            return Audio::bgm_battle_area_5;
        return std::nullopt;
    case Type_Stage::Tower:
        return stage.BossType == Type_Boss::Main ? Audio::bgm_battle_illusion_tower_boss
                                                 : Audio::bgm_battle_illusion_tower_base;
    default: return Audio::bgm_battle_area_1;
    }
}

void UIBattleStageLoading::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetLoadingPicture(LoadingImage.Get());
}

void UIBattleStageLoading::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_LoadingStart, ID::Call_InputEvent_Unlock, ID::Call_StoryBattle_LoadingStart,
                  ID::Call_Test_Battle_SkillTestReady, ID::Call_Test_Battle_AITestReady})
        AddListener(id);
}

void UIBattleStageLoading::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_LoadingStart:
        SendMessageImmediate(ID::Call_InputEvent_Lock);
        StartRoutine(ShowLoading(data));
        break;
    case ID::Call_InputEvent_Unlock:
        // The loading screen takes the lock back while it is up, whoever sent the unlock; each
        // path that ends the loading therefore sets _loaded before it sends its own.
        if (!_loaded)
            SendMessageImmediate(ID::Call_InputEvent_Lock);
        break;
    case ID::Call_StoryBattle_LoadingStart: StoryBattleLoadingStart(data); break;
    case ID::Call_Test_Battle_SkillTestReady:
    case ID::Call_Test_Battle_AITestReady:
        // A developer test battle starts without the loading: the screen, which paused
        // nothing, stands down at once and gives the input back.
        if (_loaded)
            break;
        // Set ahead of the unlock below, which would otherwise be countered by the case above.
        _loaded = true;
        GameObject().Destroy();
        SendMessageImmediate(ID::Call_InputEvent_Unlock);
        break;
    default: break;
    }
}

void UIBattleStageLoading::SendReady(const engine::Payload& data)
{
    SendMessageImmediate(ID::Call_Battle_Stage_Ready, data);
}

std::optional<Audio> UIBattleStageLoading::Music(const engine::Payload& data) const
{
    // A payload of another type, or a record without a stage, yields no music, and ShowLoading
    // then sends no music message.
    const auto ready = data.As<Msg_BattleStageReady>();
    if (!ready || !ready->StageData)
        return std::nullopt;
    return StageMusic(*ready->StageData);
}

// The payload is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first co_await.
engine::Routine UIBattleStageLoading::ShowLoading(engine::Payload data)
{
    if (engine::GameObject* window = Window.Get())
        window->SetActive(true);
    TimeManager::Pause();
    // This wait and the later ones count real seconds, since a wait in game time would not end
    // during the pause.
    co_await engine::WaitRealSeconds(0.1f);
    FadeTo(LoadingText, 1.0f);
    FadeTo(LoadingImage, 1.0f);
    co_await engine::WaitRealSeconds(0.2f);
    // Sent immediately, so the listeners do their setup inside this call, while the loading screen
    // still covers the scene.
    SendReady(data);
    co_await engine::NextFrame();
    if (const std::optional<Audio> music = Music(data))
        SendMessage(ID::Call_Audio_PlayBGM, engine::Payload(*music));
    SendMessageImmediate(ID::Call_Audio_LoadAudioReset);
    co_await engine::WaitRealSeconds(0.2f);
    FadeTo(LoadingImage, 0.0f);
    // The callback keeps a checked reference rather than a bare `this`, as the screen may already
    // be gone when the fade ends. The picture fades over the same time, so both are out before the
    // finish.
    FadeTo(Background, 0.0f, [self = engine::Ref<UIBattleStageLoading>(this)] {
        if (self)
            self->FinishLoading();
    });
}

void UIBattleStageLoading::FinishLoading()
{
    // Keeps the finish to a single run: ShowLoading took one pause, so only one resume may follow.
    if (_loaded)
        return;
    TimeManager::Resume();
    GameObject().Destroy();
    // Has to be true before the unlock at the end, or this object would lock the input again.
    _loaded = true;
    SendMessageImmediate(ID::Call_Battle_LoadingEnd);
    SendMessageImmediate(ID::Call_InputEvent_Unlock);
}

// Builds the team, formation and stage of a story battle from one table row. The result goes out
// as Call_Battle_LoadingStart, which this same object handles, so locking, pausing and fading are
// left to ShowLoading. If the payload or the row is missing it returns before anything is locked
// or paused.
void UIBattleStageLoading::StoryBattleLoadingStart(const engine::Payload& data)
{
    const auto story = data.As<const Table_Story_low>();
    if (!story)
        return;
    const Table_Manager& tables = Table_Manager::Instance();
    const auto row = tables.GetData<Table_Stage_story>(story->stage_story_id);
    if (!row)
    {
        LogManager::LogError(fmt::format("stage_story_id:{}", story->stage_story_id));
        return;
    }
    // These three arrays run in parallel: index k is the same team slot in the ids, the passives
    // and the places.
    const std::array<int32_t, 4> ids{row->tavren_set_1_id, row->tavren_set_2_id, row->tavren_set_3_id,
                                     row->tavren_set_4_id};
    const std::array<int32_t, 4> passives{row->tavren_set_1_passive_add, row->tavren_set_2_passive_add,
                                          row->tavren_set_3_passive_add, row->tavren_set_4_passive_add};
    const std::array<const std::string*, 4> places{&row->tavren_set_1_slot, &row->tavren_set_2_slot,
                                                   &row->tavren_set_3_slot, &row->tavren_set_4_slot};

    auto heroines = std::make_shared<Data_Team_Valkyrie::ValkyrieList>();
    for (size_t k = 0; k < ids.size(); ++k)
    {
        const auto character = tables.GetData<Table_Character>(ids[k]);
        // An id without a character row is skipped, so the list may hold fewer than four. The loop
        // still counts by slot: if the second id is missing, the third heroine keeps passives[2].
        if (!character)
            continue;
        auto heroine = std::make_shared<Data_Character_Valkyrie>(
            character, row->tavren_set_lv, row->tavren_set_lv, 0, row->tavren_set_equipment_grade, 0,
            row->tavren_set_rebirth_grade, 5, row->tavren_set_skill_lv, row->tavren_set_skill_lv,
            row->tavren_set_skill_lv, 0, 0, true, 0);
        const auto passive = heroine->GetSkillDataByType(Type_Skill::Passive);
        // The row's own passive replaces the skill id of the first passive; a heroine without one
        // is left as built.
        if (!passive.empty() && passive.front())
            passive.front()->SetSkillID(passives[k]);
        heroines->push_back(std::move(heroine));
    }

    auto formation =
        std::make_shared<Data_Formation>(tables.GetData<Table_Formation_Info>(StoryFormationID), 1, 0);
    // Writes the row's four slot texts over places 0 to 3 of the formation; an index the formation
    // does not have is passed over.
    for (int32_t k = 0; k < static_cast<int32_t>(places.size()); ++k)
        if (const auto place = formation->GetPlaceInfo(k))
            place->Set(*places[static_cast<size_t>(k)]);

    // Receives all four ids, including those skipped above; the heroines themselves are handed
    // over separately in the next step.
    auto team = std::make_shared<Data_Team_Valkyrie>(0, "", ids[0], formation,
                                                     std::vector<int32_t>(ids.begin(), ids.end()));
    team->SetValkyrieList(heroines);
    team->PlayReady();

    auto ready = std::make_shared<Msg_BattleStageReady>();
    ready->AllyTeamData = std::move(team);
    // A row with stage_set_turn_frist set passes StoryStagePower, 10000000, as the third argument;
    // otherwise it passes 0.
    ready->StageData = std::make_shared<Data_Stage>(
        row->stage_enemy_placement_id, row->stage_set_map, row->stage_set_turn_frist != 0 ? StoryStagePower : 0,
        row->stage_set_lv, row->stage_set_skill_lv, 0, Type_Stage::StoryStage);
    SendMessage(ID::Call_Battle_LoadingStart, engine::Payload(ready));
}
