/*
 * Draws one piece of equipment per slot through the shared Show, and the two slot classes differ
 * in where that piece comes from. The first looks it up by Index in the character it was last
 * sent, and draws only when it also knows the selected piece. The second takes the piece straight
 * from the message. A click on the first kind posts its equipment, and the slots listening to that
 * message, of both kinds, store it and redraw.
 */
#include "ui/UICharacterInfo_Equipment_Slot.h"

#include <string>

#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Equipment.h"
#include "ui/UISprite.h"

namespace equipment_slot
{

// Each widget may be null and is then skipped, so a template can leave out the icon, the level or
// the frame.
void Show(const Data_Equipment& equipment, engine::ui::Image* icon, engine::ui::Text* level,
          engine::ui::Image* frame, const std::vector<std::string>& gradeImages, const std::string& owner)
{
    const auto& table = equipment.TableData();
    // The icon is hidden when the equipment has no table row or its picture cannot be applied, so
    // no picture of an earlier piece stays visible.
    if (icon)
        icon->GameObject().SetActive(table && ui_sprite::Apply(*icon, ResourceLoad::GetIcon(table->equip_image_name)));
    // Level 5 is shown as "+5" and level 0 as "+0".
    if (level)
        level->SetText("+" + std::to_string(equipment.Level));
    if (frame)
    {
        const int grade = GameUtil::GetEquipmentImageGradeFromLevel(equipment.Level);
        // A null result leaves the frame's present picture in place.
        if (const std::string* picture = ui_sprite::EntryOrLast(gradeImages, grade, "grade frame", owner))
            frame->SetSprite(*picture);
    }
}

} // namespace equipment_slot

void UICharacterInfo_Equipment_Slot::SetInfo(const std::shared_ptr<Data_Equipment>& equipment)
{
    // Null changes nothing on screen; the slot keeps what it last showed.
    if (equipment)
        equipment_slot::Show(*equipment, Icon.Get(), Level.Get(), Frame.Get(), SlotEquipmentGradeImages,
                             GameObject().Name());
}

void UICharacterInfo_Equipment_Slot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Event_EnhanceDirection_End);
}

void UICharacterInfo_Equipment_Slot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        // A payload that holds no character is ignored, and the slot keeps the one it has.
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _valkyrie = std::move(valkyrie);
            Redraw();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _selected = std::move(equipment);
            Redraw();
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        // The payload is not needed: drawing again reads the level afresh from the equipment the
        // character holds.
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Slot::Redraw()
{
    // The character and the selection come in separate messages, in either order, so the slot is
    // first drawn when the second of them arrives.
    if (!_valkyrie || !_selected)
        return;
    _equipment = _valkyrie->GetEquipment(Index);
    if (!_equipment)
        return;
    SetInfo(_equipment);
    // Compares the pointers, not the contents: of two pieces with the same picture and level, only
    // the one that was clicked is marked.
    if (engine::GameObject* selection = Selection.Get())
        selection->SetActive(_equipment == _selected);
}

void UICharacterInfo_Equipment_Slot::OnClickImpl()
{
    // Only Redraw fills this field, so a slot that has not been drawn yet, or whose position is
    // empty, posts nothing.
    if (_equipment)
        SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_Equipment, _equipment);
}

void UICharacterInfo_Equipment_Slot1::SetInfo(const std::shared_ptr<Data_Equipment>& equipment)
{
    if (equipment)
        equipment_slot::Show(*equipment, Icon.Get(), Level.Get(), Frame.Get(), SlotEquipmentGradeImages,
                             GameObject().Name());
}

void UICharacterInfo_Equipment_Slot1::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
    AddListener(MessageID::Event_EnhanceDirection_End);
}

void UICharacterInfo_Equipment_Slot1::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            Redraw();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultResultInfo:
        // A result without a current equipment is skipped, so the slot does not lose the piece it
        // shows.
        if (auto result = data.As<Msg_UICharacter_Equipment_MultEnhanResult>(); result && result->CurrentEquipment)
        {
            _equipment = result->CurrentEquipment;
            Redraw();
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Slot1::Redraw()
{
    // The end of an enhancement can be announced before a piece has been chosen, and then there is
    // nothing to draw.
    if (!_equipment)
        return;
    SetInfo(_equipment);
    // The piece shown here is itself the chosen one, so the mark is switched on without a
    // comparison.
    if (engine::GameObject* selection = Selection.Get())
        selection->SetActive(true);
}
