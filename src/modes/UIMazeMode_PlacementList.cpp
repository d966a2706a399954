#include "modes/UIMazeMode_PlacementList.h"

#include <array>

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "ui/UICommonSDImage.h"

namespace
{

using ID = MessageID;

} // namespace

// A slot --------------------------------------------------------------------------------------

void UIMazeMode_PlacementList_Item::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    kit::Show(SelectionButton, false);
    kit::Show(EditButton, false);
    kit::Show(LevelRoot, false);
}

void UIMazeMode_PlacementList_Item::SetValkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrie)
{
    if (!valkyrie)
    {
        _valkyrie.reset();
        _skin = -1;
        kit::Show(Filled, false);
        kit::Show(Empty, true);
        if (auto* sd = SDImage.Get())
        {
            sd->RemoveSDCharacter();
            sd->GameObject().SetActive(false);
        }
        kit::Show(LevelRoot, false);
        return;
    }
    // The figure reloads only for another heroine or another skin.
    const bool reload = !_valkyrie || _valkyrie->ID() != valkyrie->ID() || _skin != valkyrie->Skin;
    _valkyrie = std::move(valkyrie);
    if (auto* sd = SDImage.Get())
    {
        sd->GameObject().SetActive(true);
        if (reload)
            sd->SetSDCharacter(ListIndex, _valkyrie->SDResourceName().value_or(""),
                               _valkyrie->SDSubResourceName1().value_or(""),
                               _valkyrie->SDSubResourceName2().value_or(""), _valkyrie->Skin);
    }
    kit::Show(LevelRoot, true);
    if (auto* level = Level.Get())
        level->SetText(GameUtil::NumberToText(_valkyrie->Level));
    kit::Show(Filled, true);
    kit::Show(Empty, false);
    _skin = _valkyrie->Skin;
}

void UIMazeMode_PlacementList_Item::ShowSelection(bool show)
{
    kit::Show(SelectionButton, show);
    kit::Show(EditButton, !show);
}

void UIMazeMode_PlacementList_Item::OnClickSelection()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(ID::Event_Maze_OnClick_Placement, ListIndex);
}

void UIMazeMode_PlacementList_Item::OnClickEdit()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    if (_valkyrie)
        SendMessage(ID::Event_Maze_OnClick_TeamEdit, std::make_shared<engine::Ref<UIMazeMode_PlacementList_Item>>(this));
}

// The list ------------------------------------------------------------------------------------

void UIMazeMode_PlacementList::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(EditMenu, false);
    kit::Show(DimBottom, false);
    kit::Show(DimRight, false);
}

void UIMazeMode_PlacementList::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Maze_SelectCharacter, ID::Event_Maze_UnselectionCharacter, ID::Event_Maze_OnClick_TeamEdit,
                  ID::Event_Maze_OnClick_TeamEdit_Change, ID::Call_Maze_SetPlacement, ID::Event_InfoUpdate_MazeData})
        AddListener(id);
}

void UIMazeMode_PlacementList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Maze_SelectCharacter:
        ShowChangeMarks(true);
        for (const auto& item : Items)
            if (auto* slot = item.Get())
                slot->ShowSelection(true);
        break;
    case ID::Event_Maze_UnselectionCharacter:
        ShowChangeMarks(false);
        kit::Show(DimBottom, false);
        kit::Show(DimRight, false);
        for (const auto& item : Items)
            if (auto* slot = item.Get())
                slot->ShowSelection(false);
        HideMenu();
        _editSlot = {};
        break;
    case ID::Event_Maze_OnClick_TeamEdit:
        if (const auto slot = data.As<engine::Ref<UIMazeMode_PlacementList_Item>>(); slot && slot->Get())
        {
            _editSlot = *slot;
            if (auto* menu = EditMenu.Get())
            {
                auto& at = engine::ui::RectTransform::Of(slot->Get()->GameObject());
                engine::ui::RectTransform::Of(*menu).SetAnchoredPosition(at.AnchoredPosition());
                menu->SetActive(true);
            }
        }
        break;
    case ID::Event_Maze_OnClick_TeamEdit_Change:
        for (const auto& item : Items)
            if (auto* slot = item.Get())
            {
                slot->ShowSelection(true);
                kit::Show(slot->Change, true);
            }
        kit::Show(DimBottom, true);
        kit::Show(DimRight, true);
        break;
    case ID::Call_Maze_SetPlacement:
        ShowChangeMarks(false);
        kit::Show(DimBottom, false);
        kit::Show(DimRight, false);
        break;
    case ID::Event_InfoUpdate_MazeData:
        if (const auto maze = data.As<Data_Maze>())
            Draw(*maze);
        break;
    default:
        break;
    }
}

void UIMazeMode_PlacementList::Draw(const Data_Maze& maze)
{
    std::array<std::shared_ptr<Data_Character_Valkyrie>, Data_Maze::TeamSlotCount> team{};
    for (const auto& record : maze.Valkyries)
        if (record && record->Index >= 0 && record->Index < Data_Maze::TeamSlotCount)
            team[static_cast<size_t>(record->Index)] = record->ValkyrieData;
    for (size_t i = 0; i < Items.size(); ++i)
        if (auto* slot = Items[i].Get())
            slot->SetValkyrie(i < team.size() ? team[i] : nullptr);
    SendMessage(ID::Event_Maze_UnselectionCharacter);
}

void UIMazeMode_PlacementList::ShowChangeMarks(bool show)
{
    for (const auto& item : Items)
        if (auto* slot = item.Get())
            kit::Show(slot->Change, show);
}

void UIMazeMode_PlacementList::HideMenu() { kit::Show(EditMenu, false); }

// The edit menu -------------------------------------------------------------------------------

void UIMazeMode_TeamEdit_Button::OnClickImpl()
{
    auto* list = List.Get();
    switch (Type)
    {
    case Kind::End:
        SendMessage(ID::Event_Maze_UnselectionCharacter);
        break;
    case Kind::Release:
        if (list && list->EditedSlot())
            SendMessage(ID::Event_Maze_OnClick_TeamRelease, list->EditedSlot()->ListIndex);
        break;
    case Kind::Detail:
        SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
        SendMessage(ID::Call_ChangeAction_Show);
        break;
    case Kind::Change:
        SendMessage(ID::Event_Maze_OnClick_TeamEdit_Change);
        break;
    }
    if (list)
        list->HideMenu();
}
