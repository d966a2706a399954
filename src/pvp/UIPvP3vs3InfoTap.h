#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// One tab's panel: hidden at its start, shown exactly while its tab is chosen.
class UIPvP3vs3InfoTap : public UIBase
{
public:
    enum class Tap
    {
        Team = 0,
        Achievement = 1,
    };

    Tap TapType = Tap::Team;
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    bool _chosen = false;
};
