#pragma once
// The stat list of the enhancement popup: each stat's value now and at the next level.

#include <memory>
#include <vector>

#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Equipment;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One stat: its icon, name and value with the enchant part, and, below the level cap, the
/// value at the next level with its arrow and box.
class UICharacterInfo_Equipment_StatListItem : public UIListItemBase
{
public:
    struct Info
    {
        Type_Attribution Attribution = Type_Attribution::None; // None: the row is not used
        int32_t Value = 0;        // the piece's own value at its level
        int32_t NextValue = 0;    // the own value at the level shown as next
        bool IsMax = false;       // at the level cap: no next value
        int32_t EnchantValue = 0; // the part from the enchantments
    };

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> StatValue;
    engine::Ref<engine::ui::Text> NextStatValue;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> NextBox;
    /// One picture per stat, at stat - 1.
    std::vector<std::string> StatIcons;

    void UpdateInfo() override;
};

/// Rows for stats 1 to 10: a stat with an own value or an enchant value gets one. The next
/// value is read by setting the piece to the next level and back at once.
class UICharacterInfo_Equipment_StatList : public UIListVertical
{
public:
    float SlotStart_X = 124.0f;
    float SlotStart_Y = -19.5f;
    float SlotSpace_X = 0.0f;
    float SlotSpace_Y = 32.0f;
    static constexpr int ListLine = 1;

    /// The rows of a piece, stat order, unused stats left out.
    static std::vector<UICharacterInfo_Equipment_StatListItem::Info> Rows(Data_Equipment& equipment);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<Data_Equipment> _equipment;
};
