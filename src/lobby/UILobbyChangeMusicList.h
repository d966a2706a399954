#pragma once
// The music tab of the lobby customisation screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Background_music_info;

namespace engine::ui
{
class Text;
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

/// Turns its object round and round while it plays; rewinding puts it back upright.
class UILobbyChangeMusic_Spin : public engine::Component
{
public:
    /// Seconds for one turn.
    float Period = 2.0f;

    void Play();
    void Rewind();
    bool IsPlaying() const { return _playing; }

protected:
    void OnDestroy() override;

private:
    engine::tween::Tween _tween;
    bool _playing = false;
};

/// One track: its name and the chosen or the free look. Choosing it switches the lobby music.
class UILobbyChangeMusic_ListItem : public UIListItemBase
{
public:
    using Info = UILobbyChangeMusicListInfo;

    engine::Ref<engine::ui::Text> Bgm_Name;
    engine::Ref<engine::GameObject> SelectionMark;
    engine::Ref<engine::GameObject> BgmOn;
    engine::Ref<engine::GameObject> BgmOff;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> NoticeMark;
    engine::Ref<UILobbyChangeMusic_Spin> DOcdobj;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateInfo() override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void DrawChosen(bool chosen);

    std::shared_ptr<Info> _currentInfo;
};
