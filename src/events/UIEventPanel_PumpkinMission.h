#pragma once
// The event mission panel: the list of mission chains from the tracker, one claim or all.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "core/Msg_EventMissionInfo.h"
#include "tables/Table_Achievement_terms.h"
#include "events/UIEventPanelBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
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
class Text;
}
} // namespace engine

/// One mission chain's current step: the whole item is the claim button.
class UIEventPanel_PumpkinMission_List_Item : public UIListItemBase
{
public:
    /// The slot record; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        int32_t Index = 0;
        std::shared_ptr<const Table_Achievement_terms> TableData;
        int32_t CurrentValue = 0;
        bool Complete = false;
        /// Target ÷ progress in floating point: infinite without progress, and not a number for
        /// a target of 0 without progress, so the list never orders by it.
        float CompleateRate = 0.0f;
    };

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Explain;
    engine::Ref<engine::ui::Text> Point;
    engine::Ref<engine::ui::Text> ProgressValue;
    engine::Ref<engine::ui::Text> DisableText;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<UICommonRewardSlot> RewardItem;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> Button_Shortcut;
    engine::Ref<engine::GameObject> Button_Complete;
    engine::Ref<engine::GameObject> Button_Completed;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }
    /// A claim of this item was sent and has not been answered.
    bool IsClaimSent() const { return _onClick; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
    bool _onClick = false;
    std::shared_ptr<Network::Packet_Base> _claim;
};

/// The missions in claim order, rebuilt from every answer and change notice of the tracker.
class UIEventPanel_PumpkinMission_List : public UIListVertical
{
public:
    using Info = UIEventPanel_PumpkinMission_List_Item::Info;

    /// Unclaimed before claimed; then reached before under way before no progress at all;
    /// then the one nearer its target (progress ÷ target, compared without dividing); then
    /// `Index`. Stable.
    static void Sort(std::vector<std::shared_ptr<Info>>& infos);
    /// The slot records of a summary, sorted.
    static std::vector<std::shared_ptr<Info>> Records(const Msg_EventMissionInfo& missions);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Stores the model and asks the tracker for the missions at once.
    void Set(std::shared_ptr<Data_User> userData);
    void CreateSlots(const std::vector<std::shared_ptr<Info>>& infos);
    void SetUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    const std::vector<std::shared_ptr<Info>>& Infos() const { return _infos; }

protected:
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<Info>> _infos;
};

/// Claims every reward that can be taken; covered while none can.
class UIEventPanel_PumpkinMission_Button_AllReceive : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The panel: hands the model to the list, which fetches the missions, and shows the rewards
/// of each claim reply.
class UIEventPanel_PumpkinMission : public UIEventPanelBase
{
public:
    engine::Ref<UIEventPanel_PumpkinMission_List> List;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
