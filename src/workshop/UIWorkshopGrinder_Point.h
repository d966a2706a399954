#pragma once
// The token grinder's point gauge and its reward.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "workshop/UIWorkshopGrinder_NumberInput.h"

class UIProgressBarBase;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// Shows the player's grinder points on a gauge of 300 with the forecast of the heroines
/// chosen (at most six), relays token taps to the grinder (refused with a toast while more
/// than a full gauge waits unclaimed), hands the grinder's stepper the chosen heroine, and
/// claims the gauge reward, one request at a time.
class UIWorkshopGrinder_Point : public UIBase
{
public:
    static constexpr int MaxCount = 6;

    engine::Ref<UIProgressBarBase> ForecastBar;
    engine::Ref<UIProgressBarBase> CurrentBar;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::GameObject> GetRewardButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    void OnClickGetReward();
    int UserGrinderPoint() const { return UesrGrinderPoint; }
    int Forecast() const { return ForecastPoint; }
    const std::vector<Msg_LabGrinderSelectedCharacter>& Selected() const { return SelectedCharacters; }

protected:
    void AddMessageListener() override;

private:
    void SetCurrentBar();
    void Select(const Msg_LabGrinderSelectedCharacter& selected);
    void Recount(const UIWorkshopGrinder_NumberInput::TokenData* token);
    void ShowForecast();
    void WriteText();
    void OnRewardReply(const std::shared_ptr<Network::Packet_Base>& packet);

    int UesrGrinderPoint = 0;
    int ForecastPoint = 0;
    std::vector<Msg_LabGrinderSelectedCharacter> SelectedCharacters;
    std::shared_ptr<Network::Packet_Base> _rewardRequest;
};
