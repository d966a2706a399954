/*
 * Extends the season text with the maze season's end time and a banner.
 */
#pragma once

#include "modes/UISeasonFlowText.h"

/// The maze lobby's ticker, with the banner of the season's last 30 minutes.
class UIMazeMode_FlowText : public UISeasonFlowText
{
public:
    // Inclusive: exactly 30 minutes left already shows the banner.
    static constexpr int32_t BannerMinutes = 30;

    engine::Ref<engine::GameObject> Banner;
    engine::Ref<engine::ui::Text> BannerText;

    UIMazeMode_FlowText() : UISeasonFlowText(100.0f, -50.0f) {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ShowBanner(bool show, int32_t minutes);

    // Meaningful once _hasRecord is true.
    std::chrono::system_clock::time_point _seasonEnd{};
    // Set by the first valid date reply and not cleared afterwards.
    bool _hasRecord = false;
};
