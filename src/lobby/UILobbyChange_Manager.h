#pragma once
// The lobby customisation screen: the lobby heroine, her skin, the wallpaper and the music,
// and where the heroine stands.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

class LobbyTouchGesture;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The size preset buttons' values.
class UILobbyChange_Button_Size_Types
{
public:
#define GC_LIST_Type_Size(X) X(Small, 0) X(Mediume, 1) X(Large, 2) X(Free, 3)
    GC_NESTED_ENUM(Type_Size, GC_LIST_Type_Size);
#undef GC_LIST_Type_Size
};
using Type_LobbyChangeSize = UILobbyChange_Button_Size_Types::Type_Size;

/// The screen root of "UILobby_Change_01". It edits the lobby heroine's root, handed over by
/// the lobby heroine once the screen has shown: drags move it one to one with the finger,
/// the gesture component scales and turns it, the presets put it back. Every choice and
/// every release is stored at once; closing sends the profile heroine.
class UILobbyChange_Manager : public UIBase
{
public:
    static constexpr float Duration = 0.2f;
    static constexpr float Small = 0.7f;
    static constexpr float Mediume = 1.0f;
    static constexpr float Large = 1.3f;
    static constexpr float Min = 0.01f;
    static constexpr float Max = 2.0f;
    static constexpr float ZoomInOutShowDelay = 0.3f;
    static constexpr float ZoomInOutHideDelay = 2.5f;
    static constexpr float ZoomInOutHideDuration = 0.2f;
    static constexpr const char* ZoomInOutAnimationName = "zoom";
    static constexpr int32_t DragLenght = 40;

    engine::Ref<engine::ui::Text> ValkyrieName;
    engine::Ref<engine::ui::Text> ValkyrieCVName;
    engine::Ref<engine::ui::Image> ValkyrieGrade;
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<engine::ui::Image> ZoomInOutAnimation;
    engine::Ref<LobbyTouchGesture> Gesture;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    /// The pointer went down over the heroine: a drag starts.
    void OnPress();

    engine::GameObject* Character() const { return _character.Get(); }
    bool MoveMode() const { return _moveMode; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroyImpl() override;

private:
    void DrawPanel();
    void ChangeSize(Type_LobbyChangeSize type);
    void ShowZoomHint();
    void HideZoomHint();
    void KillHintTweens();
    void StorePlacement();
    engine::Vector3 PointerWorld() const;

    engine::Ref<engine::GameObject> _character;
    bool _moveMode = false;
    bool _pointerWasHeld = false;
    engine::Vector3 _prePos{};
    engine::Vector3 _movePos{};
    engine::Vector3 _charPos{};
    engine::tween::Tween _zoomInOutAnimationShowTween;
    engine::tween::Tween _zoomInOutAnimationHideTween;
};
