/*
 * Keeps the state the wallpaper parts share, namely owner, atlas and periods, and passes each
 * period on to the virtual hooks that subclasses override.
 */
#include "lobby/LobbyBackgroundObjectBase.h"

#include "engine/Log.h"
#include "lobby/LobbyBackground_Base.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

void LobbyBackgroundObjectBase::Set(LobbyBackground_Base* controller, std::string_view atlasName)
{
    _controller = controller;
    // A later call replaces the controller but keeps the first atlas, even under another name; a
    // load that gave null is tried again.
    if (!_spriteAtlas)
        _spriteAtlas = ResourceLoad::GetLobbyBackgroundSpriteAtlas(atlasName);
}

LobbyBackground_Base* LobbyBackgroundObjectBase::Controller() const
{
    return _controller.Get();
}

void LobbyBackgroundObjectBase::SetDay(Type_LobbyDay day)
{
    _currentDay = day;
    SetImpl(day);
}

void LobbyBackgroundObjectBase::ChangeDay(Type_LobbyDay day, float duration)
{
    _changeDuration = duration;
    _changeDay = day;
    // Runs before _currentDay is updated, so an override can still read the old period there; in
    // SetDay it already holds the new one.
    ChangeDayImpl(day, duration);
    _currentDay = _changeDay;
}

void LobbyBackgroundObjectBase::Change()
{
    ChangeDayImpl(_changeDay, _changeDuration);
    _currentDay = _changeDay;
}

std::shared_ptr<const Sprite> LobbyBackgroundObjectBase::GetLobbyBackgroundImage(const std::string& name) const
{
    if (!_spriteAtlas)
        return nullptr;
    auto sprite = _spriteAtlas->GetSprite(name);
    if (!sprite)
        engine::Log::Error("GetLobbyBackgroundImage:" + name + "/" + std::to_string(_spriteAtlas->sprites.size()));
    return sprite;
}
