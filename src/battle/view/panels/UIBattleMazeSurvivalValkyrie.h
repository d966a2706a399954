#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

class Data_Maze;

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The popup "UIBattleMazeSurvivalTavrin": the revival potions held and, per maze team slot,
/// its heroine (dimmed when dead in the run) or its number when empty, for viewing only.
class UIBattleMazeSurvivalValkyrie : public UIBase
{
public:
    engine::Ref<engine::ui::Text> ItemCount;
    /// One per maze team slot, each carrying a UIBattleMazeSurvivalSlot.
    std::vector<engine::Ref<UIListItemBase>> CharacterSlots;

    void UpdateInfo(const Data_Maze& mazeData);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
