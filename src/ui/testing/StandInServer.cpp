/*
 * Plays the server on the message bus: each request packet is recorded, then either answered from
 * the script stored for its id or parked until Release. Scripts persist, so one covers every later
 * packet of that id until it is replaced.
 */
#include "ui/testing/StandInServer.h"

#include <algorithm>
#include <utility>

#include "net/Packet_Base.h"

namespace ui_testing
{

void StandInServer::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Net_Packet);
}

void StandInServer::ReplyWith(Network::PacketID id, std::string json)
{
    // Replaces the whole script, including an earlier failure or hold. To hold a scripted reply,
    // call ReplyWith first and Hold second; the other way round the hold is lost.
    _scripts[id] = Script{std::move(json)};
}

void StandInServer::FailWith(Network::PacketID id, int32_t code, std::string error)
{
    Script script;
    script.fail = true;
    script.code = code;
    script.error = std::move(error);
    _scripts[id] = std::move(script);
}

void StandInServer::Hold(Network::PacketID id)
{
    // Sets only the flag, keeping a reply or failure already scripted; an id without a script gets
    // a default one.
    _scripts[id].hold = true;
}

void StandInServer::Release()
{
    for (auto& [id, script] : _scripts)
        script.hold = false;
    // Packets go out in order of arrival, and the list is emptied first so that none is answered
    // twice.
    for (const auto& packet : std::exchange(_held, {}))
        Answer(packet);
}

size_t StandInServer::Count(Network::PacketID id) const
{
    return static_cast<size_t>(std::count_if(Requests.begin(), Requests.end(),
                                             [id](const auto& packet) { return packet->PacketID == id; }));
}

void StandInServer::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Request_Net_Packet)
        return;
    auto packet = data.As<Network::Packet_Base>();
    if (!packet)
        return;
    Requests.push_back(packet);
    auto script = _scripts.find(packet->PacketID);
    if (script != _scripts.end() && script->second.hold)
        _held.push_back(packet);
    else
        Answer(packet);
}

void StandInServer::Answer(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // The script is looked up when answering, so one changed between Hold and Release decides the
    // held packet's reply. Without a script the defaults give an empty JSON object.
    Script script;
    if (auto it = _scripts.find(packet->PacketID); it != _scripts.end())
        script = it->second;
    if (script.fail)
    {
        packet->ResponseCode = script.code;
        if (!script.error.empty())
            packet->Error = script.error;
        SendMessage(MessageID::Response_Net_Error, packet);
        return;
    }
    packet->ResponseCode = 0;
    packet->SetResponseJsonText(script.json.empty() ? "{}" : script.json);
    SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
    SendMessage(MessageID::Response_Net_Packet, packet);
}

} // namespace ui_testing
