/*
 * Declares a panel that is drawn wholly from the user data and Type_; the only state it keeps
 * itself is whether it waits for a claim's reply.
 */
#pragma once

#include "modes/UISearchRewardLobby.h"

/// A building's panel in the reward lobby.
class UISearchReward_Lobby_Building : public UIBase
{
public:
    /// The building index (Type_SearchBuilding).
    int32_t Type_ = 0;
    // Draw shows one of the pair, depending on whether a reward is available.
    engine::Ref<engine::GameObject> ActiveButton, InActiveButton;
    engine::Ref<engine::ui::Text> TMP_Level, TMP_Name, TMP_Exp, TMP_Explain;
    engine::Ref<engine::ui::Image> Image_Building;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::ui::Button> Button_Reward;

    bool IsTarget() const { return _isTarget; }
    void OnClickReward();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();

    // Raised by OnClickReward and lowered once a claim reply is accepted.
    bool _isTarget = false;
};
