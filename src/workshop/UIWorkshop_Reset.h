#pragma once
// The workshop's heroine reset tab.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class UIWorkshop_ResetCharacter_ListItem;

/// Keeps the heroine chosen in the list (forgotten on a sort change), sends the reset paid
/// with diamonds or a ticket once the player confirms, shows what came back in the reward
/// dialog and, once that dialog closes, the result toast.
class UIWorkshop_Reset : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_Character_Valkyrie>& SelectCharacter() const { return _selectCharacter; }
    bool IsShowToast() const { return _isShowToast; }

protected:
    void AddMessageListener() override;

private:
    void Request(bool useTicket);
    void OnReset(const engine::Payload& data);

    std::shared_ptr<Data_Character_Valkyrie> _selectCharacter;
    engine::Ref<UIWorkshop_ResetCharacter_ListItem> _selectCharacterItem;
    bool _isShowToast = false;
};
