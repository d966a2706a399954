#pragma once
// Part of the sort, order and favourite-filter buttons of the heroine list.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the look of the list's sort key; a click asks the list for the next key.
class UICharacterManagement_Button_SortType : public UIButtonBase
{
public:
    /// One look per sort key, index = key.
    std::vector<engine::Ref<engine::GameObject>> SortTypes;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowOnly(int index);
};
