#pragma once
// What the battle directions of the stage, maze and tutorial battles share: the turn
// announcement's figure, the screen transition and the phase start notice.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class SkeletonGraphic;
class TrackEntry;
} // namespace skeleton
} // namespace engine

/// Plays the one-shot animations of a direction on track 0 and acts on their ends: the end of
/// "my_turn" or "enemy_turn" starts the phase (Event_Battle_AllMonsterAearDirectionEnd, next
/// frame) and hides the announcement; the end of "in" (the effect stays when the call asked so)
/// and of "out" is reported at once to the stage controller. A figure or an animation that is
/// missing counts as played. It also sends the phase start notice once both sides' first deals
/// of a phase have ended.
class UIBattleDirectionBase : public MessageListener
{
public:
    static constexpr const char* Animaiton_Ally = "my_turn";
    static constexpr const char* Animaiton_Enemy = "enemy_turn";
    static constexpr const char* Animaiton_ScreenIn = "in";
    static constexpr const char* Animaiton_ScreenOut = "out";

    engine::Ref<engine::skeleton::SkeletonGraphic> TurnDirection;
    engine::Ref<engine::skeleton::SkeletonGraphic> ScreenFx;

    void EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry);

protected:
    /// Shows or hides a HUD piece or a figure that may be gone.
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    static void SetActive(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure, bool active);

    /// Shows the figure and plays the animation, with the end handler attached.
    void PlayOn(engine::skeleton::SkeletonGraphic* figure, const char* animation);
    /// Call_Battle_ScreenIn and Call_Battle_ScreenOut.
    void ScreenIn(const engine::Payload& data);
    void ScreenOut();

    /// Event_Battle_EndedCardIssue: the second ended deal since the phase began sends
    /// Event_Battle_BeginePhaseNotice and Event_Battle_EndedPhaseNotice, in this order.
    void EndedCardIssue();
    /// The phase has started: the deals are counted afresh.
    void ResetPhaseNotice();

private:
    void DetachHandler(engine::skeleton::SkeletonGraphic* figure);
    void EndAnimation(const std::string& name);

    bool _screenInStop = false;
    int _turnListener = 0;
    int _screenListener = 0;
    bool _waveStart = false;
    int _checkEndedCardIssue = 0;
};
