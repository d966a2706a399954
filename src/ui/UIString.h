#pragma once
// A label whose text key is its own object name.

#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "game/TextManager.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}

/// Shows the text of the key equal to its object's name in the rich-text label of its
/// object, when it is created and again after every language change. A name that is not a
/// key shows an empty label.
class UIString : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void UpdateText();
    /// Shows the object's text in `language`. The lookup reads that language's table for
    /// this call only; the text service keeps its current language, so a preview in
    /// another language never leaves the rest of the game's texts switched.
    void UpdateText(TextManager::Language language);
    void SetText(std::string text);
    /// Renames the object, which changes the key, and shows the new key's text.
    void SetName(std::string changeName);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Ref<engine::ui::Text> _text;
};
