#pragma once

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// A mode button that works only while the player picks cards by hand: after each change of
/// automatic play or of the group in turn, `Dim` shows while automatic play is on or the
/// group in turn is not the player's (0 while the chosen cards play); a click while it shows
/// does nothing.
class UIBattleModeButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void UpdateButton();
    bool IsDimmed() const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() final;
    /// The click of an available button.
    virtual void OnAvailableClick() {}

    bool _autoPlay = false;
    int32_t _currentTurnGroupID = 0;
};
