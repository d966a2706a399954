/*
 * Drives a battle unit's skeletal figure: it plays animations by kind, turns the skeleton's
 * callbacks into game steps, moves the unit in a dash and places effects and anchors at bones.
 * SetImpl must come first, since it finds the skeleton, registers the callbacks and fills the
 * tables between animation names and kinds. A request then runs from ChangeAnimationImpl through
 * PlayAnimationImpl to PlayAnimationImmediate, and the completion callback decides what follows.
 * The kind now playing is shared by all of these and suppresses repeats. Most actions are passed
 * on to up to two sub characters.
 */
#include "battle/BattleCharacterSpine.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "battle/BattleSkillHost.h"
#include "battle/BattleUnitAnimationFx.h"
#include "battle/BattleUnitBlackScreen.h"
#include "battle/BattleUnitFx.h"
#include "battle/BattleCharacterValkyrieSub.h"
#include "battle/BattleUnitResources.h"
#include "battle/BattleUnitTemplates.h"
#include "engine/Templates.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Character.h"

namespace
{

using Kind = Type_SDAnimation;
using engine::skeleton::TrackEntry;

// One animation kind, with the exact name it has in the skeleton data and whether it repeats until
// something replaces it.
struct KindInfo
{
    Kind kind;
    std::string_view name;
    bool loop;
};

// Kinds 1 to 24, then 26 to 28, then 25: the order in which the skeleton's animations are
// matched to their kind.
constexpr std::array<KindInfo, 28> KindTable{{
    {Kind::Stand, "Stand", true},          {Kind::Idle, "Idle", true},
    {Kind::Run, "Run", true},              {Kind::Condition, "Condition", true},
    {Kind::Dash_1, "Dash_1", false},       {Kind::Dash_2, "Dash_2", false},
    {Kind::Dash_Back_1, "Dash_Back_1", false}, {Kind::Dash_Back_2, "Dash_Back_2", false},
    {Kind::DashRun_Back, "Dashrun_Back", true}, {Kind::DashRun, "Dashrun", true},
    {Kind::Damage, "Damage", false},       {Kind::Skill01, "Skill_1", false},
    {Kind::Skill02, "Skill_2", false},     {Kind::Skill03, "Skill_3", false},
    {Kind::Skill01_2, "Skill_1_2", false}, {Kind::Skill01_3, "Skill_1_3", false},
    {Kind::Skill02_2, "Skill_2_2", false}, {Kind::Skill02_3, "Skill_2_3", false},
    {Kind::Skill03_1, "Skill_3_1", false}, {Kind::Skill03_2, "Skill_3_2", false},
    {Kind::Pattern, "Pattern", false},     {Kind::Posture_Start, "RSkill_Start", false},
    {Kind::Posture_Play, "RSkill_Play", true}, {Kind::Posture_End, "RSkill_End", false},
    {Kind::Dead, "Dead", false},           {Kind::Win, "Win", false},
    {Kind::Lose, "Lose", false},           {Kind::Appear, "Appear", false},
}};

// Returns null for a kind without a row, such as None; AnimationName then gives an empty name and
// IsLoopKind gives false.
const KindInfo* Info(Kind kind)
{
    for (const KindInfo& info : KindTable)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

// Depends on the enum keeping the skill kinds together between Skill01 and Skill03_2; a kind
// inserted between them would count as a skill too.
bool IsSkillKind(Kind kind)
{
    const int32_t k = static_cast<int32_t>(kind);
    return k >= static_cast<int32_t>(Kind::Skill01) && k <= static_cast<int32_t>(Kind::Skill03_2);
}

} // namespace

std::string_view BattleCharacterSpine::AnimationName(Type_SDAnimation kind)
{
    const KindInfo* info = Info(kind);
    return info ? info->name : std::string_view();
}

bool BattleCharacterSpine::IsLoopKind(Type_SDAnimation kind)
{
    const KindInfo* info = Info(kind);
    return info != nullptr && info->loop;
}

void BattleCharacterSpine::AwakeImpl()
{
    BattleCharacter::AwakeImpl();
}

// The match is exact, and names that SetImpl did not find in both the table and the skeleton give
// None.
Type_SDAnimation BattleCharacterSpine::GetAnimationType(std::string_view animationName) const
{
    const auto it = _animationTypeByNameDic.find(animationName);
    return it == _animationTypeByNameDic.end() ? Kind::None : it->second;
}

float BattleCharacterSpine::CurrentTrackDuration() const
{
    return _currentTrack ? _currentTrack->AnimationEnd() : 0.0f;
}

void BattleCharacterSpine::SetCurrentTrackTimeScale(float scale)
{
    if (_currentTrack)
        _currentTrack->SetTimeScale(scale);
}

// Uses track 0, the same track that PlayAnimationImmediate plays on, with no mixing time and no
// delay.
void BattleCharacterSpine::AddEmptyAnimation()
{
    if (engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get())
        if (auto* state = skeleton->GetAnimationState())
            state->AddEmptyAnimation(0, 0.0f, 0.0f);
}

std::string BattleCharacterSpine::DebugText() const
{
    const engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (skeleton == nullptr || camera == nullptr || !skeleton->IsValid())
        return {};
    const engine::Rect bounds = skeleton->Bounds();
    const engine::Transform& node = skeleton->GameObject().Transform();
    // Only two opposite corners are projected. Either may come out left of or above the other on
    // the screen, so minimum and maximum are sorted out below: corners (300,200) and (100,50) give
    // "figure=(100,50,200,150)".
    const engine::Vector3 a = camera->WorldToScreenPoint(node.TransformPoint({bounds.x, bounds.y, 0.0f}));
    const engine::Vector3 b =
        camera->WorldToScreenPoint(node.TransformPoint({bounds.x + bounds.width, bounds.y + bounds.height, 0.0f}));
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return fmt::format("figure=({:.0f},{:.0f},{:.0f},{:.0f})", x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y);
}

// Connects the unit to the model below CharacterRoot, or below the unit itself if there is no such
// root. Without a valid model it logs an error and returns before any callback or name is
// registered, so later kind changes only log a warning.
void BattleCharacterSpine::SetImpl()
{
    engine::GameObject* root = CharacterRoot ? CharacterRoot.Get() : &GameObject();
    engine::skeleton::SkeletonAnimation* skeleton =
        root->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
    _skeleton = skeleton;
    if (skeleton == nullptr || !skeleton->IsValid())
    {
        engine::Log::Error(fmt::format("{}: no skeletal model to set up", GameObject().Name()));
        return;
    }
    const std::shared_ptr<Data_Character>& model = Data();
    // A skin number of 0 or less keeps the skin the model came with. After a change the slots are
    // reset and the animation state applied again, because the attachments already shown would
    // otherwise still come from the earlier skin.
    if (model && model->Skin > 0)
    {
        skeleton->SetSkin(BattleUnitResources::GetSkinImageKey(model->Skin));
        skeleton->GetSkeleton()->SetSlotsToSetupPose();
        skeleton->GetAnimationState()->Apply(*skeleton->GetSkeleton());
    }
    const std::optional<std::string> resource = model ? model->SDResourceName() : std::nullopt;
    if (resource && !resource->empty())
        _sdCharacterName = *resource;
    else
    {
        // Falls back on the asset's name up to its last underscore: "wolf_red_Data" gives
        // "wolf_red". A name without an underscore is kept whole, since substr then runs to the
        // end.
        const std::string& asset = skeleton->SkeletonDataAsset()->Name();
        _sdCharacterName = asset.substr(0, asset.rfind('_'));
    }
    _skeletonTransform = &skeleton->GameObject();
    if (BattleUnitBlackScreen* fader = GetComponent<BattleUnitBlackScreen>())
        fader->AddRenderObject(&skeleton->GameObject());

    // The callbacks hold a handle, not the unit: the state may outlive a destroyed unit by
    // the rest of its frame.
    engine::Ref<BattleCharacterSpine> self(this);
    auto* state = skeleton->GetAnimationState();
    state->AddStartListener([self](const std::shared_ptr<TrackEntry>& e) {
        if (self)
            self->TrackEntryStartDelegate(e);
    });
    state->AddEventListener([self](const std::shared_ptr<TrackEntry>& e, const engine::skeleton::EventData& ev) {
        if (self)
            self->TrackEntryEventDelegate(e, ev.name);
    });
    state->AddEndListener([self](const std::shared_ptr<TrackEntry>& e) {
        if (self)
            self->TrackEntryEndDelegate(e);
    });
    state->AddCompleteListener([self](const std::shared_ptr<TrackEntry>& e) {
        if (self)
            self->TrackEntryCompleteDelegate(e);
    });

    _size = skeleton->Size();
    // Names must match in full, so "Skill_1" does not pick up "Skill_1_2". The contains test keeps
    // a name from being listed a second time. Animations the table does not know get no kind and
    // can be played only by name.
    for (const KindInfo& info : KindTable)
        for (const auto& animation : skeleton->SkeletonDataAsset()->Animations())
            if (animation.name == info.name && !_animationTypeByNameDic.contains(animation.name))
            {
                _animationNameList[info.kind].push_back(animation.name);
                _animationTypeByNameDic.emplace(animation.name, info.kind);
            }
    // The results are not needed here; the calls put the two bones into the cache.
    GetBone(Bone_Head);
    GetBone(Bone_Root);
    if (BattleUnitAnimationFx* fx = GetComponent<BattleUnitAnimationFx>())
    {
        // Comes last because the effects are set up with the resource name and the skeleton found
        // above.
        _characterAttachFx = fx;
        fx->Set(_sdCharacterName, skeleton, this, CharacterController());
        fx->ActionAlwaysFx(); // the effects that run for the whole battle
    }
}

// Picks a name for the kind and asks for it without override, so a kind that is already playing
// goes on instead of starting over. A kind this skeleton lacks leaves the current animation as it
// is.
void BattleCharacterSpine::ChangeAnimationImpl(Type_SDAnimation type)
{
    const auto it = _animationNameList.find(type);
    if (it == _animationNameList.end() || it->second.empty())
    {
        LogManager::LogWarning(fmt::format("Not Found!! {}", EnumToString(type)));
        return;
    }
    const std::vector<std::string>& names = it->second;
    // Which of a kind's names plays is only seen: a kind of one name draws nothing, and a
    // draw comes from the presentation's stream, so a figure's animations never shift the
    // battle's draws.
    const size_t pick = names.size() == 1 ? 0
                                          : static_cast<size_t>(engine::Random::Presentation().Range(
                                                0, static_cast<int32_t>(names.size())));
    PlayAnimation(names[pick], false);
}

void BattleCharacterSpine::PlayAnimationImpl(const std::string& animationName, bool animatinOverride)
{
    // Compares kinds, not names, so another name of the running kind does not restart it either.
    // When an animation that does not loop completes, the kind returns to None, and the same one
    // can be played again.
    if (!animatinOverride && GetAnimationType(animationName) == _currentAnimationTrackType)
        return;
    PlayAnimationImmediate(animationName, animatinOverride);
}

// Starts the animation whatever is playing, then brings the sound, the attached effects and the
// sub characters into line with it.
void BattleCharacterSpine::PlayAnimationImmediate(const std::string& animationName, bool animatinOverride)
{
    const Kind kind = GetAnimationType(animationName);
    const bool loop = IsLoopKind(kind);
    // The hex figure follows only a few kinds: standing repeats its idle animation, being hit
    // plays it once, and other kinds leave it as it is.
    if (engine::skeleton::SkeletonAnimation* hax = _skeleton_hax.Get())
    {
        if (kind == Kind::Stand || kind == Kind::Idle)
            hax->GetAnimationState()->SetAnimation(0, AnimationName_Idle, true);
        else if (kind == Kind::Damage)
            hax->GetAnimationState()->SetAnimation(0, AnimationName_Idle, false);
    }
    // The unit's own skeleton plays on even while the hex figure stands in for it, because its
    // callbacks drive the dash and the return to Stand.
    if (engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get())
        _currentTrack = skeleton->GetAnimationState()->SetAnimation(0, animationName, loop);
    if (kind == Kind::Posture_Start || IsSkillKind(kind))
        SendMessageImmediate(MessageID::Event_BattleSound_SkillAnimationBegin);
    if (BattleUnitAnimationFx* fx = _characterAttachFx.Get())
    {
        const BattleSkillHost* host = SkillController();
        fx->ReadyCharacterFx(0, host != nullptr ? host->SkillCardLevel() : 0, animationName);
    }
    // Written after SetAnimation, so that a callback raised during that call, such as the end of
    // the previous animation, cannot leave None or an older kind behind.
    _currentAnimationTrackType = kind;
    CurrentAnimationName = animationName;
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->PlayAnimation(animationName, animatinOverride);
}

// Stops the whole animation state instead of the track, so a pace given through
// SetCurrentTrackTimeScale or by a dash is still there after the pause.
void BattleCharacterSpine::PauseCurrentAnimation()
{
    if (engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->GetAnimationState()->SetTimeScale(0.0f);
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->PauseCurrentAnimation();
}

void BattleCharacterSpine::ResumeCurrentAnimation()
{
    // Sets normal speed outright; a different state speed from before the pause is not remembered.
    if (engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->GetAnimationState()->SetTimeScale(1.0f);
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->ResumeCurrentAnimation();
}

void BattleCharacterSpine::TrackEntryStartDelegate(const std::shared_ptr<TrackEntry>& entry)
{
    _tempAnimationName = entry->AnimationName();
    _tempAnimationType = GetAnimationType(_tempAnimationName);
    // Recorded here as well, so an animation that starts without passing through
    // PlayAnimationImmediate is known too.
    _currentAnimationTrackType = _tempAnimationType;
    TrackEntryStartDelegateImpl(entry->TrackIndex(), _tempAnimationType, _tempAnimationName);
}

void BattleCharacterSpine::TrackEntryEventDelegate(const std::shared_ptr<TrackEntry>& entry,
                                                   const std::string& eventName)
{
    _tempAnimationName = entry->AnimationName();
    _tempAnimationType = GetAnimationType(_tempAnimationName);
    _tempAnimationEventName = eventName;
    // The hit sound message goes out before the subclass sees the event.
    if (eventName == AnimationEvent_Hit)
        SendMessageImmediate(MessageID::Event_BattleSound_SkillAnimationEventHit);
    TrackEntryEventDelegateImpl(entry->TrackIndex(), _tempAnimationType, _tempAnimationName, eventName);
}

void BattleCharacterSpine::TrackEntryEndDelegate(const std::shared_ptr<TrackEntry>& entry)
{
    const std::string name = entry->AnimationName();
    const Kind kind = GetAnimationType(name);
    // By the time an animation ends its successor may already be recorded. If Idle gives way to
    // Skill_1, the current kind is Skill01 and the end of Idle must not clear it.
    if (kind == _currentAnimationTrackType)
        _currentAnimationTrackType = Kind::None;
    TrackEntryEndDelegateImpl(entry->TrackIndex(), kind, name);
}

void BattleCharacterSpine::TrackEntryCompleteDelegate(const std::shared_ptr<TrackEntry>& entry)
{
    // Kept in locals because the calls below can start another animation, whose start callback
    // overwrites the shared _tempAnimation fields.
    const std::string name = entry->AnimationName();
    const Kind kind = GetAnimationType(name);
    // Looping animations complete once per round and must stay current. One that does not loop is
    // finished, and is cleared before the switch so that the follow-up set there is not wiped out.
    if (!entry->Loop() && kind == _currentAnimationTrackType)
    {
        _currentAnimationTrackType = Kind::None;
        CurrentAnimationName.clear();
    }
    switch (kind)
    {
    // Dash_2 has to be playing before the move starts, because DashMoveStart adjusts the pace of
    // the current track, which would otherwise still be that of Dash_1.
    case Kind::Dash_1:
        PlayAnimation(AnimationName_Dash_2, false);
        DashMoveStart(false);
        break;
    case Kind::Dash_2:
    case Kind::Dash_Back_2:
        DashMoveEnd();
        break;
    // Coming back, the completion of the first half only starts the second; no movement is started
    // from here.
    case Kind::Dash_Back_1:
        PlayAnimation(AnimationName_Dash_Back_2, false);
        break;
    // Both return to Stand, where a subclass may choose a condition pose instead of the idle one.
    case Kind::Damage:
    case Kind::Posture_End:
        ChangeState(State::Stand);
        break;
    default:
        // The range relies on the enum's order: it runs from Skill01 through the other skills and
        // Pattern to Posture_Start. Appear lies outside it and is named separately. Posture_Play
        // and Posture_End report no end here.
        if ((static_cast<int32_t>(kind) >= static_cast<int32_t>(Kind::Skill01) &&
             static_cast<int32_t>(kind) <= static_cast<int32_t>(Kind::Posture_Start)) ||
            kind == Kind::Appear)
            CallAnimationEnd(name);
        break;
    }
    TrackEntryCompleteDelegateImpl(entry->TrackIndex(), kind, name);
}

// Moves the unit to MovePosition over a time that follows from distance and speed. Move types
// other than Dash and DashRun return before a message is sent or a position changed.
void BattleCharacterSpine::DashMoveStart(bool back)
{
    const Type_MoveAnimationType type = MoveAnimationType();
    if (type != Type_MoveAnimationType::Dash && type != Type_MoveAnimationType::DashRun)
        return;
    engine::Transform& t = Transform();
    const engine::Vector3 start = t.Position();
    const engine::Vector3 end = MovePosition();
    const float distance = engine::Vector3::Distance(start, end);
    // One world unit is 100 pixels. With 2000 pixels per second the speed is 20 units, so a way of
    // 5 units takes 0.25 seconds.
    const float speed = PxPerSecond() * 0.01f;

    // Sent before the shortcut for an immediate arrival, so each begin message has its matching
    // end message.
    SendMessageImmediate(back ? MessageID::Event_BattleSound_SkillMoveBackBegin
                              : MessageID::Event_BattleSound_SkillMoveBegin);
    // No speed or no way to go gives no duration: the unit arrives at once. A dash keeps
    // its animation's own pace and still ends when "Dash_2" completes.
    if (speed <= 0.0f || distance <= 0.0f)
    {
        t.SetPosition(end);
        ArriveAtMoveEnd(back);
        return;
    }
    const float duration = distance / speed;
    // Stretches or shortens the animation to last as long as the move: a track of 0.5 seconds over
    // a move of 0.25 plays at twice the pace.
    if (type == Type_MoveAnimationType::Dash && _currentTrack)
        _currentTrack->SetTimeScale(_currentTrack->AnimationEnd() / duration);

    // Whether the team's line has been passed depends on the direction. Going right from x = -4 to
    // 3 with the line at -1, the unit keeps its starting depth until x exceeds -1 and then takes
    // the depth of the goal. Without a parent node the line is the starting point itself.
    const bool right = end.x >= start.x;
    const engine::GameObject* teamNode = GameObject().Parent();
    const float teamX = teamNode ? teamNode->Transform().Position().x : start.x;
    engine::Ref<BattleCharacterSpine> self(this);
    engine::tween::To([start] { return start; },
                      [self, start, end, right, teamX](engine::Vector3 p) {
                          if (!self)
                              return;
                          // The depth changes only once the unit has passed its team's line.
                          const bool passed = right ? p.x > teamX : p.x < teamX;
                          p.z = passed ? end.z : start.z;
                          self->Transform().SetPosition(p);
                      },
                      end, duration)
        .SetEase(MoveEase())
        .SetTarget(engine::tween::Target(&GameObject()))
        .OnComplete([self, back] {
            if (self)
                self->ArriveAtMoveEnd(back);
        });
}

// Reached both at the end of the tween and directly when there is no way to go. Only DashRun
// reports the end of the dash here; for a Dash the completion of its animation does so, and
// reporting it here as well would send the message twice.
void BattleCharacterSpine::ArriveAtMoveEnd(bool back)
{
    SendMessageImmediate(back ? MessageID::Event_BattleSound_SkillMoveBackEnd : MessageID::Event_BattleSound_SkillMoveEnd);
    ClearMoveReady();
    if (MoveAnimationType() == Type_MoveAnimationType::DashRun)
        DashMoveEnd();
}

// Tells the listeners at once that the unit has arrived, and hands over the trigger name stored
// with the move.
void BattleCharacterSpine::DashMoveEnd()
{
    auto msg = std::make_shared<Msg_BattleCharacterAttackDashEnd>();
    msg->Character = this;
    msg->BoltEndTrigger = MoveEndTrigger();
    SendMessageImmediate(MessageID::Event_Battle_CharacterAttackDashEnd, engine::Payload(msg));
}

// Moves the head anchor to its bone each frame; if no model has that bone, the anchor stays where
// it was.
void BattleCharacterSpine::LateUpdateImpl()
{
    if (HeadPos)
        if (const CachedBone* bone = AnchorBone(_headAnchor, Bone_Head))
            HeadPos->Transform().SetPosition(bone->bone->WorldPosition(bone->owner->Transform()));
}

// The shadow follows the root bone in the drawing step, separately from the head anchor.
void BattleCharacterSpine::PrepareDraw()
{
    if (ShadowPos)
        if (const CachedBone* bone = AnchorBone(_rootAnchor, Bone_Root))
            ShadowPos->Transform().SetPosition(bone->bone->WorldPosition(bone->owner->Transform()));
}

// Keeps a copy of the found bone, so that the name lookup is not repeated every frame. The copy
// counts only while its owner exists; after the model is gone, or if nothing was found, the next
// call searches again.
const BattleCharacterSpine::CachedBone* BattleCharacterSpine::AnchorBone(CachedBone& anchor, const char* boneName)
{
    if (anchor.owner)
        return &anchor;
    const CachedBone* found = FindBone(boneName);
    if (found != nullptr)
        anchor = *found;
    return found;
}

// Looks in the cache, then in the unit's own skeleton, then in the first and second sub character,
// and the first one that has the bone wins. A failed search is not stored, so a bone can still be
// found once a sub character has its model. The bone is a plain pointer into its model, so the
// owner must be tested before it is used.
const BattleCharacterSpine::CachedBone* BattleCharacterSpine::FindBone(const std::string& boneName)
{
    if (const auto it = _saveBone.find(boneName); it != _saveBone.end())
    {
        if (it->second.owner)
            return &it->second;
        _saveBone.erase(it); // its model is gone
    }
    for (BattleCharacter* unit : {static_cast<BattleCharacter*>(this), SubCharacter1(), SubCharacter2()})
    {
        auto* spine = dynamic_cast<BattleCharacterSpine*>(unit);
        engine::skeleton::SkeletonAnimation* skeleton = spine ? spine->_skeleton.Get() : nullptr;
        if (skeleton == nullptr)
            continue;
        if (engine::skeleton::Bone* bone = skeleton->FindBone(boneName))
            return &_saveBone.insert_or_assign(boneName, CachedBone{skeleton, bone}).first->second;
    }
    return nullptr;
}

engine::skeleton::Bone* BattleCharacterSpine::GetBone(const std::string& boneName)
{
    const CachedBone* cached = FindBone(boneName);
    return cached ? cached->bone : nullptr;
}

// An unknown bone gives MissingBonePosition, which looks like any other position; GetBone returns
// null and so tells the two cases apart.
engine::Vector3 BattleCharacterSpine::GetBoneWorldPosition(const std::string& boneName)
{
    const CachedBone* cached = FindBone(boneName);
    return cached ? cached->bone->WorldPosition(cached->owner->Transform()) : MissingBonePosition;
}

void BattleCharacterSpine::PlayFx(const std::string& fxName, float x, float y, const std::string& boneName)
{
    // Without a bone the unit's own effect controller plays the effect; with one, a message asks
    // for it to be spawned at a world position.
    if (boneName == BoneName_None)
    {
        if (BattleUnitFx* fx = FxController())
            fx->PlayFx(fxName, x, y);
        return;
    }
    const CachedBone* cached = FindBone(boneName);
    if (cached == nullptr)
        return; // no position to place it at
    auto msg = std::make_shared<Msg_BattleFX>();
    msg->FXName = fxName;
    // The offset is in pixels, 100 to a world unit, so x = 50 shifts the effect by 0.5. It is
    // added in world axes, so a turned or scaled unit does not change it.
    msg->Position = cached->bone->WorldPosition(cached->owner->Transform()) + engine::Vector3(x * 0.01f, y * 0.01f, 0.0f);
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(msg));
}

// Replaces the visible figure with the hex figure, once: while one exists, further calls do
// nothing.
void BattleCharacterSpine::TurnOnHax()
{
    if (_haxCharacter)
        return;
    engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton != nullptr)
    {
        // Only the alpha goes to 0, so the skeleton stays active beneath and its bones and
        // callbacks remain usable.
        engine::Color c = skeleton->GetColor();
        c.a = 0.0f;
        skeleton->SetColor(c);
    }
    // The figure becomes a sibling of the model, or a child of CharacterRoot when the model's node
    // is unknown.
    engine::GameObject* modelNode = _skeletonTransform.Get();
    engine::GameObject* parent = modelNode ? modelNode->Parent() : CharacterRoot.Get();
    if (engine::GameObject* hax = BattleUnitResources::GetHaxCharacter(parent))
    {
        _haxCharacter = hax;
        _skeleton_hax = hax->GetComponent<engine::skeleton::SkeletonAnimation>();
        _skeleton_hax->GetAnimationState()->SetAnimation(0, AnimationName_Idle, true);
    }
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->TurnOnHax();
}

// Without a figure it returns at once, and the sub characters are not asked either.
void BattleCharacterSpine::TurnOffHax()
{
    if (!_haxCharacter)
        return;
    engine::GameObject::Destroy(_haxCharacter.Get());
    // Both handles are emptied right away, so that animations and tints requested later in the
    // same frame no longer go to the destroyed figure.
    _haxCharacter.Reset();
    _skeleton_hax.Reset();
    if (engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->SetColor(engine::Color::White());
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->TurnOffHax();
}

// Tints the figure now and returns it to white after the delay. A delay of 0 or less changes
// nothing, not even briefly.
void BattleCharacterSpine::SetColor(engine::Color color, float delay)
{
    if (delay <= 0.0f)
        return;
    // An older timer would end a newer tint too soon: with tints of 0.5 seconds at 0 and at 0.3,
    // the second would be gone at 0.5 instead of 0.8.
    _skeletonColorTween.Kill();
    // The handle of the figure tinted now is kept for the callback, so the same figure is returned
    // to white even if another is shown by then.
    engine::Ref<engine::skeleton::SkeletonAnimation> shown = _skeleton_hax ? _skeleton_hax : _skeleton;
    if (!shown)
        return;
    shown->SetColor(color);
    engine::Ref<BattleCharacterSpine> self(this);
    _skeletonColorTween = engine::tween::DelayedCall(
        delay,
        [self, shown] {
            if (shown)
                shown->SetColor(engine::Color::White());
            if (self)
                self->_skeletonColorTween = {};
        },
        true);
}

// Fades the unit out and then calls back. The hex figure goes first, so that the unit's own model
// is the one seen fading, and a pending tint is stopped because its return to white would undo the
// fade.
void BattleCharacterSpine::DeathDirection(float duration, std::function<void()> callBack)
{
    TurnOffHax();
    _skeletonColorFadeOutTween.Kill();
    _skeletonColorTween.Kill();
    _skeletonColorTween = {};
    engine::skeleton::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr)
    {
        // With nothing to fade the callback runs straight away; a caller that removes the unit in
        // it still gets its turn.
        if (callBack)
            callBack();
        return;
    }
    skeleton->SetColor(engine::Color::White());
    _skeletonColor = skeleton->GetColor();
    _skeletonColorFadeOutTween = skeleton->Fade(0.0f, duration).OnComplete(std::move(callBack));
}

// Does nothing for this unit's own figure and only passes the request on to its sub characters.
void BattleCharacterSpine::UpdateSDLocalPosition()
{
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->UpdateSDLocalPosition();
}

// Creates up to two companion figures next to the unit, under the same parent. A single one is
// drawn behind; when both resources are named, the first goes to the front and the second behind.
// Empty or absent names create nothing.
void BattleCharacterSpine::CreateSubCharacters(BattleCharacterController* characterController)
{
    const std::shared_ptr<Data_Character>& model = Data();
    if (!model)
        return;
    const std::string first = model->SDSubResourceName1().value_or(std::string());
    const std::string second = model->SDSubResourceName2().value_or(std::string());
    const auto create = [&](const std::string& resource, const char* suffix, float order) -> BattleCharacter* {
        engine::GameObject* object =
            engine::Templates::Instantiate(BattleUnitTemplates::ValkyrieSub_Base, GameObject().Parent());
        if (object == nullptr)
            return nullptr;
        object->SetName(GameObject().Name() + suffix);
        auto* sub = object->GetComponent<BattleCharacterValkyrieSub>();
        if (sub != nullptr)
            sub->Set(resource, this, characterController, order);
        return sub;
    };
    if (!first.empty())
        SetSubCharacter1(create(first, "_Sub1",
                                second.empty() ? BattleCharacterValkyrieSub::OrderBack
                                               : BattleCharacterValkyrieSub::OrderFront));
    if (!second.empty())
        SetSubCharacter2(create(second, "_Sub2", BattleCharacterValkyrieSub::OrderBack));
}

// Picks the state that the unit's conditions demand in place of standing. The posture conditions
// outrank stun, so a unit with both reflect and stun takes the posture. With none of them left, a
// unit that was last in Posture goes through Posture_Restore first. True means the state has
// already been changed, and the caller must not play an animation of its own.
bool BattleCharacterSpine::ChangeToConditionPose()
{
    if (HasCondition(Type_Condition::provocation) || HasCondition(Type_Condition::reflect) ||
        HasCondition(Type_Condition::sneak))
        ChangeState(State::Posture);
    else if (HasCondition(Type_Condition::stun))
        ChangeState(State::Stun);
    else if (LastState() == State::Posture)
        ChangeState(State::Posture_Restore);
    else
        return false;
    return true;
}

// Passes a key event on only if its name differs from the one reported last: "a", "a", "b" gives
// two calls, while "a", "b", "a" gives three. The latest name is stored in either case.
void BattleCharacterSpine::ReportKeyEvent(const std::string& animationName, const std::string& eventName)
{
    _eventName = eventName;
    if (eventName == _currentEventName)
        return;
    _currentEventName = eventName;
    CallAnimationEvent(animationName, eventName);
}
