#pragma once
// The notice board: event notices on tab 0, general notices on tab 1.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

/// The screen "UINotice". It asks for the notices when created and opens tab 0; a tab shows
/// its panel and selects the first entry of its list.
class UINotice_Window : public UIBase
{
public:
    static constexpr const char* WindowName = "UINotice";

    std::vector<engine::Ref<engine::GameObject>> Windows;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t CurrentTab() const { return _curTab; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void TabChange(int32_t index);

    int32_t _curTab = std::numeric_limits<int32_t>::max();
};
