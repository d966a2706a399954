/*
 * Runs the parts of a wallpaper that move or change with the period, and a flicker that works
 * apart from the periods. A part first gets its controller and atlas through Set; SetDay then
 * applies a period at once and ChangeDay animates into it, each through the part's own Impl
 * method. The picture parts share ShowName and FadeToName, which kill running tweens before they
 * touch the renderers, so an old fade cannot write over the new state.
 */
#include "lobby/LobbyBackgroundObjects.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyBackgrounds.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

namespace
{

size_t DayNumber(Type_LobbyDay day)
{
    return static_cast<size_t>(day);
}

engine::SpriteRenderer* RendererOfChild(engine::GameObject& object, size_t child)
{
    engine::GameObject* c = object.GetChild(child);
    return c != nullptr ? c->GetComponent<engine::SpriteRenderer>() : nullptr;
}

/// A tween of the alpha of `target` (a sprite renderer or a UI graphic) to `alpha`.
template <class T>
engine::tween::Tween AlphaTween(T& target, float alpha, float duration)
{
    // The lambdas run later, when the target may have gone, so they hold a Ref and test it each
    // time instead of keeping the plain reference.
    engine::Ref<T> ref = &target;
    auto tween = engine::tween::ToAlpha([ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                                        [ref](engine::Color c) {
                                            if (ref)
                                                ref->SetColor(c);
                                        },
                                        alpha, duration);
    // Ties the tween to the object so that KillTarget on the same object can stop it.
    tween.SetTarget(target);
    return tween;
}

/// Fades the renderer's alpha to `alpha` over `duration`, then runs `done`.
void FadeRenderer(engine::SpriteRenderer& renderer, float alpha, float duration, std::function<void()> done = {})
{
    auto tween = AlphaTween(renderer, alpha, duration);
    if (done)
        tween.OnComplete(std::move(done));
}

} // namespace

// ---- base ----

void LobbyBackgroundObjectBase::Set(LobbyBackground_Base* controller, std::string_view atlasName)
{
    _controller = controller;
    // An atlas already held wins, so a second Set with another name changes the controller but not
    // the pictures.
    if (!_spriteAtlas)
        _spriteAtlas = ResourceLoad::GetLobbyBackgroundSpriteAtlas(atlasName);
}

LobbyBackground_Base* LobbyBackgroundObjectBase::Controller() const
{
    return _controller.Get();
}

void LobbyBackgroundObjectBase::SetDay(Type_LobbyDay day)
{
    // The period is stored first here, while ChangeDay stores it after the Impl call, so during an
    // animated change a part can still read the old one in _currentDay.
    _currentDay = day;
    SetImpl(day);
}

void LobbyBackgroundObjectBase::ChangeDay(Type_LobbyDay day, float duration)
{
    _changeDuration = duration;
    _changeDay = day;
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

// ---- sprite and cat ----

void LobbyBackgroundObjectPicture::Awake()
{
    // Children are looked up once, so they must exist before Awake runs; a missing one leaves its
    // handle null.
    _renderer1 = RendererOfChild(GameObject(), 0);
    _renderer2 = RendererOfChild(GameObject(), 1);
}

engine::SpriteRenderer* LobbyBackgroundObjectPicture::Renderer1() const
{
    return _renderer1.Get();
}

engine::SpriteRenderer* LobbyBackgroundObjectPicture::Renderer2() const
{
    return _renderer2.Get();
}

void LobbyBackgroundObjectPicture::ShowName(const std::string& name)
{
    if (_renderer1)
        engine::tween::KillTarget(*_renderer1);
    if (_renderer2)
        engine::tween::KillTarget(*_renderer2);
    if (_renderer1)
    {
        // An empty name skips the atlas lookup and so logs no error; alpha 0 then hides the
        // renderer.
        const auto sprite = name.empty() ? nullptr : GetLobbyBackgroundImage(name);
        _renderer1->SetAlpha(name.empty() ? 0.0f : _alpha);
        _renderer1->SetSprite(sprite ? sprite->resourcePath : std::string());
    }
    if (_renderer2)
        _renderer2->GameObject().SetActive(false);
}

void LobbyBackgroundObjectPicture::FadeToName(const std::string& name, float duration)
{
    if (_renderer1)
        engine::tween::KillTarget(*_renderer1);
    if (_renderer2)
        engine::tween::KillTarget(*_renderer2);
    if (!_renderer1)
        return;
    engine::Ref<engine::SpriteRenderer> first = _renderer1;
    // With nothing to fade in, renderer 1 fades out and drops its sprite only at the end, so the
    // old picture stays visible while it goes.
    if (name.empty())
    {
        FadeRenderer(*_renderer1, 0.0f, duration, [first] {
            if (first)
                first->SetSprite({});
        });
        return;
    }
    engine::Ref<engine::SpriteRenderer> second = _renderer2;
    if (_renderer2)
    {
        _renderer2->GameObject().SetActive(true);
        // Copied before renderer 1 takes the new sprite below, since the old one is read from
        // there.
        _renderer2->SetSprite(_renderer1->Sprite());
    }
    const auto sprite = GetLobbyBackgroundImage(name);
    _renderer1->SetSprite(sprite ? sprite->resourcePath : std::string());
    _renderer1->SetAlpha(0.0f);
    // With CrossFade the old picture fades out as the new one fades in, over the same duration;
    // without it renderer 2 keeps its current alpha until the callback below switches it off.
    if (CrossFade && _renderer2)
    {
        _renderer2->SetAlpha(_alpha);
        FadeRenderer(*_renderer2, 0.0f, duration);
    }
    FadeRenderer(*_renderer1, _alpha, duration, [second] {
        if (second)
            second->GameObject().SetActive(false);
    });
}

// The list has entries 0 to 4; a number outside it gives an empty name, which ShowName and
// FadeToName treat as no picture.
std::string LobbyBackgroundObjectSprite::NameOf(Type_LobbyDay day) const
{
    const size_t number = DayNumber(day);
    return number < ImageNameList.size() ? ImageNameList[number] : std::string();
}

void LobbyBackgroundObjectSprite::SetImpl(Type_LobbyDay day)
{
    ShowName(NameOf(day));
}

void LobbyBackgroundObjectSprite::ChangeDayImpl(Type_LobbyDay day, float duration)
{
    FadeToName(NameOf(day), duration);
}

std::string LobbyBackgroundObjectCat::ImageNameOf(Type_LobbyDay day) const
{
    const std::vector<std::string>* list = day == Type_LobbyDay::Night       ? &NightImageNameList
                                           : day == Type_LobbyDay::Afternoon ? &AfternoonImageNameList
                                                                             : nullptr;
    // The empty test must come before the clamp below, where size() - 1 would wrap round to a huge
    // index.
    if (list == nullptr || list->empty() || _currentIndex < 0)
        return {};
    // The pose is drawn from the afternoon list; a shorter night list repeats its last pose
    // rather than reading past its end.
    const size_t index = std::min(static_cast<size_t>(_currentIndex), list->size() - 1);
    // With three afternoon and two night names, pose 2 gives afternoon entry 2 but night entry
    // min(2, 1) = 1.
    return (*list)[index];
}

void LobbyBackgroundObjectCat::SetImpl(Type_LobbyDay day)
{
    const int32_t count = static_cast<int32_t>(AfternoonImageNameList.size());
    // The pose is drawn only here and reused by ChangeDayImpl. An empty afternoon list gives pose
    // 0, which can still show the first night name.
    _currentIndex = count > 0 ? engine::Random::Presentation().Range(0, count) : 0;
    ShowName(ImageNameOf(day));
}

void LobbyBackgroundObjectCat::ChangeDayImpl(Type_LobbyDay day, float duration)
{
    FadeToName(ImageNameOf(day), duration);
}

// ---- cloud ----

void LobbyBackgroundObjectCloud::Awake()
{
    if (engine::GameObject* first = GameObject().GetChild(0))
    {
        _moveTransform1 = first;
        _originPos1 = first->Transform().LocalPosition();
    }
    if (engine::GameObject* second = GameObject().GetChild(1))
    {
        _moveTransform2 = second;
        _originPos2 = second->Transform().LocalPosition();
    }
}

void LobbyBackgroundObjectCloud::SetImpl(Type_LobbyDay /*day*/)
{
    const LobbyBackground_Base* wallpaper = Controller();
    // An index without an entry leaves the speed and positions as they are; before the first valid
    // one the speed is 0 and the clouds stand still.
    if (wallpaper == nullptr || Index < 0 || static_cast<size_t>(Index) >= wallpaper->CloudDurationList.size())
        return;
    _duration = wallpaper->CloudDurationList[static_cast<size_t>(Index)];
    if (_moveTransform1)
    {
        engine::tween::KillTarget(*_moveTransform1);
        _moveTransform1->Transform().SetLocalPosition(_originPos1);
    }
    if (_moveTransform2)
    {
        engine::tween::KillTarget(*_moveTransform2);
        _moveTransform2->Transform().SetLocalPosition(_originPos2);
    }
}

void LobbyBackgroundObjectCloud::Update()
{
    ManualUpdate(engine::Time::DeltaTime());
}

void LobbyBackgroundObjectCloud::ManualUpdate(float deltaTime)
{
    if (!_moveTransform1 || !_moveTransform2)
        return;
    for (engine::GameObject* cloud : {_moveTransform1.Get(), _moveTransform2.Get()})
    {
        engine::Vector3 p = cloud->Transform().LocalPosition();
        // _duration acts as a speed in units per second: at 0.3 the trip of 28 units from 14 to
        // -14 takes about 93 seconds.
        p.x -= _duration * deltaTime;
        if (p.x < CheckMinX)
            p.x = CheckMaxX;
        _move = p;
        cloud->Transform().SetLocalPosition(p);
    }
}

// ---- reflection ----

void LobbyBackgroundObjectReflection::Init()
{
    if (_init)
        return;
    // Set before the lookups, so a missing renderer or material is not tried again.
    _init = true;
    if (auto* renderer = GameObject().GetComponent<engine::SpriteRenderer>())
        if (const auto material = ResourceLoad::GetMaterial(MaterialName))
            renderer->SetMaterial(material->name);
}

void LobbyBackgroundObjectReflection::SetImpl(Type_LobbyDay /*day*/)
{
    Init();
}

void LobbyBackgroundObjectReflection::ChangeDayImpl(Type_LobbyDay /*day*/, float /*duration*/)
{
    Init();
}

// ---- sun and moon ----

void LobbyBackgroundObjectSunMoon::Awake()
{
    _anglePerSecond = 360.0f / 86400.0f;
}

void LobbyBackgroundObjectSunMoon::Turn(float angle)
{
    // Noon is -180. With the default windows the sun shows between -180 and 0 and the moon between
    // -360 and -180; at exactly -180 neither does.
    GameObject().Transform().SetLocalRotation(angle);
    if (Sun)
        Sun->SetActive(HideSun < angle && angle < ShowSun);
    if (Moon)
        Moon->SetActive(HideMoon < angle && angle < ShowMoon);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromHour(int32_t hour)
{
    Turn(static_cast<float>(hour) / 24.0f * -360.0f);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromMin(int32_t hour, int32_t /*minute*/)
{
    GameObject().Transform().SetLocalRotation(static_cast<float>(hour) / 24.0f * -360.0f);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromRealTime()
{
    if (_currentDay == Type_LobbyDay::Evening)
    {
        // 466 is a full turn plus 106, the same direction as -254. As a raw number it lies outside
        // both default windows, and Turn would hide both objects, so the rotation is set directly.
        // The moon stays as UpdateDay left it.
        GameObject().Transform().SetLocalRotation(EveningAngle);
        if (Sun)
            Sun->SetActive(true);
        return;
    }
    const auto local = engine::Time::LocalNow();
    // Time of day is the local time less the start of its own day; 06:00 gives 21600 / 86400 *
    // -360 = -90.
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const double seconds = std::chrono::duration<double>(sinceMidnight).count();
    Turn(static_cast<float>(seconds / 86400.0 * -360.0));
}

void LobbyBackgroundObjectSunMoon::UpdateDay(Type_LobbyDay day)
{
    if (const auto* wallpaper = dynamic_cast<const LobbyBackground_01*>(Controller()))
    {
        struct Step
        {
            bool sun;
            bool moon;
            int32_t hour;
        };
        std::optional<Step> step;
        switch (day)
        {
        case Type_LobbyDay::Dawn: step = Step{false, false, wallpaper->DawnTime}; break;
        case Type_LobbyDay::Morning: step = Step{true, false, wallpaper->MorningTime}; break;
        case Type_LobbyDay::Afternoon: step = Step{true, false, wallpaper->AfternoonTime}; break;
        case Type_LobbyDay::Evening: step = Step{true, true, wallpaper->EveningTime}; break;
        case Type_LobbyDay::Night: step = Step{false, true, wallpaper->NightTime}; break;
        default: break;
        }
        if (step)
        {
            if (Sun)
                Sun->SetActive(step->sun);
            if (Moon)
                Moon->SetActive(step->moon);
            // Turn sets both objects again from the hour's angle, so the windows have the last
            // word over the flags above.
            UpdateCycleFromHour(step->hour);
        }
    }
    _currentDay = day;
    // Outside the evening this replaces the hour's angle with the clock's at once; in the evening
    // the moon keeps its state from the hour step.
    UpdateCycleFromRealTime();
}

void LobbyBackgroundObjectSunMoon::SetImpl(Type_LobbyDay day)
{
    UpdateDay(day);
}

void LobbyBackgroundObjectSunMoon::ChangeDayImpl(Type_LobbyDay day, float /*duration*/)
{
    // Stops a tween on the transform from writing over the rotation set next.
    engine::tween::KillTarget(GameObject().Transform());
    UpdateDay(day);
}

void LobbyBackgroundObjectSunMoon::Update()
{
    const bool shown = (Sun && Sun->ActiveSelf()) || (Moon && Moon->ActiveSelf());
    if (!shown || _currentDay == Type_LobbyDay::Evening)
        return;
    _checkSecond += engine::Time::DeltaTime();
    if (_checkSecond > _intervalSecond)
    {
        UpdateCycleFromRealTime();
        _checkSecond = 0.0f;
    }
}

// ---- flicker ----

class RandomFadeInOut::RenderObject_Image final : public RandomFadeInOut::RenderObject
{
public:
    explicit RenderObject_Image(engine::ui::Image* image) : _image(image) {}
    void DoFade(float value, float duration, float delay, std::function<void()> done) override
    {
        // Returns without calling done, so the flicker ends once the image has gone.
        if (!_image)
            return;
        AlphaTween(*_image, value, duration).SetDelay(delay).OnComplete(std::move(done));
    }

private:
    engine::Ref<engine::ui::Image> _image;
};

class RandomFadeInOut::RenderObject_SpriteRender final : public RandomFadeInOut::RenderObject
{
public:
    explicit RenderObject_SpriteRender(engine::SpriteRenderer* sprite) : _sprite(sprite) {}
    void DoFade(float value, float duration, float delay, std::function<void()> done) override
    {
        if (!_sprite)
            return;
        AlphaTween(*_sprite, value, duration).SetDelay(delay).OnComplete(std::move(done));
    }

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
};

// A sprite renderer wins over an image. With neither, the base RenderObject stands in, so Next
// needs no null check; its DoFade does not call done, and the flicker stops after one draw.
void RandomFadeInOut::Awake()
{
    if (auto* sprite = GameObject().GetComponent<engine::SpriteRenderer>())
        _renderObject = std::make_unique<RenderObject_SpriteRender>(sprite);
    else if (auto* image = GameObject().GetComponent<engine::ui::Image>())
        _renderObject = std::make_unique<RenderObject_Image>(image);
    else
        _renderObject = std::make_unique<RenderObject>();
}

void RandomFadeInOut::Start()
{
    Next();
}

void RandomFadeInOut::Next()
{
    engine::Random& random = engine::Random::Presentation();
    _last.value = random.Range(Min, Max);
    _last.duration = random.Range(DurationMin, DurationMax);
    _last.delay = random.Range(DelayMin, DelayMax);
    engine::Ref<RandomFadeInOut> self = this;
    // Each fade starts the next when it completes, with newly drawn values; the Ref ends the chain
    // if the component has gone.
    _renderObject->DoFade(_last.value, _last.duration, _last.delay, [self] {
        if (self)
            self->Next();
    });
}
