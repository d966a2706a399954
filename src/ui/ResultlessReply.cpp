/*
 * Reports a reply without a result in a fixed order: a log line, the error dialog, then one
 * request for each packet that is not null.
 */
#include "ui/ResultlessReply.h"

#include <string>

#include "core/MessageListener.h"
#include "core/Msg_Popup.h"
#include "game/TextManager.h"
#include "engine/Log.h"

namespace ui
{

void ReportResultlessReply(MessageListener& sender, std::string_view what,
                           std::vector<std::shared_ptr<Network::Packet_Base>> refresh)
{
    engine::Log::Error(std::string(what) + ": the reply carries no result; the screen's data is asked again");
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("ui_game_error");
    // The player's answer changes nothing, and the requests below do not wait for it.
    popup->CallBack = [](bool, int32_t) {};
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, popup);
    for (auto& packet : refresh)
        if (packet)
            sender.SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

} // namespace ui
