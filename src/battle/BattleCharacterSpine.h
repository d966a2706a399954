#pragma once
// A battle unit drawn by a skeletal model.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCharacter.h"
#include "engine/tween/Tween.h"

class BattleUnitAnimationFx;

namespace engine::skeleton
{
class Bone;
class SkeletonAnimation;
class TrackEntry;
} // namespace engine::skeleton

/// The drawing side of a unit: animations by kind or by name on track 0, the head and shadow
/// anchors, dash moves, effects at bones, the hex model, the damage tint and the death fade.
/// The model's callbacks (start, events, complete per cycle, end) become the unit's
/// animation events and battle sound events; the heroine, sub-model and monster units hook
/// into them through the four TrackEntry…Impl slots.
class BattleCharacterSpine : public BattleCharacter
{
public:
    static constexpr const char* AnimationName_Idle = "Idle";
    static constexpr const char* AnimationName_Stand = "Stand";
    static constexpr const char* AnimationName_Run = "Run";
    static constexpr const char* AnimationName_Condition = "Condition";
    static constexpr const char* AnimationName_Dash_1 = "Dash_1";
    static constexpr const char* AnimationName_Dash_2 = "Dash_2";
    static constexpr const char* AnimationName_Dash_Back_1 = "Dash_Back_1";
    static constexpr const char* AnimationName_Dash_Back_2 = "Dash_Back_2";
    static constexpr const char* AnimationName_DashRun_Back = "Dashrun_Back";
    static constexpr const char* AnimationName_DashRun = "Dashrun";
    static constexpr const char* AnimationName_Damage = "Damage";
    static constexpr const char* AnimationName_Skill01 = "Skill_1";
    static constexpr const char* AnimationName_Skill02 = "Skill_2";
    static constexpr const char* AnimationName_Skill03 = "Skill_3";
    static constexpr const char* AnimationName_Skill01_2 = "Skill_1_2";
    static constexpr const char* AnimationName_Skill01_3 = "Skill_1_3";
    static constexpr const char* AnimationName_Skill02_2 = "Skill_2_2";
    static constexpr const char* AnimationName_Skill02_3 = "Skill_2_3";
    static constexpr const char* AnimationName_Skill03_1 = "Skill_3_1";
    static constexpr const char* AnimationName_Skill03_2 = "Skill_3_2";
    static constexpr const char* AnimationName_Pattern = "Pattern";
    static constexpr const char* AnimationName_RSkill_Start = "RSkill_Start";
    static constexpr const char* AnimationName_RSkill_Play = "RSkill_Play";
    static constexpr const char* AnimationName_RSkill_End = "RSkill_End";
    static constexpr const char* AnimationName_Dead = "Dead";
    static constexpr const char* AnimationName_Win = "Win";
    static constexpr const char* AnimationName_Lose = "Lose";
    static constexpr const char* AnimationName_Appear = "Appear";
    static constexpr const char* AnimationEvent_Hit = "hit";
    static constexpr const char* Bone_Body = "Fix_Body";
    static constexpr const char* Bone_Head = "UI_Head_top";
    static constexpr const char* Bone_Head_Front = "UI_Head_front";
    static constexpr const char* Bone_Root = "root";
    static constexpr const char* Check_VoiceSKill = "_skill_";
    static constexpr const char* DefaultSkinName = "skin01";
    static constexpr int32_t MaxSkillVoiceIndex = 4;
    /// The bone name that means "no bone" (`Type_CharacterBone` 0): effects at the common anchor.
    static constexpr std::string_view BoneName_None = "None";
    /// What a missing bone answers as its position.
    static constexpr engine::Vector3 MissingBonePosition{-10000.0f, -10000.0f, -10000.0f};

    /// The animation name each kind is looked up under, and whether the kind loops.
    static std::string_view AnimationName(Type_SDAnimation kind);
    static bool IsLoopKind(Type_SDAnimation kind);

    /// Name last played on track 0; empty once a non-looping animation has completed.
    std::string CurrentAnimationName;

    engine::GameObject* CharacterTransform() const override { return _skeletonTransform.Get(); }
    engine::Vector2 Size() const override { return _size; }
    /// "figure=(x,y,w,h)": the model's setup bounds on the screen of the main camera, in
    /// pixels from the lower left, as tree dumps show where each figure stands.
    std::string DebugText() const override;

    Type_SDAnimation GetAnimationType(std::string_view animationName) const;
    Type_SDAnimation CurrentAnimationTrackType() const { return _currentAnimationTrackType; }
    /// End time of the current entry's animation; 0 without one.
    float CurrentTrackDuration() const;
    void SetCurrentTrackTimeScale(float scale);
    void AddEmptyAnimation();
    void PlayAnimationImmediate(const std::string& animationName, bool animatinOverride);

    void PauseCurrentAnimation() override;
    void ResumeCurrentAnimation() override;

    /// The bone of that name in this unit's model, else in sub-character 1's, else in 2's;
    /// found bones are cached per unit. Null when none has it.
    engine::skeleton::Bone* GetBone(const std::string& boneName);
    /// MissingBonePosition when no model has the bone.
    engine::Vector3 GetBoneWorldPosition(const std::string& boneName);

    void PlayFx(const std::string& fxName, float x, float y, const std::string& boneName) override;
    void DashMoveEnd();
    void TurnOnHax() override;
    void TurnOffHax() override;
    bool IsHaxShown() const { return static_cast<bool>(_haxCharacter); }
    engine::skeleton::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }
    engine::skeleton::SkeletonAnimation* SkeletonHax() const { return _skeleton_hax.Get(); }
    /// The damage tint: `color` on the shown model, back to white after `delay` real seconds.
    void SetColor(engine::Color color, float delay) override;
    /// Fades the model out over `duration` game seconds, then runs `callBack`.
    void DeathDirection(float duration, std::function<void()> callBack);
    void UpdateSDLocalPosition() override;
    const std::string& SDCharacterName() const { return _sdCharacterName; }

protected:
    void AwakeImpl() override;
    void PlayAnimationImpl(const std::string& animationName, bool animatinOverride) override;
    void ChangeAnimationImpl(Type_SDAnimation type) override;
    /// The head marker follows its bone after every frame's updates: floating texts read it
    /// as they appear.
    void LateUpdateImpl() override;
    /// The shadow marker, which only the drawn shadow hangs on, follows its bone as drawn.
    void PrepareDraw() override;
    void SetImpl() override;
    void DashMoveStart(bool back) override;

    /// Creates the model's sub-models from "ValkyrieSub_Base": one alone stands behind the
    /// unit (−0.01), of two the first stands in front (+0.01) and the second behind.
    void CreateSubCharacters(BattleCharacterController* characterController);

    /// The poses of Stand and Idle that conditions decide, for heroines and monsters alike:
    /// provocation, reflect or sneak hold the posture, a stun the stun, and a unit leaving a
    /// posture restores it first. False when none of them applies.
    bool ChangeToConditionPose();
    /// A key event as heroines and monsters report it: one repeated without another in
    /// between is reported once per animation.
    void ReportKeyEvent(const std::string& animationName, const std::string& eventName);
    /// Starts a new animation's count of repeated key events.
    void ResetKeyEvent() { _currentEventName.clear(); }

    virtual void TrackEntryStartDelegateImpl(int /*track*/, Type_SDAnimation /*type*/, const std::string& /*name*/) {}
    virtual void TrackEntryEventDelegateImpl(int /*track*/, Type_SDAnimation /*type*/, const std::string& /*name*/,
                                             const std::string& /*eventName*/)
    {
    }
    virtual void TrackEntryEndDelegateImpl(int /*track*/, Type_SDAnimation /*type*/, const std::string& /*name*/) {}
    virtual void TrackEntryCompleteDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                const std::string& /*name*/)
    {
    }

private:
    struct CachedBone
    {
        engine::Ref<engine::skeleton::SkeletonAnimation> owner; // the bone lives as long as its skeleton
        engine::skeleton::Bone* bone = nullptr;
    };

    void TrackEntryStartDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);
    void TrackEntryEventDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry,
                                 const std::string& eventName);
    void TrackEntryEndDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);
    void TrackEntryCompleteDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);
    void ArriveAtMoveEnd(bool back);
    const CachedBone* FindBone(const std::string& boneName);
    /// The bone a marker follows, kept in `anchor` once found (looked up again while missing
    /// and once its model is gone), as FindBone finds it.
    const CachedBone* AnchorBone(CachedBone& anchor, const char* boneName);

    engine::Ref<engine::skeleton::SkeletonAnimation> _skeleton;
    engine::Ref<engine::skeleton::SkeletonAnimation> _skeleton_hax;
    engine::Ref<engine::GameObject> _skeletonTransform;
    engine::Color _skeletonColor;
    engine::tween::Tween _skeletonColorFadeOutTween;
    engine::tween::Tween _skeletonColorTween;
    engine::Vector2 _size;
    Type_SDAnimation _currentAnimationTrackType = Type_SDAnimation::None;
    std::map<Type_SDAnimation, std::vector<std::string>> _animationNameList;
    std::map<std::string, Type_SDAnimation, std::less<>> _animationTypeByNameDic;
    std::map<std::string, CachedBone, std::less<>> _saveBone;
    CachedBone _rootAnchor; // the shadow marker's bone
    CachedBone _headAnchor; // the head marker's bone
    Type_SDAnimation _tempAnimationType = Type_SDAnimation::None;
    std::string _tempAnimationName;
    std::string _tempAnimationEventName;
    std::string _sdCharacterName;
    std::shared_ptr<engine::skeleton::TrackEntry> _currentTrack;
    engine::Ref<engine::GameObject> _haxCharacter;
    engine::Ref<BattleUnitAnimationFx> _characterAttachFx;
    std::string _currentEventName; // last key event reported in the current animation
    std::string _eventName;        // last key event received
};
