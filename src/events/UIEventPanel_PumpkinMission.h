#pragma once
// The event mission panel: the list of mission chains from the tracker, one claim or all.

#include <memory>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_PumpkinMission_Button_AllReceive.h"
#include "events/UIEventPanel_PumpkinMission_List.h"
#include "events/UIEventPanel_PumpkinMission_List_Item.h"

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
