/*
 * Shows one team slot with its figure, level and leader mark, and offers the buttons to place,
 * edit or choose a leader there. Draw copies the heroine from the bound slot record, and the other
 * methods work from that copy. Which buttons are visible follows from the messages received, the
 * current tab and whether a heroine is present. A tap on the selection button is reported as a
 * message with the slot record; this class does not change the team itself.
 */
#include "team/UITeamCharacterSlot.h"

#include <string>

#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonSDImage.h"
#include "team/UITeamTap.h"

using kit::Show;

void UITeamCharacterSlot::AddMessageListener()
{
    for (MessageID id :
         {MessageID::Event_Team_SelectionTap, MessageID::Event_Team_SelectCharacter,
          MessageID::Event_Team_CharacterPlacement, MessageID::Event_Team_SelectionPlaceCharacter,
          MessageID::Event_Team_UnselectionCharacter, MessageID::Event_Team_StartLeaderChange,
          MessageID::Event_Team_EndLeaderChange, MessageID::Event_Team_Click_ReadyCharacterEdit,
          MessageID::Event_Team_Click_EndCharacterEdit, MessageID::Event_Team_Click_ReleaseFromTeam,
          MessageID::Call_Team_ReleaseFormTeam, MessageID::Call_Tutorial_SetPlacement,
          MessageID::Event_UI_Showed})
        AddListener(id);
}

void UITeamCharacterSlot::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Team_SelectionTap:
        if (const auto* tap = data.As<UITeamTap::Tap>())
        {
            // Stored before RestoreEditButton runs, because that method decides by the current
            // tab.
            _currentTap = *tap;
            Show(Cell, *tap == UITeamTap::Tap::FormationSetting);
            Show(Shadow, *tap == UITeamTap::Tap::TeamSetting);
            RestoreEditButton();
        }
        break;
    case MessageID::Event_Team_SelectCharacter:
    case MessageID::Event_Team_Click_ReadyCharacterEdit:
        Show(TeamEditButton, false);
        break;
    // Leader change shows the same two objects, so the selection button alone does not tell what a
    // tap means; leaderChangeMode does.
    case MessageID::Event_Team_CharacterPlacement:
        Show(Change, true);
        Show(SelectionButton, true);
        Show(TeamEditButton, false);
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
    case MessageID::Event_Team_UnselectionCharacter:
        HidePlacement();
        Show(CharacterEdit, false);
        RestoreEditButton();
        break;
    case MessageID::Event_Team_StartLeaderChange:
        Show(Change, true);
        Show(SelectionButton, true);
        leaderChangeMode = true;
        Show(TeamEditButton, false);
        break;
    case MessageID::Event_Team_EndLeaderChange:
        HidePlacement();
        leaderChangeMode = false;
        RestoreEditButton();
        break;
    case MessageID::Event_Team_Click_EndCharacterEdit:
        Show(CharacterEdit, false);
        RestoreEditButton();
        break;
    case MessageID::Event_Team_Click_ReleaseFromTeam:
        RestoreEditButton();
        break;
    case MessageID::Call_Team_ReleaseFormTeam:
        // The message goes to each listening slot, and only the one bound to this very record
        // clears itself. The null test keeps an empty payload from matching a slot that has no
        // record.
        if (auto slot = data.As<UITeamWindowRecords::SlotInfo>(); slot && slot == _slotInfo)
        {
            if (auto* sd = CharRenderImage.Get())
                sd->RemoveSDCharacter();
            // With the copy gone, RestoreEditButton keeps the edit button hidden until Draw reads
            // a heroine from the record again.
            _currentCharacterInfo.reset();
            Show(CharRenderImage, false);
            Show(Normal, false);
            Show(Leader, false);
            Show(CharacterEdit, false);
            Show(TeamEditButton, false);
        }
        break;
    case MessageID::Call_Tutorial_SetPlacement:
        // The tutorial places on the slot with index 2, through the same path as a tap but without
        // the click sound.
        if (_slotInfo && _slotInfo->SlotIndex == 2)
            OnClickSelection(false);
        break;
    case MessageID::Event_UI_Showed:
        // Only the first such message counts. It loads the figure that earlier Draw calls held
        // back; from then on Draw sets figures directly.
        if (!_init)
        {
            _init = true;
            ShowFigure();
        }
        break;
    default:
        break;
    }
}

void UITeamCharacterSlot::SetSlot(std::shared_ptr<UITeamWindowRecords::SlotInfo> slotInfo)
{
    _slotInfo = std::move(slotInfo);
    if (auto* sd = CharRenderImage.Get(); sd && (!_slotInfo || !_slotInfo->CharacterInfo))
        sd->RemoveSDCharacter();
    Draw();
}

void UITeamCharacterSlot::UpdateSlot()
{
    Draw();
}

void UITeamCharacterSlot::Draw()
{
    // Taken afresh from the record on each draw, so a heroine swapped inside the same record is
    // picked up by UpdateSlot without a new SetSlot.
    _currentCharacterInfo = _slotInfo ? _slotInfo->CharacterInfo : nullptr;
    const auto* valkyrie = _currentCharacterInfo ? _currentCharacterInfo->ValkyrieData.get() : nullptr;
    Show(CharRenderImage, valkyrie != nullptr);
    Show(Empty, valkyrie == nullptr);
    if (!valkyrie)
    {
        // Removes the old figure as well as hiding its image, so the previous heroine is not left
        // behind in an emptied slot.
        if (auto* sd = CharRenderImage.Get())
            sd->RemoveSDCharacter();
        Show(Normal, false);
        Show(Leader, false);
        Show(TeamEditButton, false);
        return;
    }
    // Both level texts are written whichever of Leader and Normal is shown, so neither holds an
    // old number.
    for (auto* level : {Level1.Get(), Level2.Get()})
        if (level)
            level->SetText(std::to_string(valkyrie->Level));
    Show(Leader, _currentCharacterInfo->Leader);
    Show(Normal, !_currentCharacterInfo->Leader);
    ShowFigure();
    // Must follow the update of the heroine copy, which decides together with the tab whether the
    // edit button appears.
    RestoreEditButton();
}

void UITeamCharacterSlot::ShowFigure()
{
    const auto* valkyrie = _currentCharacterInfo ? _currentCharacterInfo->ValkyrieData.get() : nullptr;
    // The figures wait for the editor's first show.
    if (!_init || !valkyrie)
        return;
    if (auto* sd = CharRenderImage.Get())
        sd->SetSDCharacter(0, valkyrie->SDResourceName().value_or(""),
                           valkyrie->SDSubResourceName1().value_or(""),
                           valkyrie->SDSubResourceName2().value_or(""), valkyrie->Skin);
}

// The single rule for bringing the edit button back after a pick, an edit or a leader change: a
// heroine must stand here and the team tab must be open.
void UITeamCharacterSlot::RestoreEditButton()
{
    Show(TeamEditButton, _currentCharacterInfo != nullptr && _currentTap == UITeamTap::Tap::TeamSetting);
}

void UITeamCharacterSlot::HidePlacement()
{
    Show(Change, false);
    Show(SelectionButton, false);
}

void UITeamCharacterSlot::SetButtonOffset(float offset)
{
    // The template places the buttons after the component exists: their starting heights are
    // read at the first offset.
    if (!_originsRead)
    {
        _originsRead = true;
        if (auto* button = SelectionButton.Get())
            _selectionButtonOriginPosY = button->Transform().LocalPosition().y;
        if (auto* button = TeamEditButton.Get())
            _teamEditButtonOriginPosY = button->Transform().LocalPosition().y;
    }
    auto lift = [offset](engine::GameObject* button, float origin)
    {
        if (!button)
            return;
        auto position = button->Transform().LocalPosition();
        // Counts from the stored origin, not the present height, so repeated calls do not add up.
        // With an origin of 100, offsets of 22.5 and then 0 give 122.5 and then 100.
        position.y = origin + offset;
        button->Transform().SetLocalPosition(position);
    };
    lift(SelectionButton.Get(), _selectionButtonOriginPosY);
    lift(TeamEditButton.Get(), _teamEditButtonOriginPosY);
}

void UITeamCharacterSlot::OnClickSelection(bool sound)
{
    if (sound)
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Hides this slot's buttons at once; the other slots hide theirs when the message sent below
    // reaches them.
    HidePlacement();
    // The mode is tested before anything is sent, because handling Event_Team_EndLeaderChange
    // clears it. The end of the mode is announced first, then the chosen slot.
    if (leaderChangeMode)
    {
        SendMessage(MessageID::Event_Team_EndLeaderChange);
        SendMessage(MessageID::Event_Team_SelectedLeader, engine::Payload(_slotInfo));
    }
    else
        SendMessage(MessageID::Event_Team_SelectionPlaceCharacter, engine::Payload(_slotInfo));
}

void UITeamCharacterSlot::OnClickTeamEdit()
{
    // An empty slot has nothing to edit, so it sends neither sound nor message.
    if (!_currentCharacterInfo)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Slots answer this message by hiding their edit buttons, this one included; the edit panel is
    // opened separately below, for the tapped slot.
    SendMessage(MessageID::Event_Team_Click_ReadyCharacterEdit, engine::Payload(_slotInfo));
    Show(CharacterEdit, true);
    // The panel is moved to the slot's world position at each opening, since a formation change
    // may have moved the slot since the last time.
    if (auto* edit = CharacterEdit.Get())
        edit->Transform().SetPosition(GameObject().Transform().Position());
}
