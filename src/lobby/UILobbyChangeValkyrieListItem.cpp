#include "lobby/UILobbyChangeValkyrieListItem.h"

#include "core/Msg_LobbyCharacterSelection.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonCharacterSlot.h"

void UILobbyChangeValkyrieListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    // Heard, as the other content lists do, but this item carries no mark.
    AddListener(MessageID::Call_ContentNotice_Update);
}

void UILobbyChangeValkyrieListItem::UpdateInfo()
{
    _currentInfo = _data.As<Info>();
    if (!_currentInfo || !_currentInfo->Valkyrie)
        return;
    const Data_Character_Valkyrie& valkyrie = *_currentInfo->Valkyrie;
    if (UICommonCharacterSlot* slot = CharacterSlot.Get())
    {
        // Always the default look: the list shows who she is, not what she wears.
        slot->Set(static_cast<int>(valkyrie.Grade()), valkyrie.ResourceKey().value_or(""), 0, 0);
        slot->SetSelection(_currentInfo->Selection);
    }
}

void UILobbyChangeValkyrieListItem::OnClickImpl()
{
    if (!_currentInfo || !_currentInfo->Valkyrie)
        return;
    SendMessage(MessageID::Event_LobbyChange_Click_SelectionValkyrie,
                std::make_shared<Msg_LobbyCharacterSelection>(
                    Msg_LobbyCharacterSelection{_currentInfo->Valkyrie->ID(), _currentInfo->Skin}));
}
