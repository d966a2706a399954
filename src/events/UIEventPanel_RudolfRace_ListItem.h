/*
 * Declares a race runner whose data, image and bet mark are set first and whose run is then
 * started with either a random or a given ease. The runner keeps its own tween and answers race
 * messages itself.
 */
#pragma once
// One runner of the race event.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "net/RudolfRaceInfo.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One runner on the track: runs from the start to the finish by a tween, and the winner runs
/// on to the ceremony place.
class UIEventPanel_RudolfRace_ListItem : public UIListItemBase
{
public:
    // Local x positions on the track, in rising order: the ceremony place lies 30 units past the
    // finish.
    static constexpr float StartPositionX = -114.0f;
    static constexpr float EndPositionX = 630.0f;
    static constexpr float CeremonyPosition = 660.0f;
    static constexpr int32_t DivisionCount = 3;
    static constexpr int32_t ExtraTimecount = 2;

    // Serves both as the runner's data and as a message payload; the win message is matched by
    // `rudolf.id`.
    struct RaceInfo : engine::PayloadObject
    {
        Network::RudolfInfo rudolf;
        Network::RudolfRaceBettingInfo bettingDia;
        std::string rudolfImg;
    };

    engine::Ref<engine::ui::Image> RudolfImg;
    engine::Ref<engine::GameObject> RudolfName;
    engine::Ref<engine::skeleton::Animator> Animator;
    // Seconds for `DefaltTween`; `PlayRudolfAnimation` uses its own `time` and leaves this
    // unchanged.
    float AniTime = 0.0f;
    std::shared_ptr<RaceInfo> RudolfInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    // `isRestart` has no effect: each call resets the runner in the same way.
    void SetRudolf(std::shared_ptr<RaceInfo> data, bool isRestart);
    void UpdateBettingData(bool isbet);
    void SetRudolfEventEnd(const std::string& sprite);
    void InitRudolf();
    void SetAniTime(float time);
    void DefaltTween();
    void PlayRudolfAnimation(float time, int32_t type);
    void ArriveEnd();
    void PlayWinAnimation();
    void CeremonyEnd();

    float PositionX() const;

protected:
    void AddMessageListener() override;

private:
    void ToStart();
    void SetRun(bool isRun, bool isWin);
    void Run(float time, int32_t ease);

    // The current move, either the run or the ceremony; kept so that a reset or the next move can
    // kill it.
    engine::tween::Tween _tween;
};
