#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The popup's explanation line: how to raise the rate, or that an attempt is under way.
class UICharacterInfo_Equipment_NoticeText : public UIBase
{
public:
    engine::Ref<engine::ui::Text> NoticeText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(const char* key);

    bool _autoMode = false;
};
