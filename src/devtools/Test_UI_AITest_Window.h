#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// Steps the card AI of an AI test by hand: fill the slots, use them, next turn, show the
/// enemy's cards, and an auto play switch that disables the steps while on and is remembered
/// in the test data's options.
class Test_UI_AITest_Window : public MessageListener
{
public:
    static constexpr const char* AutoPlayOnLabel = "자동 플레이 On";
    static constexpr const char* AutoPlayOffLabel = "자동 플레이 Off";

    engine::Ref<engine::ui::Text> AutoPlayText;
    std::vector<engine::Ref<engine::ui::Button>> Buttons;

    void OnClickOne();
    void OnClickUse();
    void OnClickNextTurn();
    void OnClickAutoPlay();
    void OnClickShowEnemyCards();

    bool AutoPlay() const { return _autoPlay; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    void UpdateAutoPlay();

    int32_t _teamTurnGroup = 0;
    bool _autoPlay = false;
    bool _firstDealSeen = false;
};
