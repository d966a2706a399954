#pragma once
// One track of the music tab: its name and the chosen or the free look, with the spinning disc.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "lobby/UILobbyChangeMusicList.h"
#include "ui/UIListItemBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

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
