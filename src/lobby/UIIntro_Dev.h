#pragma once
// The title's developer account panel (development builds only): the account's name and a
// change button, which does nothing yet.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

#ifdef GC_DEV_TOOLS
/// The title's developer account panel (development builds only): the account's name and a
/// change button, which does nothing yet.
class UIIntro_Dev : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> AccountName;
    engine::Ref<engine::ui::Button> AccountChangeButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickChangeAccount();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
#endif
