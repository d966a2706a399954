#pragma once
// The defeat screen: every heroine of the maze team in the lose pose.

#include <memory>

#include "engine/Ref.h"
#include "stage/UIBattleMazeResultBase.h"

/// The defeat screen: every heroine of the maze team in the lose pose.
class UIBattleMazeResultFailure : public UIBattleMazeResultBase
{
public:
    static constexpr const char* WindowName = "UIMazeMode_Failure";

    engine::Ref<engine::GameObject> LoseText, Window;

    UIBattleMazeResultFailure() : UIBattleMazeResultBase(false) {}

protected:
    engine::GameObject* ResultText() const override { return LoseText.Get(); }
    engine::GameObject* Page() const override { return Window.Get(); }
    void OnResult(const Msg_BattleMazeResultInfo& info) override;
    void OnReply(const Network::Packet_Base& reply) override;

private:
    std::shared_ptr<Data_Maze> _originMazeData;
};
