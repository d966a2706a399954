#pragma once
// A page dot.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
} // namespace engine

/// A page dot.
class UILobby_BannerNavi : public MessageListener
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void SetOnOff(bool isOn);
};
