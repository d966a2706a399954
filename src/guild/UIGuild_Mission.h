#pragma once
// The joined window's daily activities: the attendance reward and the completion bar, the
// daily mission rows with their countdown to the server's midnight, and the button that shows
// what the attendance gives.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Table_Guild_mission;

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
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

/// The attendance markers and the completion bar: the exp of the missions claimed today over
/// the exp of all missions (a table whose exp sums to 0 shows an empty bar and "0/0"); the
/// completion claim marker once every mission is claimed, until the completion reward is.
class UIGuild_PublicMission : public UIBase
{
public:
    engine::Ref<engine::GameObject> RewardPrivete;
    engine::Ref<engine::GameObject> CompletePrivate;
    /// The completion bar's fill, stretched from the left by the ratio.
    engine::Ref<engine::ui::RectTransform> ProgressPrivate;
    engine::Ref<engine::GameObject> RewardAttendance;
    engine::Ref<engine::GameObject> CompleteAttendance;
    engine::Ref<engine::GameObject> ProgressAttendance;
    engine::Ref<engine::ui::Text> TMP_RatioPrivate;
    engine::Ref<engine::ui::Button> Button_RewardAttendance;
    engine::Ref<engine::ui::Button> Button_RewardPrivate;

    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetMissionInfo();
    void OnClickAttendance();
    void OnClickComplete();
    /// The bar's ratio as last drawn.
    float Ratio() const { return _ratio; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    float _ratio = 0.0f;
};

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

/// The mission rows and the countdown to the next server midnight. The countdown runs on
/// real time and reads the model's seconds to midnight again at every tick, so a paused game
/// does not stop it and no drift adds up; past midnight it refills the rows.
class UIGuild_ListMission : public UIBase
{
public:
    std::vector<engine::Ref<UIGuild_List_ItemMission>> Items;
    engine::Ref<engine::ui::Text> TMP_DeadLine;

    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void SetMissionList();
    int32_t DeadLine() const { return _deadLine; }

protected:
    void Update() override;

private:
    void ShowDeadLine();

    int32_t _deadLine = 0;
    double _lastTick = 0.0;
    bool _counting = false;
};

/// Shows which kinds of reward the attendance gives (diamonds, gold, guild coins).
class UIGuild_Button_AttendanceRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
