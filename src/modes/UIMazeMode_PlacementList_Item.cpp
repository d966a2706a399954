/*
 * Shows one team slot, either empty or with a heroine's figure and level, and reports clicks by
 * message. The list calls SetValkyrie on each redraw and ShowSelection when the mode changes; the
 * slot itself decides whether the figure has to be loaded again.
 */
#include "modes/UIMazeMode_PlacementList_Item.h"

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
#include "modes/UIMazeMode_PlacementList.h"

using ID = MessageID;

void UIMazeMode_PlacementList_Item::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    // Both buttons stay hidden until the first ShowSelection call picks one.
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
    // Replaced after the comparison above, which needs the previous heroine.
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
    // The skin is stored apart from the heroine because the same shared object can come back with
    // its Skin changed; comparing the object with itself would miss that.
    _skin = _valkyrie->Skin;
}

void UIMazeMode_PlacementList_Item::ShowSelection(bool show)
{
    kit::Show(SelectionButton, show);
    // The two buttons are opposites, so a click on the slot either places or edits.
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
    // An empty slot plays the sound but opens no menu.
    if (_valkyrie)
        SendMessage(ID::Event_Maze_OnClick_TeamEdit, std::make_shared<engine::Ref<UIMazeMode_PlacementList_Item>>(this));
}
