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

/// The production panel: shown in production mode, with the faction or the base material
/// window for the selected kind, the notice when too few are owned and the allowed range.
class UIRecruit_ProductionMode : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> AffiliationWindow;
    engine::Ref<engine::GameObject> MaterialWindow;
    engine::Ref<engine::GameObject> NoticeWindow;
    engine::Ref<engine::ui::Text> Notice;
    engine::Ref<engine::ui::Text> SelectedItemName;
    engine::Ref<engine::ui::Text> SelectedValueRange;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Select(int32_t itemID, bool faction);
    void DrawTexts();

    int32_t _itemID = 0;
    bool _faction = true;
};
