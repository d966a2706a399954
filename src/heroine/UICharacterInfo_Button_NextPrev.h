#pragma once
// The next and previous buttons of the heroine info window.

#include <memory>

#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// Asks the heroine list behind the window for the heroine after (or before) the shown one;
/// the list answers with Event_CharacterInfo_ValkyrieData. Opened from the maze's list, where
/// no heroine list stands behind the window, the buttons hide for the window's life.
class UICharacterInfo_Button_Walk : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    explicit UICharacterInfo_Button_Walk(MessageID ask) : _ask(ask) {}
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    MessageID _ask;
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
};
