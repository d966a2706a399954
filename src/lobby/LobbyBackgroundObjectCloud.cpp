/*
 * Moves two child objects left each frame and wraps them around. Awake records their starting
 * positions, SetImpl returns them there and picks the speed from the wallpaper's list, and Update
 * drives the movement.
 */
#include "lobby/LobbyBackgroundObjectCloud.h"

#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "lobby/LobbyBackground_Base.h"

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
    // Without a wallpaper or a valid Index the old speed and positions stay; the initial speed of
    // 0 leaves the clouds still.
    if (wallpaper == nullptr || Index < 0 || static_cast<size_t>(Index) >= wallpaper->CloudDurationList.size())
        return;
    _duration = wallpaper->CloudDurationList[static_cast<size_t>(Index)];
    if (_moveTransform1)
    {
        // Tweens are stopped before the reset so that none can move the cloud away again.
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
        // _duration acts as a speed in units per second: 0.5 over 0.02 seconds moves the cloud by
        // 0.01. From -13.995 that gives -14.005, which wraps to 14.
        p.x -= _duration * deltaTime;
        if (p.x < CheckMinX)
            p.x = CheckMaxX;
        _move = p;
        cloud->Transform().SetLocalPosition(p);
    }
}
