/*
 * Keeps one unit's parsed sound rows and plays those that fit each battle message. Set loads the
 * rows; BeginSkill or AppearDirection then narrows them by set number into a map from moment to
 * rows, where the skill moments and Hit look theirs up. PlayRows sends the chosen rows at once or
 * queues them, and Update drains the queue. The map points into the loaded rows, so the two must
 * be reset together.
 */
#include "battle/view/sound/BattleCharacterSoundController.h"

#include <algorithm>
#include <string_view>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/view/cutin/CelAniSkipManager.h"
#include "resources/ResourceLoad.h"
#include "core/SaveManager.h"
#include "engine/Time.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_enemy_placement.h"

using ID = MessageID;

namespace
{

} // namespace

std::vector<Data_SkillSound> BattleCharacterSoundController::ParseSkillSounds(std::string text)
{
    std::erase(text, '\r');
    std::vector<Data_SkillSound> rows;
    size_t start = 0;
    // The `<=` lets the end of the text start one last line, so an empty text or a trailing
    // newline yields an empty line, which is not well formed and adds no row. With "a\nb" the
    // starts are 0 and 2, and 4 ends the loop.
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        std::vector<std::string_view> fields;
        size_t from = 0;
        while (true)
        {
            const size_t comma = line.find(',', from);
            // Empty fields are kept, so positions stay fixed: "a,,b" gives three fields. The views
            // point into `text`, which must not change while they are in use.
            fields.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
            if (comma == std::string_view::npos)
                break;
            from = comma + 1;
        }
        Data_SkillSound row(fields);
        if (row.WellFormed)
        {
            row.UpdateResourceName();
            rows.push_back(std::move(row));
        }
        start = end + 1;
    }
    return rows;
}

namespace
{

bool IsCutInHeroine(const BattleCharacter* unit)
{
    // The cast gives null for a null unit as well as for one of another class, so callers need no
    // check of their own.
    const auto* heroine = dynamic_cast<const BattleCharacterValkyrie*>(unit);
    if (heroine == nullptr || !heroine->Data_Valkyrie())
        return false;
    const Type_ValkyrieGrade grade = heroine->Data_Valkyrie()->Grade();
    return grade == Type_ValkyrieGrade::SSR || grade == Type_ValkyrieGrade::UR;
}

} // namespace

std::optional<float> BattleCharacterSoundController::SpeedFactor(int32_t speedLevel)
{
    switch (speedLevel)
    {
    case 0: return 1.0f;
    case 1: return 1.4f;
    case 2: return 1.8f;
    default: return std::nullopt;
    }
}

// The two raised speeds share their sets, each 4 above the normal one: skill 2 with its cut-in
// skipped uses 4 at level 0 and 8 at levels 1 and 2. The skip flag matters for skill 2 alone.
// Another index, such as the -1 of a missing skill, gives 0.
int32_t BattleCharacterSoundController::SoundSet(int32_t skillIndex, int32_t speedLevel, bool celAnimationSkip)
{
    const bool raised = speedLevel == 1 || speedLevel == 2;
    switch (skillIndex)
    {
    case 0: return raised ? 5 : 1;
    case 1: return raised ? 6 : 2;
    case 2:
        if (celAnimationSkip)
            return raised ? 8 : 4;
        return raised ? 7 : 3;
    default: return 0;
    }
}

void BattleCharacterSoundController::Set(BattleCharacter* character)
{
    _character = character;
    // Cleared along with the rows because its pointers lead into `_characterSounds`; keeping it
    // across a reload would leave them dangling.
    _currentSkillSounds.clear();
    _characterSounds.clear();
    _appearDirectionMacros.clear();
    const std::shared_ptr<Data_Character>& model = character != nullptr ? character->Data() : nullptr;
    if (model)
        if (const std::optional<std::string> name = model->SkillSoundName())
            if (std::optional<std::string> text = ResourceLoad::GetSkillSoundData(*name))
                _characterSounds = ParseSkillSounds(std::move(*text));

    // Gathers the distinct entrance macros of every enemy placement that uses this monster's image
    // key. Other units keep an empty list and so get the first entrance set.
    if (dynamic_cast<BattleCharacterMonster*>(character) != nullptr && model)
    {
        const std::optional<std::string> key = model->ResourceKey();
        const Table_Manager& tables = Table_Manager::Instance();
        for (const auto& placement : tables.GetDataList<Table_Stage_enemy_placement>())
        {
            if (!key || placement->appear_direction_macro.empty())
                continue;
            const auto enemy = tables.GetData<Table_Enemy>(placement->enemy_id);
            if (enemy && enemy->image_key == *key &&
                std::find(_appearDirectionMacros.begin(), _appearDirectionMacros.end(),
                          placement->appear_direction_macro) == _appearDirectionMacros.end())
                _appearDirectionMacros.push_back(placement->appear_direction_macro);
        }
        // AppearDirection picks a set by position, so the order must not depend on the table's:
        // macros found as "b", "a" become "a", "b", and "b" gets the second set.
        std::sort(_appearDirectionMacros.begin(), _appearDirectionMacros.end());
    }

    // The saved level is kept even when it has no factor; `_timeSpeed` then holds its former
    // value.
    _speedUp = SaveManager::GetInt(SaveManager::Key::InGame_SpeedUp, 0);
    if (const std::optional<float> factor = SpeedFactor(_speedUp))
        _timeSpeed = *factor;
}

void BattleCharacterSoundController::AddMessageListener()
{
    BattleUnitSound::AddMessageListener();
    for (ID id : {ID::Event_Battle_SetGameSpeedUp, ID::Event_BattleSound_SkillBegin, ID::Event_BattleSound_SkillEnd,
                  ID::Event_BattleSound_SkillAnimationBegin, ID::Event_BattleSound_SkillProjectileStart,
                  ID::Event_BattleSound_SkillProjectileCollision, ID::Event_BattleSound_SkillProjectileDestroy,
                  ID::Event_BattleSound_SkillMoveBegin, ID::Event_BattleSound_SkillMoveEnd,
                  ID::Event_BattleSound_SkillMoveBackBegin, ID::Event_BattleSound_SkillMoveBackEnd,
                  ID::Event_BattleSound_SkillCelAniBegin, ID::Event_BattleSound_SkillCelAniEnd,
                  ID::Event_BattleSound_SkillHit, ID::Event_BattleSound_SkillAnimationEventHit,
                  ID::Event_BattleSound_AppearDirection, ID::Event_Battle_BeginFinishAction})
        AddListener(id);
}

void BattleCharacterSoundController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleUnitSound::OnMessage(msgID, sender, data);
    // Nothing here resets the flag, so after the finish message no later one can start or queue a
    // sound.
    if (_gameEnd)
        return;
    using E = Type_Event;
    // The moment messages are not matched to a unit in the switch; PlaySkillMoment drops them
    // unless this unit's own skill is running.
    auto moment = [this](E event) { PlaySkillMoment(static_cast<int32_t>(event)); };
    switch (msgID)
    {
    case ID::Event_Battle_SetGameSpeedUp:
        if (const auto level = data.As<int32_t>())
        {
            _speedUp = *level;
            if (const std::optional<float> factor = SpeedFactor(_speedUp))
                _timeSpeed = *factor;
        }
        break;
    case ID::Event_BattleSound_SkillBegin:
        // Another unit's begin is no moment of this unit's skill.
        if (const auto begin = data.As<Msg_BattleReadySkillSound>();
            begin && _character && begin->Character.Get() == _character.Get())
            BeginSkill(begin->SkillData);
        break;
    case ID::Event_BattleSound_SkillEnd: EndSkill(); break;
    case ID::Event_BattleSound_SkillAnimationBegin: moment(E::AnimationBegin); break;
    case ID::Event_BattleSound_SkillProjectileStart: moment(E::ProjectileStart); break;
    case ID::Event_BattleSound_SkillProjectileCollision: moment(E::ProjectileCollision); break;
    case ID::Event_BattleSound_SkillProjectileDestroy: moment(E::ProjectileDestroy); break;
    case ID::Event_BattleSound_SkillMoveBegin: moment(E::MoveBegin); break;
    case ID::Event_BattleSound_SkillMoveEnd: moment(E::MoveEnd); break;
    case ID::Event_BattleSound_SkillMoveBackBegin: moment(E::MoveBackBegin); break;
    case ID::Event_BattleSound_SkillMoveBackEnd: moment(E::MoveBackEnd); break;
    case ID::Event_BattleSound_SkillCelAniBegin: moment(E::CelAniBegin); break;
    case ID::Event_BattleSound_SkillCelAniEnd: moment(E::CelAniEnd); break;
    case ID::Event_BattleSound_SkillAnimationEventHit: moment(E::AnimationEvent_Hit); break;
    case ID::Event_BattleSound_SkillHit:
        if (const auto hit = data.As<Msg_BattleSoundSkillHit>())
            Hit(hit->Target.Get(), hit->Hit);
        break;
    case ID::Event_BattleSound_AppearDirection:
        if (const auto appear = data.As<Msg_BattleSoundAppearDirection>();
            appear && _character && appear->Target.Get() == _character.Get())
            AppearDirection(appear->MacroName);
        break;
    case ID::Event_Battle_BeginFinishAction:
        _gameEnd = true;
        // Update stops advancing the queue once the flag is set, so sounds still waiting are
        // dropped here.
        _playList.Clear();
        break;
    default: break;
    }
}

// Starts the hit counts afresh and picks the sound set for the skill. The skill, the running flag
// and the set must all be in place before the last line, since PlaySkillMoment checks the first
// two and reads the third. The speed level is read once here, so a later change does not switch
// the set of a running skill.
void BattleCharacterSoundController::BeginSkill(const std::shared_ptr<Data_Skill>& skill)
{
    _hitCheck.clear();
    _currentSkillData = skill;
    _skillPlay = true;
    const int32_t skillIndex = skill ? skill->SkillIndex() : -1;
    // Skipped is the default, so skill 2 of a unit without a cut-in uses set 4 or 8; the saved
    // choice is asked for SSR and UR heroines only.
    _celAnimaitonSkip = true;
    if (skillIndex == 2 && IsCutInHeroine(_character.Get()))
        _celAnimaitonSkip = CelAniSkipManager::Instance().IsSkip(_character->Data()->ID());
    SelectSounds(SoundSet(skillIndex, _speedUp, _celAnimaitonSkip));
    PlaySkillMoment(static_cast<int32_t>(Type_Event::SkillBegin));
}

// Ends the moments and hit counts but leaves the queue alone, so delayed sounds of the skill still
// play afterwards.
void BattleCharacterSoundController::EndSkill()
{
    if (!_skillPlay)
        return;
    _hitCheck.clear();
    _currentSkillData = nullptr;
    _skillPlay = false;
}

void BattleCharacterSoundController::Hit(BattleCharacter* target, bool hit)
{
    if (!_skillPlay || !_character || !_currentSkillData || target == nullptr)
        return;
    // Each target has its own count, so a skill that strikes several units plays the first-hit
    // sound for each of them.
    auto it = std::find_if(_hitCheck.begin(), _hitCheck.end(), [target](const auto& e) { return e.first.Get() == target; });
    if (it == _hitCheck.end())
        it = _hitCheck.insert(_hitCheck.end(), {engine::Ref<BattleCharacter>(target), 0});
    // The count doubles as the event key, so it runs from 1 to 15 and stays below the named
    // moments, which begin at 30. Hits past the fifteenth repeat the rows of 15.
    it->second = std::min(it->second + 1, MaxHit);
    if (!hit)
        return; // a miss counts and plays nothing
    // Rows for the exact hit number win over the general ones under event 0. With rows for 0 and
    // 2, the first hit plays 0, the second 2 and the third 0 again. A miss in second place uses up
    // number 2, and its rows stay silent.
    const auto rows = _currentSkillSounds.find(it->second);
    if (rows != _currentSkillSounds.end() && !rows->second.empty())
        PlayRows(rows->second);
    else if (const auto any = _currentSkillSounds.find(static_cast<int32_t>(Type_Event::Hit));
             any != _currentSkillSounds.end())
        PlayRows(any->second);
}

// Needs no running skill, so it goes straight to PlayRows instead of through PlaySkillMoment.
void BattleCharacterSoundController::AppearDirection(const std::string& macroName)
{
    const bool raised = _speedUp == 1 || _speedUp == 2;
    const bool second = _appearDirectionMacros.size() >= 2 && macroName == _appearDirectionMacros[1];
    // A macro that is not second in the sorted list, even an unknown one, takes the first
    // entrance: set 9, or 10 at a raised speed. The second takes 11 or 12.
    SelectSounds(second ? (raised ? 12 : 11) : (raised ? 10 : 9));
    if (const auto rows = _currentSkillSounds.find(static_cast<int32_t>(Type_Event::AppearDirection));
        rows != _currentSkillSounds.end())
        PlayRows(rows->second);
}

// Rebuilds the map from moment to rows for one set; a number without rows leaves it empty, which
// silences its moments. It stores addresses of elements of `_characterSounds`, so that vector must
// not grow or be replaced while the map is in use.
void BattleCharacterSoundController::SelectSounds(int32_t type)
{
    _currentSkillSounds.clear();
    for (const Data_SkillSound& row : _characterSounds)
        if (row.Type == type)
            _currentSkillSounds[row.PlayEvent].push_back(&row);
}

void BattleCharacterSoundController::PlaySkillMoment(int32_t playEvent)
{
    if (!_skillPlay || !_character || !_currentSkillData)
        return;
    if (const auto rows = _currentSkillSounds.find(playEvent); rows != _currentSkillSounds.end())
        PlayRows(rows->second);
}

void BattleCharacterSoundController::PlayRows(const std::vector<const Data_SkillSound*>& rows)
{
    // The voice test comes after the pick, so a voice row that was picked is dropped without
    // another taking its place.
    for (const Data_SkillSound* row :
         BattleSoundRows::Pick(rows, [](const Data_SkillSound& r) { return r.Random; }))
    {
        // At the highest speed the voices are left out: they would overlap each other.
        if (_speedUp == 2 && row->Resource.find("voice") != std::string::npos)
            continue;
        auto request = BattleSoundRows::Request(row->AudioType, row->AudiotypeOverlap == 1, row->FileOverlap == 1,
                                                row->Volume, row->Pitch, row->Resource);
        // Delays are in milliseconds; zero or less skips the queue and is sent within this call,
        // not at the next Update.
        if (row->PlayDelay < 1)
            SendMessageImmediate(ID::Call_Audio_PlaySound, engine::Payload(request));
        else
            _playList.Add(row->PlayDelay, std::move(request));
    }
}

void BattleCharacterSoundController::Update()
{
    BattleUnitSound::Update();
    if (_gameEnd || _playList.Size() == 0)
        return;
    // A zero step means game time stands still, and the queue then runs on real time. At level 1,
    // a real frame of 0.02 s advances it by 0.02 * 1.4 = 0.028 s. Normal steps are not multiplied.
    float step = engine::Time::DeltaTime();
    if (step <= 0.0f)
        step = engine::Time::UnscaledDeltaTime() * _timeSpeed;
    _playList.Advance(step, [this](const std::shared_ptr<Msg_BattlePlaySound>& request) {
        SendMessageImmediate(ID::Call_Audio_PlaySound, engine::Payload(request));
    });
}
