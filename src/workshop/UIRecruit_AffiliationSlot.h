#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The recipe's faction material slot.
class UIRecruit_AffiliationSlot : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Added;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t _itemID = 0;
};
