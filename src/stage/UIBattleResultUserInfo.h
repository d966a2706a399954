#pragma once
// The account line of the victory screen: the profile heroine, level, experience and gold.

#include "core/MessageListener.h"
#include "engine/Ref.h"

class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Fills itself from the result record after the completion reply. Every object but the
/// image, the level, the gained experience and the bar may be absent from a template.
class UIBattleResultUserInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<engine::ui::Text> UserLevel, AddedExp;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::ui::Text> Gold1, Gold2, AddedGold;
    engine::Ref<engine::GameObject> GoldWindow, AddGoldWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
