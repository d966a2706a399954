#pragma once
// Shows the look of the heroine list's sort key.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the look of the heroine list's sort key.
class UILobbyChange_Button_SortType : public UIButtonBase
{
public:
    /// One object per sort key, by its number.
    std::vector<engine::Ref<engine::GameObject>> SortTypes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
