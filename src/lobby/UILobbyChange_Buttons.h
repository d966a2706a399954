#pragma once
// The customisation screen's size preset and close buttons, and its show and hide.

#include <functional>

#include "engine/Ref.h"
#include "lobby/UILobbyChange_Manager.h"
#include "ui/UIButtonBase.h"
#include "ui/UIDirection_Base.h"

/// Posts its preset (Event_LobbyChange_ChangeCharacterSize).
class UILobbyChange_Button_Size : public UIButtonBase
{
public:
    using Type_Size = Type_LobbyChangeSize;
    Type_Size Size = Type_Size::Mediume;

protected:
    void OnClickImpl() override;
};

/// Closes the screen.
class UILobbyChange_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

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
