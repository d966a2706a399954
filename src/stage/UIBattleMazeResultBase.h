#pragma once
// What both maze screens do: report the battle with the maze's token once, fill the heroine
// slots from a maze team, light the stamina event's icon, and on a failed report show the
// page with its exit button, since the token is spent and nothing can be resent.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "stage/BattleResultShared.h"
#include "ui/UIBase.h"

class Data_Maze;
class Msg_BattleMazeResultInfo;
class UIBattleMazeResultCharacterInfo;

/// What both maze screens do: report the battle with the maze's token once, fill the heroine
/// slots from a maze team, light the stamina event's icon, and on a failed report show the
/// page with its exit button, since the token is spent and nothing can be resent.
class UIBattleMazeResultBase : public UIBase
{
public:
    std::vector<engine::Ref<UIBattleMazeResultCharacterInfo>> Characters;
    std::vector<engine::Ref<engine::GameObject>> EventIcons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    explicit UIBattleMazeResultBase(bool victory) : _victory(victory) {}

    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

    /// The win or lose text, and the page shown with the heroines.
    virtual engine::GameObject* ResultText() const = 0;
    virtual engine::GameObject* Page() const = 0;
    /// The screen's own part of a battle result, before the report is posted.
    virtual void OnResult(const Msg_BattleMazeResultInfo& /*info*/) {}
    /// The screen's own part of the applied report.
    virtual void OnReply(const Network::Packet_Base& reply) = 0;
    virtual void OnReportFailed();
    virtual void OnPopupHidden(const std::string& /*name*/) {}

    void FillCharacters(const Data_Maze& maze, bool allFallen);
    void SetResultTextVisible(bool visible);

    std::shared_ptr<Data_Maze> _mazeData;

private:
    void OnResultInfo(const engine::Payload& data);

    const bool _victory;
    bool _resultPacket = false;
    engine::Vector3 _winTextPos;
    battle_result::EventIconIndex _eventIndexByType;
    std::shared_ptr<Network::Packet_Base> _completion;
};
