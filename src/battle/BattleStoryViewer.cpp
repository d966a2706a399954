/*
 * Opens the story popup over a battle, then passes it the scenario and its display switches
 * through the UI's after-push messages.
 */
#include "battle/BattleStoryViewer.h"

#include <memory>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"

void PlayBattleStoryViewer(MessageListener& sender, const std::string& scenario)
{
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, engine::Payload("UIStoryViewer"));
    // Packs the real message and its data into one record, so all four settings travel under the
    // same message id and keep their order.
    const auto deliver = [&sender](MessageID id, engine::Payload data) {
        sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                    engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
    };
    deliver(MessageID::Call_StoryViewer, engine::Payload(scenario));
    deliver(MessageID::Call_StoryView_MultyUI_Eanble, engine::Payload(false));
    deliver(MessageID::Call_StoryView_SingleUI_Eanble, engine::Payload(true));
    deliver(MessageID::Call_StoryView_UI_Production_Enable, engine::Payload(false));
}
