#pragma once
// What the 1v1 and the 3v3 arena's win and loss screens share.

#include <memory>
#include <string>

#include "core/Type_GameEvent.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
}

/// The steps both arenas' result screens take alike: the win's or the loss's sounds, the one
/// completion request and the reply or failure that answers it, the event mark of the first
/// event of the arena's kind, the big text that steps aside while one of its popups shows, and
/// every effect sound stopped when the screen goes.
class PvPResultScreen : public UIBase
{
public:
    engine::Ref<engine::GameObject> EventIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

    virtual bool IsWin() const = 0;
    virtual engine::GameObject* BigText() const = 0;
    /// The popups the big text steps aside for.
    virtual bool MovesAsideFor(const std::string& window) const = 0;
    /// The kind of event whose mark the screen shows.
    virtual Type_GameEvent EventKind() const = 0;
    /// The completion's reply came (`replied`) or the request failed.
    virtual void OnCompletion(bool replied) = 0;

    /// The win's or the loss's two sounds.
    void PlayResultSounds();
    /// Sends the completion request `request`, whose reply or failure goes to OnCompletion.
    void PostCompletion(std::shared_ptr<Network::Packet_Base> request);

private:
    void OnEvents(const engine::Payload& data);

    engine::Vector3 _textPos{};
    std::shared_ptr<Network::Packet_Base> _request;
};
