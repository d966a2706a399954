#pragma once
// A part of a wallpaper. The wallpaper hands each active part its atlas when it is set up
// and tells it every period it applies (SetImpl) or animates into (ChangeDayImpl).

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "lobby/Type_LobbyDay.h"

class LobbyBackground_Base;
struct Sprite;
struct SpriteAtlas;

/// A part of a wallpaper. The wallpaper hands each active part its atlas when it is set up
/// and tells it every period it applies (SetImpl) or animates into (ChangeDayImpl).
class LobbyBackgroundObjectBase : public engine::Component
{
public:
    /// Keeps the wallpaper and, unless an atlas is held already, loads `atlasName`.
    void Set(LobbyBackground_Base* controller, std::string_view atlasName);
    void SetDay(Type_LobbyDay day);
    void ChangeDay(Type_LobbyDay day, float duration);
    /// Replays the last animated change; for template animations.
    void Change();
    void EndChanged() { Change(); }

    virtual void SetImpl(Type_LobbyDay /*day*/) {}
    virtual void ChangeDayImpl(Type_LobbyDay /*day*/, float /*duration*/) {}
    virtual void ManualUpdate(float /*deltaTime*/) {}

    /// The atlas's sprite of that name; null without an atlas, and null with one error line
    /// when the atlas lacks it.
    std::shared_ptr<const Sprite> GetLobbyBackgroundImage(const std::string& name) const;

    Type_LobbyDay _currentDay = Type_LobbyDay::None;
    Type_LobbyDay _changeDay = Type_LobbyDay::None;
    float _changeDuration = 0.0f;

protected:
    LobbyBackground_Base* Controller() const;

    engine::Ref<LobbyBackground_Base> _controller;
    std::shared_ptr<const SpriteAtlas> _spriteAtlas;
};
