/*
 * Handles the messages of an arena result screen and leaves the arena's own choices to virtual
 * methods such as IsWin, BigText and OnCompletion. PostCompletion remembers the packet it sends,
 * and OnMessage calls OnCompletion when a reply or an error carries that same packet. Popup events
 * move the big text away and back, and an event list decides whether the event mark shows.
 */
#include "pvp/PvPResultScreen.h"

#include <vector>

#include "engine/GameObject.h"
#include "game/Audio.h"
#include "model/EventController.h"
#include "net/Packet_Base.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

constexpr float OffScreen = 10000.0f;

} // namespace

void PvPResultScreen::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The resting place is read here because Event_UI_Hidden puts the text back to it after
    // Event_UI_Showed has moved it.
    if (const engine::GameObject* text = BigText())
        _textPos = text->Transform().LocalPosition();
}

void PvPResultScreen::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Response_GameEvent_List, ID::Event_UI_Showed, ID::Event_UI_Hidden})
        AddListener(id);
}

void PvPResultScreen::OnDestroyImpl()
{
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

void PvPResultScreen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Answers to other requests arrive here too, so packets are compared by pointer; testing
    // _request rules out a match while nothing has been sent.
    case ID::Response_Net_Packet:
    case ID::Response_Net_Error:
        // A failed completion still shows the screen: the token is spent and nothing is resent.
        if (_request && data.As<Network::Packet_Base>() == _request)
            OnCompletion(msgID == ID::Response_Net_Packet);
        break;
    case ID::Response_GameEvent_List: OnEvents(data); break;
    case ID::Event_UI_Showed:
    case ID::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>(); name && MovesAsideFor(*name))
            if (engine::GameObject* text = BigText())
                text->Transform().SetLocalPosition(
                    msgID == ID::Event_UI_Showed ? engine::Vector3{OffScreen, OffScreen, OffScreen} : _textPos);
        break;
    default: break;
    }
}

void PvPResultScreen::PlayResultSounds()
{
    const bool win = IsWin();
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
}

void PvPResultScreen::PostCompletion(std::shared_ptr<Network::Packet_Base> request)
{
    // Stored before the parameter is moved into the payload, since the answer is recognised by
    // this pointer.
    _request = request;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::move(request)));
}

void PvPResultScreen::OnEvents(const engine::Payload& data)
{
    // Hidden first, so that a missing list or one without this kind of event leaves no mark.
    kit::Show(EventIcon, false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // Only the first event of the arena's kind counts, running or not.
    for (const auto& e : *events)
        if (e.EventInfo.type == static_cast<int32_t>(EventKind()))
        {
            kit::Show(EventIcon, e.IsActive());
            return;
        }
}
