/*
 * Shows and ends the effects tied to one unit's animations and conditions. ReadyCharacterFx queues
 * the rows of an animation, and LateUpdate plays each one when its track reaches the row's frame,
 * then updates the running effects and drops finished records. PlayFx turns a row into a message
 * for the effect controller and returns a record of the effect. Effects are pooled, so a record
 * reaches its effect only while the play count still matches. Set has to come first: it supplies
 * the unit and requests the controller, and PlayFx returns null without either.
 */
#include "battle/view/fx/BattleCharacterCharacterFx.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/BattleSkillHost.h"
#include "battle/CharacterCondition_Base.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "battle/view/fx/BattleEffectController.h"
#include "battle/view/fx/Fx_Base.h"
#include "game/GameUtil.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "model/GameUtil_Rules.h"

namespace
{
using Local = Data_Character_Fx::Type_Local;
using Attach = Data_Character_Fx::Type_Attach;

// A negative world x scale means the node is flipped. LossyScale includes the parents, so a flip
// set higher up counts as well; a null node counts as not flipped.
bool Mirrored(const engine::GameObject* node)
{
    return node != nullptr && node->Transform().LossyScale().x < 0.0f;
}

void SetLocal(engine::Transform& transform, engine::Vector3 position, engine::Vector3 scale, float rotation)
{
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rotation);
}
} // namespace

bool BattleCharacterCharacterFx::ReadyFxInfo::CheckPlay() const
{
    // Without a track the time is 0, so only rows with an ActiveFrame of 0 or less come due.
    const float time = _track ? _track->TrackTime() : 0.0f;
    // The cast drops the fraction: at 4.9 frames the result is 4, and a row for frame 5 still
    // waits.
    return static_cast<int32_t>(time / GameUtil::SecondPerFrame) >= FxInfo->ActiveFrame;
}

engine::GameObject* BattleCharacterCharacterFx::PlayFxInfo::Object() const
{
    const Fx_Base* fx = _characterFx.Get();
    // A pooled effect may already be showing something else. If this record was made at play count
    // 3 and the effect is now at 4, the result is null and the new showing is left alone.
    return fx != nullptr && fx->PlayCount() == _playCount ? &fx->GameObject() : nullptr;
}

// Marks the record and hands its effect back, but leaves the record in _playFxInfoList, so this
// can be called while looping over that list. A second call does nothing. LateUpdate erases marked
// records.
void BattleCharacterCharacterFx::PlayFxInfo::Remove()
{
    if (IsDestroy)
        return;
    IsDestroy = true;
    BattleEffectController* controller = _effectController.Get();
    if (engine::GameObject* object = Object(); controller != nullptr && object != nullptr)
        controller->DespawnFx(object, 0.0f);
}

void BattleCharacterCharacterFx::AddMessageListener()
{
    AddListener(MessageID::Response_Battle_FxController);
    AddListener(MessageID::Response_Battle_FixCamera);
    AddListener(MessageID::Call_Battle_SetCharacterContitionFx);
    AddListener(MessageID::Event_Battle_ConditionAppy);
    AddListener(MessageID::Event_Battle_ConditionUnapplied);
    AddListener(MessageID::Event_Battle_SkillAwakenActionBegin);
}

void BattleCharacterCharacterFx::Set(const std::string& sdCharacteName, engine::skeleton::SkeletonAnimation* skeleton,
                                     BattleCharacter* characterSpine, BattleCharacterController* characterController)
{
    _characterSpine = characterSpine;
    _skeleton = skeleton;
    _characterController = characterController;
    // A name without effect data leaves _fxDataDic as it was; while that is unset, GetFxData finds
    // nothing.
    if (const auto* data = DataManager_CharacterFx::Instance().GetDataByCharacterSDName(sdCharacteName))
        _fxDataDic = *data;
    // The answers arrive in OnMessage, which fills _effectController and _fixCamera.
    SendMessageImmediate(MessageID::Request_Battle_FxController);
    SendMessage(MessageID::Request_Battle_FixCamera);
}

std::shared_ptr<const Data_Character_Fx> BattleCharacterCharacterFx::GetFxData(const std::string& animationName) const
{
    if (!_fxDataDic)
        return nullptr;
    const auto it = _fxDataDic->find(animationName);
    return it != _fxDataDic->end() ? it->second : nullptr;
}

// These rows are played at once, without waiting for their ActiveFrame. Track 2 is one of the two
// tracks spared when an awakening action begins.
void BattleCharacterCharacterFx::ActionAlwaysFx()
{
    if (const auto always = GetFxData(DataManager_CharacterFx::AlwaysTrack))
        for (const auto& row : always->FxInfoList)
            PlayFx("", 2, row);
}

// Call this once the animation is on its track: the rows keep the track entry that is current now
// and measure their frames against it.
void BattleCharacterCharacterFx::ReadyCharacterFx(int32_t trackNumber, int32_t cardGrade,
                                                  const std::string& animationName)
{
    _currentAnimationName = animationName;
    if (!_fxDataDic)
        return;
    std::string dataName = animationName;
    const bool graded = animationName.find(DataManager_CharacterFx::GradeAnimation_Skill1) != std::string::npos ||
                        animationName.find(DataManager_CharacterFx::GradeAnimation_Skill2) != std::string::npos ||
                        animationName.find(DataManager_CharacterFx::GradeAnimation_RSkill) != std::string::npos;
    // Only skill animations above grade 1 have a graded entry: grade 2 appends the naming rule and
    // "2", while grade 1 uses the plain name. If the graded entry is missing, no rows are queued;
    // there is no fallback to the plain name.
    if (cardGrade > 1 && graded)
        dataName += DataManager_CharacterFx::GradeAnimation_NameRule + std::to_string(cardGrade);
    std::vector<ReadyFxInfo> ready;
    if (const auto entry = GetFxData(dataName))
    {
        const engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
        const auto* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
        const auto track = state != nullptr ? state->GetCurrent(trackNumber) : nullptr;
        for (const auto& row : entry->FxInfoList)
            ready.push_back({trackNumber, row, track});
    }
    // This has to run before the new rows are queued, because it takes out those that a running
    // loop already covers; otherwise they would be started a second time.
    RemoveLoopCharacterFx(trackNumber, ready);
    // Rows of the interrupted animation whose frame has not come never show.
    std::erase_if(_readyFxInfoList, [trackNumber](const ReadyFxInfo& r) { return r.TrackNumber == trackNumber; });
    _readyFxInfoList.insert(_readyFxInfoList.end(), ready.begin(), ready.end());
}

void BattleCharacterCharacterFx::Replace(PlayFxInfo& record, const FxInfo& row)
{
    engine::GameObject* object = record.Object();
    if (object == nullptr)
        return;
    engine::Transform& transform = object->Transform();
    // Under a holder the row's values are local. Without one they are world values, so the local
    // transform is reset before position and rotation are set in world space.
    if (object->Parent() != nullptr && record._parent)
    {
        SetLocal(transform, row.Position, row.Scale, row.Rotation.z);
        return;
    }
    SetLocal(transform, {}, engine::Vector3::One(), 0.0f);
    transform.SetPosition(row.Position);
    transform.SetLocalScale(row.Scale);
    transform.SetRotation(row.Rotation.z);
}

// Matches the track's running loops with the new animation's rows by effect name. With loops A and
// B running and rows A and C ready, A carries on, B is removed and C stays in the list to be
// started.
void BattleCharacterCharacterFx::RemoveLoopCharacterFx(int32_t track, std::vector<ReadyFxInfo>& readyList)
{
    for (const PlayPtr& record : _playFxInfoList)
    {
        // Effects that do not loop are left to end by their own timer.
        if (record->TrackNumber != track || !record->IsLoop || record->IsDestroy)
            continue;
        const std::string& name = record->FxInfo->FxName;
        const auto same = name.empty() ? readyList.end()
                                       : std::find_if(readyList.begin(), readyList.end(), [&name](const ReadyFxInfo& r) {
                                             return r.FxInfo->FxName == name;
                                         });
        if (same == readyList.end())
        {
            record->Remove();
            continue;
        }
        // The running effect carries over, placed as the new animation's row says.
        record->FxInfo = same->FxInfo;
        record->AnimationName = _currentAnimationName;
        Replace(*record, *same->FxInfo);
        // Each row can take over one loop only; a second running loop of the same name needs a
        // second row, or it is removed.
        readyList.erase(same);
    }
}

// Falls back to the unit's own node when there is no skeleton; null when neither is left.
engine::GameObject* BattleCharacterCharacterFx::SkeletonNode() const
{
    const engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton != nullptr)
        return &skeleton->GameObject();
    BattleCharacter* unit = _characterSpine.Get();
    return unit != nullptr ? &unit->GameObject() : nullptr;
}

// Returns an empty holder node for one effect. The bone code moves the holder, while the effect
// keeps the row's offset inside it.
engine::GameObject* BattleCharacterCharacterFx::GetFxParent(int32_t track, const FxInfo& fxInfo)
{
    // Track and ID are added, not joined: track 1 with ID 4 starts the name with 5. The name is
    // just a label, since reuse depends on the child count.
    const std::string name = fmt::format("{}{}{}", track + fxInfo.ID, fxInfo.FxName, EnumToString(fxInfo.AttatchType));
    engine::GameObject* holder = nullptr;
    // Any holder without children is free, whichever row it was made for; destroyed holders are
    // skipped.
    for (auto it = _fxParentList.rbegin(); it != _fxParentList.rend(); ++it)
        if (*it && (*it)->ChildCount() == 0)
        {
            holder = it->Get();
            // The last user may have left the holder at a bone's position, rotation and scale.
            SetLocal(holder->Transform(), {}, engine::Vector3::One(), 0.0f);
            break;
        }
    if (holder == nullptr)
    {
        holder = engine::GameObject::Create(name, SkeletonNode());
        _fxParentList.emplace_back(holder);
    }
    holder->SetName(name);
    return holder;
}

// Holders are kept by name, so a later showing of the same effect uses the same node, and a
// destroyed one is made again.
engine::GameObject* BattleCharacterCharacterFx::WorldHolder(const std::string& name)
{
    auto& holder = _fxObjects[name];
    if (!holder)
    {
        // At the scene root: the effect stays where it was shown.
        engine::GameObject* root = engine::GameObject::Create(name);
        holder = root;
    }
    return holder.Get();
}

// Turns a slot, counted from 1, into a world position on the unit's own or the enemy side; slot
// (5, 5) is looked up as (4, 4).
engine::Vector3 BattleCharacterCharacterFx::GetSlotPos(bool myTeamBase, int32_t slotX, int32_t slotY) const
{
    const BattleCharacter* unit = _characterSpine.Get();
    if (unit == nullptr)
        return {};
    const int32_t group = myTeamBase ? unit->GroupID : unit->EnemyGroupIDFlag;
    const engine::Vector3 team =
        _characterController != nullptr ? _characterController->GetTeamPos(group) : engine::Vector3{};
    engine::Vector3 offset = GameUtil_Rules::GetCharacterLocalPosition(slotX - 1, slotY - 1);
    const bool mirrored = Mirrored(&unit->GameObject());
    // The two sides face each other, so the x offset is flipped for the own side when the unit is
    // mirrored and for the enemy side when it is not.
    if ((myTeamBase && mirrored) || (!myTeamBase && !mirrored))
        offset.x = -offset.x;
    return team + offset;
}

// The outputs are written only when the bone is found, so on failure the caller's starting values
// remain.
bool BattleCharacterCharacterFx::FindBone(const std::string& name, engine::Vector3& position, float& rotation,
                                          engine::Vector2& scale) const
{
    auto* spine = dynamic_cast<BattleCharacterSpine*>(_characterSpine.Get());
    const engine::skeleton::Bone* bone = spine != nullptr ? spine->GetBone(name) : nullptr;
    if (bone == nullptr)
        return false;
    position = spine->GetBoneWorldPosition(name);
    rotation = bone->WorldRotationX();
    scale = {bone->WorldScaleX(), bone->WorldScaleY()};
    return true;
}

void BattleCharacterCharacterFx::PutAtBone(PlayFxInfo& record)
{
    engine::GameObject* holder = record._parent.Get();
    engine::Vector3 position;
    float rotation = 0.0f;
    engine::Vector2 scale;
    // A bone that cannot be found leaves the holder where it last was.
    if (holder == nullptr || record._bone.empty() || !FindBone(record._bone, position, rotation, scale))
        return;
    engine::Transform& transform = holder->Transform();
    transform.SetPosition(position);
    // With _allBone the holder also takes the bone's rotation and its x and y scale; z keeps its
    // value, as bones scale in two dimensions.
    if (record._allBone)
    {
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
    }
}

// Plays one row and returns its record, or null if the row, unit, controller, bone or target is
// missing, the pair of LocalType and AttatchType is not handled, or the controller gives no
// effect. A caller that ignores the record can rely on LateUpdate to time out an effect that does
// not loop.
BattleCharacterCharacterFx::PlayPtr BattleCharacterCharacterFx::PlayFx(const std::string& animationName,
                                                                       int32_t trackNumber,
                                                                       const std::shared_ptr<const FxInfo>& fxInfo)
{
    BattleCharacter* unit = _characterSpine.Get();
    if (!fxInfo || unit == nullptr)
        return nullptr;
    const FxInfo& row = *fxInfo;
    const std::string unitName = unit->GameObject().Name();
    if (row.FxName.empty())
    {
        engine::Log::Warning(fmt::format("FX 없음:<color=#00FF00>{}/{}/{}</color>", unitName, trackNumber, row.ID));
        return nullptr;
    }
    BattleEffectController* controller = _effectController.Get();
    engine::GameObject* skeletonNode = SkeletonNode();
    if (controller == nullptr || skeletonNode == nullptr)
        return nullptr;

    Msg_BattleFX msg;
    msg.FXName = row.FxName;
    // The record normally decides when the effect ends; the UICamera and Target cases turn this
    // on.
    msg.AutoDestroy = false;
    const auto localRow = [&msg, &row] {
        msg.LocalPosition = row.Position;
        msg.LocalScale = row.Scale;
        msg.LocalRotation = row.Rotation;
    };
    const engine::Transform& skeletonTransform = skeletonNode->Transform();
    engine::Vector3 bonePosition;
    float boneRotation = 0.0f;
    engine::Vector2 boneScale{1.0f, 1.0f};
    const bool unitBone = row.LocalType == Local::Bone || row.LocalType == Local::AllBone;
    // The bone is looked up before the switch, so a missing one ends the call before a holder is
    // taken or created.
    if (unitBone && !FindBone(row.BoneName, bonePosition, boneRotation, boneScale))
    {
        engine::Log::Error(fmt::format("캐릭터FX 본 없음:{}/{}/{}", unitName, row.FxName, row.BoneName));
        return nullptr;
    }
    // A bone name left in followBone makes UpdatePlay put the holder at that bone again every
    // frame; placeAtBone alone does so once.
    std::string followBone;
    bool allBone = false;
    bool placeAtBone = false;
    float despawnAfter = -1.0f;
    // The holder copies the skeleton's world scale and rotation, so the effect starts with the
    // unit's size and flip but does not move with it afterwards.
    const auto worldHolder = [&](engine::Vector3 at) {
        engine::GameObject* holder = WorldHolder(row.FxName + WorldHolderSuffix);
        holder->Transform().SetPosition(at);
        holder->Transform().SetLocalScale(skeletonTransform.LossyScale());
        holder->Transform().SetRotation(skeletonTransform.Rotation());
        msg.Parent = holder;
        localRow();
    };
    switch (row.LocalType)
    {
    case Local::Transform:
        switch (row.AttatchType)
        {
        case Attach::Keep_StartPosition:
        case Attach::Local:
            // The holder is a child of the skeleton node, so the effect moves with the unit.
            msg.Parent = GetFxParent(trackNumber, row);
            localRow();
            break;
        case Attach::World: worldHolder(skeletonTransform.Position()); break;
        case Attach::UICamera:
            // The position set here does not last: UpdatePlay moves the effect to the camera every
            // frame.
            msg.Parent = WorldHolder(row.FxName + UICameraHolderSuffix);
            localRow();
            msg.Layer = UICameraLayer;
            msg.AutoDestroy = true;
            break;
        default: return nullptr;
        }
        break;
    case Local::Bone:
        switch (row.AttatchType)
        {
        // Differs from Local only in setting followBone, so this is the variant that stays with
        // the moving bone.
        case Attach::Keep_StartPosition:
            followBone = row.BoneName;
            [[fallthrough]];
        case Attach::Local:
            msg.Parent = GetFxParent(trackNumber, row);
            localRow();
            placeAtBone = true;
            break;
        case Attach::World: worldHolder(bonePosition); break;
        default: return nullptr;
        }
        break;
    case Local::AllBone:
        switch (row.AttatchType)
        {
        case Attach::Keep_StartPosition:
            // The holder copies the bone's rotation and scale every frame, so the row's own values
            // are passed on unchanged.
            msg.Parent = GetFxParent(trackNumber, row);
            localRow();
            followBone = row.BoneName;
            allBone = true;
            placeAtBone = true;
            break;
        case Attach::Local:
            msg.Parent = GetFxParent(trackNumber, row);
            msg.LocalPosition = row.Position;
            // Here the holder takes just the bone's position, so rotation and scale are worked
            // into the row once. A bone scale of 2 with a row scale of 1.5 gives 3; a bone at 30
            // degrees with a row at 15 gives 45.
            msg.LocalScale = engine::Vector3::Scale(row.Scale, {boneScale.x, boneScale.y, 1.0f});
            msg.LocalRotation = {row.Rotation.x, row.Rotation.y, row.Rotation.z + boneRotation};
            placeAtBone = true;
            break;
        case Attach::World:
        {
            // The offset is mirrored for this showing only; the row keeps its own.
            engine::Vector3 offset = row.Position;
            // With no parent to flip the offset, a mirrored unit turns an x offset of 0.5 into
            // -0.5 here.
            if (Mirrored(&unit->GameObject()))
                offset.x = -offset.x;
            msg.Position = bonePosition + offset;
            msg.Scale = engine::Vector3::Scale(engine::Vector3::Scale(skeletonTransform.LossyScale(), row.Scale),
                                               {boneScale.x, boneScale.y, 1.0f});
            msg.Rotation = {row.Rotation.x, row.Rotation.y, skeletonTransform.Rotation() + row.Rotation.z + boneRotation};
            break;
        }
        default: return nullptr;
        }
        break;
    case Local::Target:
    {
        BattleSkillHost* host = unit->SkillController();
        if (host == nullptr)
            return nullptr;
        auto* target = dynamic_cast<BattleCharacterSpine*>(host->TargetCharacter());
        // Having no target is logged as information only, while a target that lacks the bone is
        // logged as an error.
        if (host->TargetCharacter() == nullptr)
        {
            engine::Log::Info("none!!");
            return nullptr;
        }
        if (target == nullptr || target->GetBone(row.BoneName) == nullptr)
        {
            engine::Log::Error(fmt::format("캐릭터FX 본 없음:{}/{}/{}", unitName, row.FxName, row.BoneName));
            return nullptr;
        }
        msg.Position = target->GetBoneWorldPosition(row.BoneName) + row.Position;
        msg.Rotation = row.Rotation;
        msg.Scale = row.Scale;
        msg.AutoDestroy = true;
        break;
    }
    case Local::AllyArea:
    case Local::EnemyArea:
    {
        const bool mirrored = Mirrored(skeletonNode);
        engine::Vector3 offset = row.Position;
        if (mirrored)
            offset.x = -offset.x;
        // Both areas are anchored at slot (5, 5) of their side. A mirrored skeleton flips the
        // row's offset here and the effect itself through Flip.
        msg.Position = GetSlotPos(row.LocalType == Local::AllyArea, 5, 5) + offset;
        msg.Flip = mirrored;
        msg.Rotation = row.Rotation;
        msg.Scale = row.Scale;
        despawnAfter = AreaDespawnDelay;
        break;
    }
    default: return nullptr;
    }

    Fx_Base* fx = controller->PlayFx(msg);
    if (fx == nullptr)
    {
        if (row.LocalType == Local::Transform &&
            (row.AttatchType == Attach::Keep_StartPosition || row.AttatchType == Attach::Local))
            engine::Log::Warning(fmt::format("캐릭터FX 없음:<color=#ff8000>[{}:{}]</color>", unitName, row.FxName));
        else
            engine::Log::Warning(fmt::format("캐릭터FX 없음:<color=#00FF00>{}/{}</color>", unitName, row.FxName));
        return nullptr;
    }
    // The controller takes area effects back after this delay. UpdatePlay then finds the object
    // gone or inactive and closes the record, unless the record's own timer ended it sooner.
    if (despawnAfter > 0.0f)
        controller->DespawnFx(&fx->GameObject(), despawnAfter);
    auto record = std::make_shared<PlayFxInfo>();
    record->AnimationName = animationName;
    record->TrackNumber = trackNumber;
    record->IsLoop = fx->IsLoop();
    record->FxInfo = fxInfo;
    record->_effectController = controller;
    record->_parent = msg.Parent;
    record->_bone = followBone;
    record->_characterFx = fx;
    // Taken right after the start, this count ties the record to this one showing of the pooled
    // effect.
    record->_playCount = fx->PlayCount();
    record->_destroyTime = fx->GetDuration() + DestroyPadding;
    record->_allBone = allBone;
    if (placeAtBone)
    {
        // Put at the bone once; Keep_StartPosition rows keep following it.
        record->_bone = row.BoneName;
        PutAtBone(*record);
        // For rows that do not follow, followBone is empty, and restoring it stops UpdatePlay from
        // moving the holder again.
        record->_bone = followBone;
    }
    _playFxInfoList.push_back(record);
    return record;
}

// Ends an effect and drops its record at once. Since it erases from _playFxInfoList, it must not
// be called while looping over that list; use Remove there.
void BattleCharacterCharacterFx::RemoveCharacterFx(const PlayPtr& record)
{
    if (!record)
        return;
    record->Remove();
    std::erase(_playFxInfoList, record);
}

void BattleCharacterCharacterFx::UpdatePlay(PlayFxInfo& record, float delta)
{
    if (record.IsDestroy)
        return;
    engine::GameObject* object = record.Object();
    // An effect the pool took back by itself (its timer, a despawn by someone else) is done.
    if (object == nullptr || !object->ActiveSelf())
    {
        record.IsDestroy = true;
        return;
    }
    if (record.FxInfo->AttatchType == Attach::UICamera)
        if (const engine::GameObject* camera = _fixCamera.Get())
            object->Transform().SetPosition(camera->Transform().Position());
    // The bone moves with the animation, so a following holder is placed anew on every update.
    if (!record._bone.empty())
        PutAtBone(record);
    const Fx_Base* fx = record._characterFx.Get();
    // Looping effects have no time limit; they run until Remove is called or the pool takes them
    // back.
    if (fx != nullptr && fx->IsLoop())
        return;
    record._destroyCheck += delta;
    // The limit is the effect's duration plus DestroyPadding, measured from the summed frame
    // times.
    if (record._destroyCheck > record._destroyTime)
        record.Remove();
}

void BattleCharacterCharacterFx::LateUpdate()
{
    // Due rows are copied out and taken off the queue before they are played, so each is played
    // once.
    std::vector<ReadyFxInfo> due;
    for (const ReadyFxInfo& ready : _readyFxInfoList)
        if (ready.CheckPlay())
            due.push_back(ready);
    std::erase_if(_readyFxInfoList, [](const ReadyFxInfo& ready) { return ready.CheckPlay(); });
    for (const ReadyFxInfo& ready : due)
        PlayFx(_currentAnimationName, ready.TrackNumber, ready.FxInfo);
    const float delta = engine::Time::DeltaTime();
    // This includes the records just added above, so a new effect gets its first update in the
    // same frame.
    for (const PlayPtr& record : _playFxInfoList)
        UpdatePlay(*record, delta);
    // UpdatePlay only marks records as finished; erasing them after the loop keeps its iterators
    // valid.
    std::erase_if(_playFxInfoList, [](const PlayPtr& record) { return record->IsDestroy; });
}

void BattleCharacterCharacterFx::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    BattleCharacter* unit = _characterSpine.Get();
    switch (msgID)
    {
    case MessageID::Response_Battle_FxController:
        if (const auto controller = data.As<engine::Ref<BattleEffectController>>())
            _effectController = *controller;
        break;
    case MessageID::Response_Battle_FixCamera:
        // The camera's node, or the camera itself.
        if (const auto node = data.As<engine::Ref<engine::GameObject>>())
            _fixCamera = *node;
        else if (const auto camera = data.As<engine::Ref<engine::Camera>>(); camera && *camera)
            _fixCamera = &(*camera)->GameObject();
        break;
    case MessageID::Call_Battle_SetCharacterContitionFx:
        // The first link stored for a condition name stays; try_emplace ignores later ones.
        if (const auto link = data.As<Msg_BattleCharacterConditionFx>(); link && unit && link->Target.Get() == unit)
            _characterConditionFXNames.try_emplace(link->ConditionName, link->CharacterFxName);
        break;
    case MessageID::Event_Battle_ConditionAppy:
        // The message can concern other units, so the condition's target is compared with this
        // one.
        if (const auto condition = data.As<CharacterCondition_Base>(); condition && unit && condition->Target() == unit)
        {
            const auto link = _characterConditionFXNames.find(condition->ConditionName());
            if (link == _characterConditionFXNames.end() || link->second.empty())
                break;
            auto& shown = _characterConditionFXs[condition->ConditionName()];
            const auto entry = GetFxData(link->second);
            // An entry already shown for this condition name is not played again, so applying the
            // condition twice does not stack the effect.
            if (shown.contains(link->second) || !entry)
                break;
            auto& records = shown[link->second];
            // The placement type serves as the track number, which also decides whether the effect
            // survives the start of an awakening action.
            for (const auto& row : entry->FxInfoList)
                if (PlayPtr record = PlayFx("", static_cast<int32_t>(entry->PlacementType), row))
                    records.push_back(std::move(record));
        }
        break;
    case MessageID::Event_Battle_ConditionUnapplied:
        if (const auto condition = data.As<CharacterCondition_Base>();
            condition && unit && condition->Target() == unit && !condition->ConditionName().empty())
        {
            if (const auto it = _characterConditionFXs.find(condition->ConditionName()); it != _characterConditionFXs.end())
            {
                for (auto& [entryName, records] : it->second)
                    for (const PlayPtr& record : records)
                        record->Remove();
                _characterConditionFXs.erase(it);
            }
        }
        break;
    case MessageID::Event_Battle_SkillAwakenActionBegin:
        // Effects on tracks 1 and 2 stay, the always-on ones among them; the rest are handed back
        // now and their records erased in LateUpdate.
        for (const PlayPtr& record : _playFxInfoList)
            if (record->TrackNumber != 1 && record->TrackNumber != 2)
                record->Remove();
        break;
    default: break;
    }
}
