#pragma once
// Keeps a plain text label in the current language's font.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

struct FontAsset;
namespace engine::ui
{
class Text;
}

/// Asks the font service for the current font when it starts (the answer comes at once, so
/// the label has its font before it is first drawn) and takes every changed font after.
class UITextFont : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateFont(const std::shared_ptr<const FontAsset>& font);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    engine::Ref<engine::ui::Text> _text;
};
