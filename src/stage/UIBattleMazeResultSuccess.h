#pragma once
// The victory screen: the heroines with their maze state on the first page, the rewards on
// the second, with the special reward popup and the heroine reveal of the stage victory.

#include <string>

#include "engine/Ref.h"
#include "stage/BattleResultShared.h"
#include "stage/UIBattleMazeResultBase.h"

/// The victory screen: the heroines with their maze state on the first page, the rewards on
/// the second, with the special reward popup and the heroine reveal of the stage victory.
class UIBattleMazeResultSuccess : public UIBattleMazeResultBase
{
public:
    static constexpr const char* WindowName = "UIMazeMode_Success";

    engine::Ref<engine::GameObject> WinText, Window0, Window1, RewardContent, NextButton, CloseButton;
    std::string GachaDirectionObject;

    UIBattleMazeResultSuccess() : UIBattleMazeResultBase(true) {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    engine::GameObject* ResultText() const override { return WinText.Get(); }
    engine::GameObject* Page() const override { return Window0.Get(); }
    void OnReply(const Network::Packet_Base& reply) override;
    void OnReportFailed() override;
    void OnPopupHidden(const std::string& name) override;

private:
    battle_result::SplitRewards _rewards;
};
