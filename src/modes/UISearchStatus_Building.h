#pragma once

#include "modes/UISearchRewardLobby.h"

/// A building's panel on the status page, with its gain button.
class UISearchStatus_Building : public UIBase
{
public:
    int32_t BuildingIndex = 0;
    engine::Ref<engine::ui::Text> Name, Level, Explain, ExpRatio, ButtonText;
    engine::Ref<engine::ui::Image> BuildingImage, ButtonBack, Dim;
    engine::Ref<UIProgressBarBase> Ratio;
    /// Entry 0 for a taken reward, entry 1 for an available one.
    std::vector<std::string> Buttonsprite;
    engine::Ref<engine::ui::Button> ButtonGain;

    bool IsClicked() const { return _isClicked; }
    void OnClickGain();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();

    bool _isClicked = false;
};
