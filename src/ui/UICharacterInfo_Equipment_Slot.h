#pragma once
// A piece of equipment's cell: icon, level and grade frame; as a button it selects its piece.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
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

namespace equipment_slot
{

/// Shows one piece on an icon, a level text and a grade frame, each optional: the icon only
/// when its sprite is found, the level as "+" and the level, the frame as the picture of the
/// level's grade (the last picture past the end of the list).
void Show(const Data_Equipment& equipment, engine::ui::Image* icon, engine::ui::Text* level,
          engine::ui::Image* frame, const std::vector<std::string>& gradeImages, const std::string& owner);

} // namespace equipment_slot

/// The heroine's piece in slot `Index`, redrawn for each heroine (Event_CharacterInfo_ValkyrieData,
/// Event_CharacterInfo_SetValkyrieData), each selected piece and each end of an enhancement
/// effect; `Selection` marks it while it is the selected piece. A click selects its piece.
/// SetInfo alone also serves screens that show any piece on it.
class UICharacterInfo_Equipment_Slot : public UIButtonBase
{
public:
    int32_t Index = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::GameObject> Selection;
    std::vector<std::string> SlotEquipmentGradeImages;

    void SetInfo(const std::shared_ptr<Data_Equipment>& equipment);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Equipment> _equipment;
    std::shared_ptr<Data_Equipment> _selected;
};

/// A display of one piece: the selected piece (Event_CharacterInfo_Equipment_Click_Equipment)
/// or the piece of a finished repeat run, redrawn at each end of an enhancement effect.
class UICharacterInfo_Equipment_Slot1 : public UIBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::GameObject> Selection;
    std::vector<std::string> SlotEquipmentGradeImages;

    void SetInfo(const std::shared_ptr<Data_Equipment>& equipment);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_Equipment> _equipment;
};
