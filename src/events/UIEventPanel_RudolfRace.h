#pragma once
// The race event's remains (its panel, a runner, a rank arrow, a help button and a lose popup)
// and the seasonal panel with its shop button. Nothing in the system sends the race's messages: the remains act when a template
// wires them up.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_RudolfRace_Result.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "events/UIEventPanelBase.h"
#include "net/RudolfRaceInfo.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListBase.h"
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

class UIEventPanel_RudolfRace : public UIEventPanelBase
{
};

/// One runner on the track: runs from the start to the finish by a tween, and the winner runs
/// on to the ceremony place.
class UIEventPanel_RudolfRace_ListItem : public UIListItemBase
{
public:
    static constexpr float StartPositionX = -114.0f;
    static constexpr float EndPositionX = 630.0f;
    static constexpr float CeremonyPosition = 660.0f;
    static constexpr int32_t DivisionCount = 3;
    static constexpr int32_t ExtraTimecount = 2;

    struct RaceInfo : engine::PayloadObject
    {
        Network::RudolfInfo rudolf;
        Network::RudolfRaceBettingInfo bettingDia;
        std::string rudolfImg;
    };

    engine::Ref<engine::ui::Image> RudolfImg;
    engine::Ref<engine::GameObject> RudolfName;
    engine::Ref<engine::skeleton::Animator> Animator;
    float AniTime = 0.0f;
    std::shared_ptr<RaceInfo> RudolfInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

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

    engine::tween::Tween _tween;
};

class UIEventPanel_RudolfRace_Arrow : public MessageListener
{
public:
    enum class Arrow : int32_t
    {
        Up = 0,
        Down = 1,
        Base = 2,
        None = 3,
    };

    engine::Ref<engine::GameObject> ArrowUp;
    engine::Ref<engine::GameObject> ArrowDown;
    engine::Ref<engine::GameObject> ArrowBase;

    void InitArrow();
    void SetArrow(Arrow arrow);
};

/// The race's help button: opens the help popup.
class UIEventPanel_RudolfRace_Popup_Help_Button : public UIButtonBase
{
public:
    static constexpr const char* HelpPopup = "UIEventPanel_event_Rudolf_popup";

protected:
    void OnClickImpl() override;
};

/// The lose popup: the runner bet on, the lose line and the guide line.
class UIEventPanel_RudolfRace_Result_Lose : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RudolfImage;
    engine::Ref<engine::ui::Button> Review;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Text> LoseText;
    engine::Ref<engine::ui::Text> LoseGuideText;
    int32_t SavedID = 0;
    std::shared_ptr<Msg_RudolfRace_Result> race_Result;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void InitRudolfData(std::shared_ptr<Msg_RudolfRace_Result> result);
    void OnClickYesButton();
    void OnClickReviewButton();

protected:
    void AddMessageListener() override;

private:
    bool _buttonsBound = false;
};

/// The seasonal panel: its template and nothing more.
class UIEventPanel_ThanksGiving : public UIEventPanelBase
{
};

/// Opens the shop popup already on the seasonal exchange list.
class UIEventPanel_ThanksGiving_Button_Shop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
