#pragma once
// The animated parts of a lobby wallpaper, and the random flicker used in its templates.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "lobby/Type_LobbyDay.h"

class LobbyBackground_Base;
struct Sprite;
struct SpriteAtlas;

namespace engine
{
class GameObject;
class SpriteRenderer;
namespace ui
{
class Image;
}
} // namespace engine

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

/// The sprite and cat parts: two renderers (children 0 and 1); a change cross-fades from the
/// old sprite, kept on renderer 2, to the new one on renderer 1.
class LobbyBackgroundObjectPicture : public LobbyBackgroundObjectBase
{
public:
    bool CrossFade = false;

    engine::SpriteRenderer* Renderer1() const;
    engine::SpriteRenderer* Renderer2() const;

protected:
    void Awake() override;
    /// Shows `name` at once (an empty name shows nothing).
    void ShowName(const std::string& name);
    /// Fades from what renderer 1 shows to `name` over `duration`.
    void FadeToName(const std::string& name, float duration);

    engine::Ref<engine::SpriteRenderer> _renderer1;
    engine::Ref<engine::SpriteRenderer> _renderer2;
    float _alpha = 1.0f;
};

/// A sprite per period, indexed by the period's number.
class LobbyBackgroundObjectSprite final : public LobbyBackgroundObjectPicture
{
public:
    std::array<std::string, 5> ImageNameList;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;

private:
    std::string NameOf(Type_LobbyDay day) const;
};

/// A cat in a random pose: a new pose at every application of a period, the same pose
/// through an animated change; seen in the afternoon and at night only.
class LobbyBackgroundObjectCat final : public LobbyBackgroundObjectPicture
{
public:
    std::vector<std::string> AfternoonImageNameList;
    std::vector<std::string> NightImageNameList;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;
    int32_t CurrentIndex() const { return _currentIndex; }
    /// The sprite name of the current pose for `day`; empty outside the afternoon and night.
    std::string ImageNameOf(Type_LobbyDay day) const;

private:
    int32_t _currentIndex = 0;
};

/// Two clouds (children 0 and 1) drifting left at the wallpaper's speed for `Index`, jumping
/// back to the right edge when they pass the left one.
class LobbyBackgroundObjectCloud final : public LobbyBackgroundObjectBase
{
public:
    static constexpr float CheckMinX = -14.0f;
    static constexpr float CheckMaxX = 14.0f;
    int32_t Index = 0;

    void SetImpl(Type_LobbyDay day) override;
    void ManualUpdate(float deltaTime) override;
    float Duration() const { return _duration; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _duration = 0.0f;
    engine::Vector3 _originPos1{};
    engine::Vector3 _originPos2{};
    engine::Ref<engine::GameObject> _moveTransform1;
    engine::Ref<engine::GameObject> _moveTransform2;
    engine::Vector3 _move{};
};

/// The river reflection: gives its renderer the river material once.
class LobbyBackgroundObjectReflection final : public LobbyBackgroundObjectBase
{
public:
    static constexpr const char* MaterialName = "LobbyBackRiver";

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;

private:
    void Init();
    bool _init = false;
};

/// The sun and moon on a wheel turning once a day with the local clock; each is shown while
/// the wheel's angle lies between its hide and show angles. Fixed at 466 degrees in the
/// evening.
class LobbyBackgroundObjectSunMoon final : public LobbyBackgroundObjectBase
{
public:
    static constexpr float EveningAngle = 466.0f;

    engine::Ref<engine::GameObject> Sun;
    engine::Ref<engine::GameObject> Moon;
    float ShowSun = 0.0f;
    float HideSun = -180.0f;
    float ShowMoon = -180.0f;
    float HideMoon = -360.0f;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;
    void UpdateDay(Type_LobbyDay day);
    void UpdateCycleFromHour(int32_t hour);
    void UpdateCycleFromRealTime();
    void UpdateCycleFromMin(int32_t hour, int32_t minute);

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float angle);

    float _checkSecond = 0.0f;
    float _intervalSecond = 30.0f;
    float _anglePerSecond = 0.0f;
};

/// Makes its object flicker: fades the alpha of its sprite renderer (or else its UI image)
/// to a random target over a random duration after a random delay, again and again.
class RandomFadeInOut final : public engine::Component
{
public:
    float Min = 0.0f;
    float Max = 1.0f;
    float DurationMin = 1.0f;
    float DurationMax = 1.0f;
    float DelayMin = 0.0f;
    float DelayMax = 0.0f;

    /// What fades: one implementation per kind of picture.
    class RenderObject
    {
    public:
        virtual ~RenderObject() = default;
        virtual void DoFade(float /*value*/, float /*duration*/, float /*delay*/, std::function<void()> /*done*/) {}
    };
    class RenderObject_Image;
    class RenderObject_SpriteRender;

    /// The last fade drawn: target alpha, duration, delay.
    struct Draw
    {
        float value = 0.0f;
        float duration = 0.0f;
        float delay = 0.0f;
    };
    const Draw& LastDraw() const { return _last; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Next();

    std::unique_ptr<RenderObject> _renderObject;
    Draw _last;
};
