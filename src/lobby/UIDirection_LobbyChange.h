#pragma once
// The screen's transition: showing allows multi-touch on the heroine, hiding ends it.

#include <functional>

#include "engine/Ref.h"
#include "ui/UIDirection_Base.h"

/// The screen's transition: showing allows multi-touch on the heroine, hiding ends it.
class UIDirection_LobbyChange : public UIDirection_Base
{
public:
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::GameObject> Bottom;
    engine::Ref<engine::GameObject> HideSpace;

protected:
    void ShowImpl(std::function<void()> callback) override;
    void HideImpl(std::function<void()> callback) override;
};
