#pragma once
// The notice board: event notices on tab 0, general notices on tab 1.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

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

/// A tab of the board: a click selects tab `Index`; `On` shows while it is the current tab.
class UINotice_ButtonTab : public UIButtonBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Opens the game's social page in the system browser. The address is a setting; only an
/// https address opens.
class UINotice_Button_Facebook : public UIButtonBase
{
public:
    static void SetSocialUrl(std::string url);
    static const std::string& SocialUrl();

protected:
    void OnClickImpl() override;
};
