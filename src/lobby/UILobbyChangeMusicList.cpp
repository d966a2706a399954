/*
 * Builds the music tab's entries from the track table, marks the stored track and hands them to
 * the vertical list. The saved Lobby_BGM number decides the mark, so it is settled before the
 * entries are made.
 */
#include "lobby/UILobbyChangeMusicList.h"

#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Manager.h"

// ---- music list ----

void UILobbyChangeMusicList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    int32_t chosen = SaveManager::GetInt(SaveManager::Key::Lobby_BGM, 0);
    // 0 stands for no choice yet. Writing 3 back lets the list items, which read the same key,
    // highlight that track too.
    if (chosen == 0)
    {
        chosen = FirstTrack;
        SaveManager::SetInt(SaveManager::Key::Lobby_BGM, chosen);
    }
    _musicItems.clear();
    // Null rows are dropped here, which is why ShownIndexes can dereference Music_Info unchecked.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_music_info>())
        if (row)
            _musicItems.push_back(std::make_shared<UILobbyChangeMusicListInfo>(
                UILobbyChangeMusicListInfo{row, true, row->index == chosen}));
    DataList data(_musicItems.begin(), _musicItems.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, 0.0f, SlotSpace_Y, ListLine, std::move(data));
    MoveToItem(0);
}

std::vector<int32_t> UILobbyChangeMusicList::ShownIndexes() const
{
    std::vector<int32_t> indexes;
    for (const auto& entry : _musicItems)
        indexes.push_back(entry->Music_Info->index);
    return indexes;
}
