#pragma once
// The equipment tab of the heroine info window: both pieces with their stats.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Equipment;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// Shown while the info window's tab is the equipment tab. Each piece fills its name, level,
/// icon and grade frame and one stat row (name, value) per stat of value 1 or more, in stat
/// order; its stat view scrolls only when `ScrollLockCheckCount` or more rows are filled.
class UICharacterInfoEquipmentTap : public UIBase
{
public:
    static constexpr int ScrollLockCheckCount = 7;
    static constexpr size_t SlotCount = 2;

    engine::Ref<engine::GameObject> Window;
    std::array<engine::Ref<engine::ui::Image>, SlotCount> Equipment_Icons;
    std::array<engine::Ref<engine::ui::Image>, SlotCount> Equipment_Frames;
    std::array<engine::Ref<engine::ui::Text>, SlotCount> Equipment_Names;
    std::array<engine::Ref<engine::ui::Text>, SlotCount> Equipment_Levels;
    /// Containers whose children are stat rows: a name text as child 0, a value text as child 1.
    std::array<engine::Ref<engine::GameObject>, SlotCount> Equipment_Stats;
    std::array<engine::Ref<engine::ui::ScrollRect>, SlotCount> Equipment_StatScrollRects;
    std::vector<std::string> SlotEquipmentGradeImages;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// After a reply (an enhancement, an enchantment) the pieces are shown as the player model
    /// now holds them.
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Fill(size_t slot, const Data_Equipment& equipment);
    void FillAll();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    bool _handedOver = false;
};
