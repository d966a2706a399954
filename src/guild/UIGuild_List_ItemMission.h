#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace Network
{
class Packet_Base;
} // namespace Network

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Table_Guild_mission;

/// One daily mission: claimed, counting, or claimable (the guild-visit mission is claimable
/// as soon as the window is open). Only the row whose own claim a reply answers opens the
/// reward dialog; a refused claim lets the row claim again.
class UIGuild_List_ItemMission : public UIBase
{
public:
    engine::Ref<engine::ui::Text> MissionName;
    engine::Ref<engine::ui::Text> Exp;
    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Text> ClearCount;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> Count;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::ui::Button> Button_Reward;

    void SetMissionInfo(std::shared_ptr<const Table_Guild_mission> row);
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void MissionCheck();
    void OnClickReward();
    bool IsRequest() const { return _isRequest != nullptr; }
    const std::shared_ptr<const Table_Guild_mission>& Row() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<const Table_Guild_mission> _info;
    /// The claim this row sent and has not seen answered.
    std::shared_ptr<Network::Packet_Base> _isRequest;
};
