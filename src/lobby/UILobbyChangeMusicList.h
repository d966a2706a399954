#pragma once
// The music tab of the lobby customisation screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIListVertical.h"

class Table_Background_music_info;

namespace engine::ui
{
} // namespace engine::ui

/// An entry of the music list: the track's row, owned (every track is), and whether it is the
/// lobby's music.
struct UILobbyChangeMusicListInfo
{
    std::shared_ptr<const Table_Background_music_info> Music_Info;
    bool isHas = true;
    bool Selection = false;
};

/// Every track of the table in table order, one a row.
class UILobbyChangeMusicList : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 235.0f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_Y = 112.0f;
    static constexpr int ListLine = 1;
    /// The track a player who never chose one hears.
    static constexpr int32_t FirstTrack = 3;

    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// The track numbers in list order.
    std::vector<int32_t> ShownIndexes() const;

private:
    std::vector<std::shared_ptr<UILobbyChangeMusicListInfo>> _musicItems;
};
