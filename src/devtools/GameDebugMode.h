#pragma once
// The developer overlay drawn over the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "core/MessageListener.h"
#include "devtools/DebugGui.h"
#include "engine/Ref.h"

class Data_Option;
class Data_User;

namespace engine
{
class GameObject;
class RenderBackend;
}

// clang-format off
#define GC_LIST_GameDebugMode_MenuType(X) X(Hide, 0) X(Show_Main, 1) X(Show_LogView, 2)
// clang-format on

/// An immediate-mode overlay over every screen: the build label, the clock, the frame time,
/// a view of the game log and buttons that post developer shortcuts (win a battle, clear or
/// lose a maze stage, switch the language, show unit statistics, switch the UI off). It
/// starts hidden; Show opens its main menu, and its own buttons move between the main menu,
/// the log view and hidden.
///
/// It draws on a canvas of its own under its object, sorted above every other, whose surface
/// takes the pointer only where the overlay has a control, so the screen below keeps the rest.
/// The pointer is read directly, so the buttons answer while the game's input is locked.
class GameDebugMode : public MessageListener
{
public:
    GC_NESTED_ENUM(MenuType, GC_LIST_GameDebugMode_MenuType);

    /// Declared as the overlay's setting and read nowhere.
    static constexpr int ShowTouchCount = 3;
    static constexpr int OverlaySortingOrder = 32000;
    static constexpr const char* VersionText = "[DEBUG MODE] Ver_1.23.0 kqm";

    /// Opens the main menu.
    void Show() { _menuType = MenuType::Show_Main; }
    MenuType Menu() const { return _menuType; }
    bool UIOnOffButtonShown() const { return _uiOnOffButton; }
    bool UIShown() const { return _uiShow; }
    float SmoothedDeltaTime() const { return deltaTime; }

    /// Runs the controls of the current menu: the input pass from Update, the draw pass
    /// from the overlay's canvas.
    void OnGUI(devtools::DebugGui& gui);
    /// The draw pass, from the overlay's canvas.
    void DrawOverlay(engine::RenderBackend& backend);
    /// Whether a pointer at a screen point (backend coordinates) lands on an overlay control.
    bool TakesPointer(engine::Vector2 screenPoint) const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    struct Styles
    {
        devtools::GuiStyle version;
        devtools::GuiStyle clock;
        devtools::GuiStyle frameRate;
        devtools::GuiStyle log;
    };

    void MainMenu(devtools::DebugGui& gui);
    void LogView(devtools::DebugGui& gui);
    /// Font `size` for the current screen: size × screen width ÷ 1280.
    int FontSize(const devtools::DebugGui& gui, int size) const;
    void SetLanguage(int32_t language);
    /// Switches the remembered canvases on again (those still there) and forgets them, or
    /// else switches every other active root canvas off and remembers it; then flips _uiShow.
    void ToggleUI();
    void SwitchOnRemembered();
    void ReadPointer();

    MenuType _menuType = MenuType::Hide;
    Styles _styles;
    float deltaTime = 0.0f;
    float _scrollX = 0.0f;
    float _scrollY = 0.0f;
    int _logLine = 0;
    std::string _logText;
    bool _uiOnOffButton = false;
    bool _uiShow = true;
    std::vector<engine::Ref<engine::GameObject>> _currentUICamera;
    std::shared_ptr<Data_Option> _dataOption;
    std::shared_ptr<Data_User> _userData;

    devtools::DebugGui _gui;
    engine::Ref<engine::GameObject> _canvas;
    bool _pointerHeld = false;
    engine::Vector2 _pressPoint;
    engine::Vector2 _lastPoint;
    bool _dragged = false;
};
