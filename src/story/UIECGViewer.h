#pragma once
// The picture viewer of the photo book: one unlocked event picture at a time, full screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Table_Album;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
} // namespace ui
} // namespace engine

/// One picture of the photo book: its album row and whether it is still locked. The photo
/// book calls it `UIPhotoBook::ECGInfo`; it is declared here because the viewer, below the
/// photo book, browses a list of them.
struct UIPhotoBook_ECGInfo
{
    std::shared_ptr<const Table_Album> TableAlbum;
    bool IsLock = false;
};

/// The screen "UIECGViewer". The photo book pushes it and then sends Event_ECGViewer_Enter
/// with an ECGInfo (travels as std::shared_ptr<UIECGViewer::ECGInfo>). Previous and next
/// wrap around the list; two fingers zoom the picture between its fitted scale and 1.4; a
/// finger held for 0.1 s drags it, its centre kept within the screen's half size in world
/// units; a tap hides or shows the side controls unless a zoom or a drag is on. The viewer
/// turns the engine's multi-touch input on while it lives.
class UIECGViewer : public MessageListener
{
public:
    struct ECGInfo
    {
        std::vector<UIPhotoBook_ECGInfo> ListECG; // unlocked pictures, album order
        int32_t Index = 0;
    };

    static constexpr float MaxScale = 1.4f;
    static constexpr float ZoomPerSquaredPixel = 0.00001f;
    static constexpr float ScaleEase = 5.0f;
    static constexpr float DragHold = 0.1f;
    static constexpr float ClampX = 6.3999996f;
    static constexpr float ClampY = 3.6f;

    engine::Ref<engine::ui::Image> Image_ECG;
    engine::Ref<engine::GameObject> SideUI;
    engine::Ref<engine::ui::Button> Button_Next;
    engine::Ref<engine::ui::Button> Button_Pre;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickNext();
    void OnClickPre();
    /// The tap on the picture (bound by the template).
    void OnClickECG();

    const ECGInfo& Info() const { return _info; }
    float CurScale() const { return _curScale; }
    engine::Vector2 OriScale() const { return _oriScale; }
    bool IsZoomInMode() const { return _isZoomInMode; }
    bool IsMoveMode() const { return _isMoveMode; }
    /// The picture's centre in world units (screen pixels over the main camera's pixels per
    /// unit, from the screen's centre).
    engine::Vector2 PictureWorldPosition() const;

protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void InitECG();
    void UpdateMode(float dt);
    void UpdateMotion(float dt);

    ECGInfo _info;
    engine::Vector2 _oriScale{1, 1};
    float _curScale = 1.0f;
    float _multyDis = 0.0f;
    bool _isZoomInMode = false;
    bool _isMoveMode = false;
    float _touchTime = 0.0f;
    engine::Vector3 _prePos{1, 1, 1};
};
