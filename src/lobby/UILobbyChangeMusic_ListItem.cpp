/*
 * Draws one music track, with a disc that spins while the track is the chosen one. A click changes
 * nothing by itself: it broadcasts the entry, and each listening item, the clicked one included,
 * compares track numbers in OnMessage. The match saves the number and announces the new music,
 * while the others return to the free look.
 */
#include "lobby/UILobbyChangeMusic_ListItem.h"

#include "core/SaveManager.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "tables/Table_Background_music_info.h"

void UILobbyChangeMusic_Spin::Play()
{
    // A repeated Play, as after a redraw of the chosen track, must not start a second tween on the
    // same object.
    if (_playing)
        return;
    _playing = true;
    // The callbacks hold a checked reference instead of `this`, because the tween may call them
    // when the object is gone.
    engine::Ref<engine::GameObject> object = &GameObject();
    _tween = engine::tween::To([object] { return object ? object->Transform().LocalRotation() : 0.0f; },
                               [object](float degrees)
                               {
                                   if (object)
                                       object->Transform().SetLocalRotation(degrees);
                               },
                               -360.0f, Period);
    _tween.SetTarget(GameObject().Transform());
    // -1 repeats without end, so only Kill stops the turning.
    _tween.SetLoops(-1, engine::tween::LoopType::Restart);
}

void UILobbyChangeMusic_Spin::Rewind()
{
    _tween.Kill();
    _playing = false;
    // Back to 0 so that the next Play, which runs from the current angle to -360, makes a full
    // turn.
    GameObject().Transform().SetLocalRotation(0.0f);
}

void UILobbyChangeMusic_Spin::OnDestroy()
{
    _tween.Kill();
}

void UILobbyChangeMusic_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Click_BGMSelect);
}

void UILobbyChangeMusic_ListItem::DrawChosen(bool chosen)
{
    // BgmOff accompanies the selection mark on the chosen track; BgmOn shows on the free ones.
    for (const auto& [object, shown] :
         {std::pair{SelectionMark, chosen}, std::pair{BgmOff, chosen}, std::pair{BgmOn, !chosen}})
        if (object)
            object->SetActive(shown);
    // The chosen track cannot be chosen again.
    SetButtonEnable(!chosen);
    if (UILobbyChangeMusic_Spin* spin = DOcdobj.Get())
    {
        if (chosen)
            spin->Play();
        else
            spin->Rewind();
    }
}

void UILobbyChangeMusic_ListItem::UpdateInfo()
{
    _currentInfo = _data.As<Info>();
    if (!_currentInfo || !_currentInfo->Music_Info)
        return;
    if (Bgm_Name)
        Bgm_Name->SetText(TextManager::Instance().GetText(_currentInfo->Music_Info->name));
    // Read from the save rather than from Selection, so a redraw follows the stored choice.
    DrawChosen(_currentInfo->Music_Info->index == SaveManager::GetInt(SaveManager::Key::Lobby_BGM, 0));
}

void UILobbyChangeMusic_ListItem::OnClickImpl()
{
    if (_currentInfo)
        SendMessage(MessageID::Event_LobbyChange_Click_BGMSelect, _currentInfo);
}

void UILobbyChangeMusic_ListItem::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_LobbyChange_Click_BGMSelect || !_currentInfo || !_currentInfo->Music_Info)
        return;
    const auto chosen = data.As<Info>();
    if (!chosen || !chosen->Music_Info)
        return;
    // With track 3 chosen and 5 tapped, item 5 gets true and saves 5, while item 3 gets false and
    // rewinds its disc.
    const bool mine = chosen->Music_Info->index == _currentInfo->Music_Info->index;
    _currentInfo->Selection = mine;
    if (mine)
    {
        // Saved before the announcement, so a listener that reads Lobby_BGM gets the new number.
        SaveManager::SetInt(SaveManager::Key::Lobby_BGM, _currentInfo->Music_Info->index);
        SendMessage(MessageID::Event_LobbyChange_ChangeBGM);
    }
    DrawChosen(mine);
}
