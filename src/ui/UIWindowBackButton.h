#pragma once
// The back button of a window's top bar.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIString;

/// Closes the current window with the back sound. Its label (optional) follows
/// Call_WindowBackButton_ChangeTextKey: the payload text becomes the label's key.
class UIWindowBackButton : public UIButtonBase
{
public:
    engine::Ref<UIString> ButtonName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickAudio() override;
    void OnClickImpl() override;
};
