/*
 * Shows one picture of a list and lets touches zoom or drag it. A message or a browse call sets
 * the index and goes through InitECG, which applies the picture and resets the gesture state. On
 * each frame UpdateMode first picks idle, zoom or drag from the input, then UpdateMotion applies
 * that mode to the image's transform. Zoom and drag exclude each other. Positions are worked out
 * in world units but stored on the transform in pixels.
 */
#include "story/UIECGViewer.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Album.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UISprite.h"

namespace
{

constexpr float DefaultPixelsPerUnit = 100.0f;

// The result is above zero even without a usable camera, because callers divide by it.
float PixelsPerUnit()
{
    const engine::Camera* camera = engine::Camera::Main();
    const float ppu = camera != nullptr ? camera->PixelsPerUnit() : 0.0f;
    return ppu > 0.0f ? ppu : DefaultPixelsPerUnit;
}

/// The primary pointer in world units, through the main camera (screen pixels from the
/// screen's centre without one).
engine::Vector3 PointerWorld()
{
    const engine::Vector2 p = engine::Input::PointerPosition();
    if (const engine::Camera* camera = engine::Camera::Main();
        camera != nullptr && camera->PixelsPerUnit() > 0.0f)
        return camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    // On a 1280 by 720 screen, a pointer at (740, 360) gives (1, 0).
    const float width = static_cast<float>(engine::Application::ScreenWidth());
    const float height = static_cast<float>(engine::Application::ScreenHeight());
    return {(p.x - width / 2) / DefaultPixelsPerUnit, (p.y - height / 2) / DefaultPixelsPerUnit, 0.0f};
}

// Needs two touches. With squared distances the same spread counts for more when the fingers are
// far apart: 300 to 310 pixels adds 6100, 600 to 610 adds 12100.
float SquaredTouchDistance()
{
    const engine::Vector2 a = engine::Input::GetTouch(0).position;
    const engine::Vector2 b = engine::Input::GetTouch(1).position;
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void UIECGViewer::AwakeImpl()
{
    engine::Input::SetMultiTouchEnabled(true);
}

void UIECGViewer::OnDestroyImpl()
{
    engine::Input::SetMultiTouchEnabled(false);
}

void UIECGViewer::AddMessageListener()
{
    AddListener(MessageID::Event_ECGViewer_Enter);
}

void UIECGViewer::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    if (msgID != MessageID::Event_ECGViewer_Enter)
        return;
    const auto info = data.As<ECGInfo>();
    if (!info)
        return;
    // The viewer keeps its own copy, so browsing doesn't move the sender's index.
    _info = *info;
    InitECG();
}

void UIECGViewer::OnClickNext()
{
    if (_info.ListECG.empty())
        return;
    ++_info.Index;
    if (_info.Index >= static_cast<int32_t>(_info.ListECG.size()))
        _info.Index = 0;
    InitECG();
}

void UIECGViewer::OnClickPre()
{
    if (_info.ListECG.empty())
        return;
    // With three pictures, index 0 drops to -1 and wraps to 2.
    --_info.Index;
    if (_info.Index < 0)
        _info.Index = static_cast<int32_t>(_info.ListECG.size()) - 1;
    InitECG();
}

void UIECGViewer::OnClickECG()
{
    if (_isZoomInMode || _isMoveMode)
        return;
    if (engine::GameObject* side = SideUI.Get())
        side->SetActive(!side->ActiveSelf());
}

engine::Vector2 UIECGViewer::PictureWorldPosition() const
{
    const engine::ui::Image* image = Image_ECG.Get();
    if (image == nullptr)
        return {};
    const engine::Vector3 local = image->Transform().LocalPosition();
    const float ppu = PixelsPerUnit();
    return {local.x / ppu, local.y / ppu};
}

void UIECGViewer::InitECG()
{
    engine::ui::Image* image = Image_ECG.Get();
    if (image == nullptr)
        return;
    // An index from outside is kept within the list.
    if (_info.Index < 0 || _info.Index >= static_cast<int32_t>(_info.ListECG.size()))
        _info.Index = 0;
    // An empty list also has index 0 here, so it must be ruled out before the element is read.
    if (!_info.ListECG.empty() && _info.ListECG[static_cast<size_t>(_info.Index)].TableAlbum)
        ui_sprite::Apply(*image,
                         ResourceLoad::GetStoryBackgroundImage(
                             _info.ListECG[static_cast<size_t>(_info.Index)].TableAlbum->resource_name));
    // Not the origin: the picture starts one unit off it, as it always has.
    image->Transform().SetLocalPosition({1, 1, 1});
    // The fit must run before the scale is read below, since that scale becomes the lower limit of
    // the zoom.
    if (auto* fit = image->GetComponent<UIResolutionBackground>())
        fit->UpdateScale();
    _multyDis = 0.0f;
    const engine::Vector3 scale = image->Transform().LocalScale();
    _oriScale = {scale.x, scale.y};
    _curScale = scale.x;
    _touchTime = 0.0f;
    _prePos = {1, 1, 1};
    _isZoomInMode = false;
    _isMoveMode = false;
}

void UIECGViewer::Update()
{
    const float dt = engine::Time::DeltaTime();
    // The mode is settled first, so a gesture that starts in this frame has a fresh reference
    // point and its first motion step doesn't jump.
    UpdateMode(dt);
    UpdateMotion(dt);
}

void UIECGViewer::UpdateMode(float dt)
{
    const bool held = engine::Input::PointerHeld();
    const auto moving = [](int i)
    {
        return engine::Input::GetTouch(i).phase == engine::TouchPhase::Moved;
    };
    if (_isZoomInMode)
    {
        // Lifting one finger doesn't end the zoom while the pointer is still held, so the
        // remaining finger can't slip into a drag.
        if (!held)
        {
            _isZoomInMode = false;
            _isMoveMode = false;
            _touchTime = 0.0f;
        }
    }
    else if (engine::Input::TouchCount() >= 2 && (moving(0) || moving(1)))
    {
        _isZoomInMode = true;
        _multyDis = SquaredTouchDistance();
        _isMoveMode = false;
        _touchTime = 0.0f;
    }
    else if (held && !_isMoveMode)
    {
        // The time is tested before it is added to: with frames of 0.05 s, two frames fill the 0.1
        // s and the third starts the drag.
        if (_touchTime >= DragHold)
        {
            _isMoveMode = true;
            _prePos = PointerWorld();
            _touchTime = 0.0f;
        }
        else
            _touchTime += dt;
    }
    else if (!held && (_isZoomInMode || _isMoveMode))
    {
        _isZoomInMode = false;
        _isMoveMode = false;
        _touchTime = 0.0f;
    }
}

void UIECGViewer::UpdateMotion(float dt)
{
    engine::ui::Image* image = Image_ECG.Get();
    if (image == nullptr)
        return;
    engine::Transform& t = image->Transform();
    if (engine::Input::TouchCount() >= 2 && _isZoomInMode)
    {
        const float d = SquaredTouchDistance();
        // Only the change since the last frame is added, so the steps sum up: 300 to 340 pixels
        // gives (115600 - 90000) * 0.00001 = 0.256 on top of the starting aim, unless a limit cuts
        // it.
        _curScale = std::clamp(_curScale + (d - _multyDis) * ZoomPerSquaredPixel, _oriScale.x, MaxScale);
        const float x = t.LocalScale().x;
        // The shown scale closes part of the gap to the aim, a tenth in a frame of 0.02 s. The
        // clamp to 1 keeps a long frame from overshooting.
        const float eased = x + (_curScale - x) * std::clamp(dt * ScaleEase, 0.0f, 1.0f);
        t.SetLocalScale({eased, eased, t.LocalScale().z});
        _multyDis = d;
    }
    else if (_isMoveMode)
    {
        const engine::Vector3 now = PointerWorld();
        const engine::Vector2 at = PictureWorldPosition();
        // The picture moves by the pointer's own step: 0.6 units to the right adds 0.6 to x, up to
        // the limit.
        const float x = std::clamp(at.x - (_prePos.x - now.x), -ClampX, ClampX);
        const float y = std::clamp(at.y - (_prePos.y - now.y), -ClampY, ClampY);
        const float ppu = PixelsPerUnit();
        t.SetLocalPosition({x * ppu, y * ppu, t.LocalPosition().z});
        // Updated even when the picture is stopped at a limit, so a reversed drag moves it at
        // once.
        _prePos = now;
    }
}
