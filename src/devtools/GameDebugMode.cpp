/*
 * Draws the developer overlay and runs its buttons by calling the same menu code twice a frame
 * while it is open: Update reads the pointer and runs OnGUI as an input pass, and the surface on
 * the overlay's own canvas runs it again to draw. _menuType picks the menu, and a button that
 * changes it takes effect from the next pass. Bus messages feed the rest of the state: a scene
 * load decides whether the UI switch is offered, and the options record must arrive before the
 * language buttons do anything. _currentUICamera remembers the canvases the UI switch turned off.
 */
#include "devtools/GameDebugMode.h"

#include <chrono>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/SceneName.h"
#include "game/Data_Option.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "model/Data_User.h"
#include "devtools/DebugGui.h"

using devtools::DebugGui;
using devtools::GuiAlign;
using engine::Rect;
using engine::Vector2;

namespace
{

/// The overlay's drawing surface: a full-screen graphic on the overlay's own canvas. It
/// draws the overlay's draw pass and stops raycasts only on the overlay's controls.
class GameDebugModeSurface final : public engine::ui::Graphic
{
public:
    // Read through Get() on every use: once the overlay is gone, the surface draws nothing and
    // lets the pointer through.
    engine::Ref<GameDebugMode> Overlay;

    void Draw(engine::RenderBackend& backend, const engine::ui::Placement&, float) override
    {
        if (GameDebugMode* overlay = Overlay.Get())
            overlay->DrawOverlay(backend);
    }
    bool HitTest(Vector2 point, const Rect&) const override
    {
        const GameDebugMode* overlay = Overlay.Get();
        return overlay != nullptr && overlay->TakesPointer(point);
    }
};

/// A rectangle given in fractions of the screen.
Rect ScreenRect(Vector2 screen, float x, float y, float w, float h)
{
    return {x * screen.x, y * screen.y, w * screen.x, h * screen.y};
}

/// The same, moved so that (0, 0) centres it on the screen.
Rect CenterRect(Vector2 screen, float x, float y, float w, float h)
{
    // On a 1280x720 screen (0, 0.42, 0.3, 0.1) starts as x 0, y 302.4, 384 by 72; adding 640 - 192
    // and 360 - 36 puts it at x 448, y 626.4.
    Rect r = ScreenRect(screen, x, y, w, h);
    r.x += screen.x * 0.5f - r.width * 0.5f;
    r.y += screen.y * 0.5f - r.height * 0.5f;
    return r;
}

/// Local time as "yyyy/MM/dd hh:mm:ss", the hour on the twelve-hour clock.
std::string ClockText()
{
    using namespace std::chrono;
    const auto now = floor<seconds>(engine::Time::LocalNow());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    // Hours 0 and 12 both leave 0 here and are shown as 12; hour 13 becomes 01. The text carries
    // no morning or afternoon mark.
    int hour = static_cast<int>(time.hours().count()) % 12;
    if (hour == 0)
        hour = 12;
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), hour,
                       static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
}

// Accepts the scene as the enum or as its name in text. Any other payload gives nullopt, which
// OnMessage treats like a scene without the UI switch.
std::optional<SceneName> SceneOf(const engine::Payload& data)
{
    if (const SceneName* scene = data.As<SceneName>())
        return *scene;
    if (const std::string* name = data.As<std::string>())
        return EnumFromString<SceneName>(*name);
    return std::nullopt;
}

} // namespace

void GameDebugMode::AwakeImpl()
{
    MessageListener::AwakeImpl();
    const engine::Color red(1, 0, 0), white = engine::Color::White(), magenta(1, 0, 1);
    // The sizes here are only starting values: MainMenu rescales all four styles to the screen
    // width on each pass.
    _styles.version = {18, true, red, GuiAlign::UpperCenter};
    _styles.clock = {18, true, white, GuiAlign::UpperLeft};
    _styles.frameRate = {18, true, magenta, GuiAlign::UpperRight};
    _styles.log = {18, false, white, GuiAlign::UpperLeft};

    engine::GameObject* canvas = engine::GameObject::Create("GameDebugMode_Canvas", &GameObject());
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(OverlaySortingOrder);
    auto* surface = canvas->AddComponent<GameDebugModeSurface>();
    surface->RectTransform().StretchToParent();
    surface->Overlay = this;
    _canvas = canvas;
}

void GameDebugMode::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    // The Ref gives null when the canvas has already been destroyed, and then there is nothing
    // left to do.
    if (engine::GameObject* canvas = _canvas.Get())
        engine::GameObject::Destroy(canvas);
}

void GameDebugMode::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Scene_Load);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
    AddListener(MessageID::Event_Option_Data);
}

void GameDebugMode::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Scene_Load: {
        // What "UI off" switched off goes back on before the scene changes: the persistent
        // canvases would otherwise stay off in a scene without the switch.
        if (!_currentUICamera.empty())
        {
            SwitchOnRemembered();
            _uiShow = true;
        }
        // An empty optional compares unequal to both battle scenes, so an unreadable payload hides
        // the switch.
        const std::optional<SceneName> scene = SceneOf(data);
        if (scene == SceneName::BattleStageScene || scene == SceneName::BattlePvPScene)
        {
            _uiOnOffButton = true;
            // Set even when nothing was remembered: pressing the switch with no other canvas
            // active leaves the list empty but still flips the flag, and the label would otherwise
            // start the new battle as "UI on".
            _uiShow = true;
        }
        else
            _uiOnOffButton = false;
        break;
    }
    case MessageID::Event_Info_UserData:
    case MessageID::Event_InfoUpdate_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_Option_Data:
        // A payload of another type keeps the record received before. The pointer is shared with
        // the sender, so SetLanguage writes into the same record.
        if (auto option = data.As<Data_Option>())
            _dataOption = std::move(option);
        break;
    default:
        break;
    }
}

void GameDebugMode::Update()
{
    // Moves a tenth of the way to the current frame time, which steadies the label. From 0 at a
    // constant 16.7 ms the value reads 1.67 ms after one frame and about 6.8 ms after five.
    // Unscaled time keeps it independent of the game's time scale.
    if (_menuType == MenuType::Show_Main)
        deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
    if (_menuType == MenuType::Hide)
    {
        // Forgets a press in progress, so that closing the menu mid-press cannot turn into a click
        // or drag when the overlay is opened again.
        _pointerHeld = false;
        return;
    }
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr)
        return;
    // Clicks and drags are recorded before the input pass begins, so the controls run by OnGUI can
    // answer them in this same frame.
    ReadPointer();
    _gui.BeginInputPass(e->Renderer().ScreenSize());
    OnGUI(_gui);
    _gui.EndPass();
}

// Turns the raw pointer into clicks and drags for _gui. A press becomes a drag for good once it
// strays past the threshold, even if it comes back; otherwise its release is a click. Press and
// release are both checked in one call, so a tap that starts and ends within a frame still counts.
void GameDebugMode::ReadPointer()
{
    const float height = _gui.ScreenSize().y;
    const Vector2 pointer = engine::Input::PointerPosition();
    // The input's y grows upwards and the overlay's downwards: on a 720-high screen a pointer at y
    // 18 becomes 702.
    const Vector2 point{pointer.x, height - pointer.y};
    if (engine::Input::GetPointerDown())
    {
        _pointerHeld = true;
        _dragged = false;
        // Both points start at the press, so the first movement is measured from here and not from
        // where the previous press ended.
        _pressPoint = _lastPoint = point;
    }
    if (!_pointerHeld)
        return;
    if (!(point == _lastPoint))
    {
        engine::Engine* e = engine::Engine::Current();
        const float threshold = e != nullptr ? e->InputData().dragThreshold : 10.0f;
        // The distance is taken from the press point, so slow movement adds up. With a threshold
        // of 10, two moves of 6 in one direction give 6 and then 12: the second starts the drag
        // and sends its own 6, while the first is not sent.
        if (!_dragged && Vector2::Distance(point, _pressPoint) > threshold)
            _dragged = true;
        // The press point goes along with each step, so the whole gesture keeps one origin however
        // far the pointer travels.
        if (_dragged)
            _gui.AddDrag(_pressPoint, point - _lastPoint);
        _lastPoint = point;
    }
    if (!engine::Input::PointerHeld())
    {
        if (!_dragged)
            _gui.AddClick(point);
        _pointerHeld = false;
    }
}

void GameDebugMode::DrawOverlay(engine::RenderBackend& backend)
{
    _gui.BeginDrawPass(backend);
    OnGUI(_gui);
    _gui.EndPass();
}

bool GameDebugMode::TakesPointer(Vector2 screenPoint) const
{
    // The hidden state is tested first, so a closed overlay takes no pointer whatever _gui still
    // holds. The y is flipped as in ReadPointer.
    return _menuType != MenuType::Hide && _gui.HitsControl({screenPoint.x, _gui.ScreenSize().y - screenPoint.y});
}

int GameDebugMode::FontSize(const DebugGui& gui, int size) const
{
    // The fraction is cut off, not rounded: 18 on a screen 1000 wide gives 14.06 and so 14.
    return static_cast<int>(static_cast<float>(size) * gui.ScreenSize().x / 1280.0f);
}

void GameDebugMode::OnGUI(DebugGui& gui)
{
    if (_menuType == MenuType::Show_Main)
        MainMenu(gui);
    else if (_menuType == MenuType::Show_LogView)
        LogView(gui);
}

void GameDebugMode::MainMenu(DebugGui& gui)
{
    const Vector2 s = gui.ScreenSize();
    gui.Skin().scrollbarWidth = s.x * 0.02f;
    gui.Skin().thumbWidth = s.x * 0.02f;
    gui.Skin().thumbHeight = s.y * 0.05f;

    const int size = FontSize(gui, 18);
    for (devtools::GuiStyle* style : {&_styles.version, &_styles.clock, &_styles.frameRate, &_styles.log})
        style->fontSize = size;
    devtools::GuiStyle button;
    button.fontSize = size;

    const float seconds = deltaTime;
    // The average is 0 until the first Update with the menu open, and the division is replaced by
    // infinity there.
    const float fps = seconds > 0.0f ? 1.0f / seconds : std::numeric_limits<float>::infinity();
    gui.Label({0, 0, s.x, s.y},
              fmt::format("{}/{} {:.1f} ms ({:.0f} fps)", static_cast<int>(s.x), static_cast<int>(s.y),
                          seconds * 1000.0f, fps),
              _styles.frameRate);
    gui.Label({0, 0, s.x, 50}, VersionText, _styles.version);
    gui.Label({0, 0, 200, 50}, ClockText(), _styles.clock);

    if (gui.Button(ScreenRect(s, 0, 0.95f, 0.1f, 0.05f), "Log", button))
    {
        LogManager& log = LogManager::Instance();
        _logText = log.GetLog();
        // The count is cached by the log: count the text taken now, not an earlier one.
        log.ResetLogLine();
        _logLine = log.GetLogLine();
        // A freshly taken log starts at its beginning, not at the offset left from the last visit.
        _scrollX = _scrollY = 0.0f;
        _menuType = MenuType::Show_LogView;
    }
    if (gui.Button(ScreenRect(s, 0.1f, 0.95f, 0.1f, 0.05f), "Send", button))
        SendMessage(MessageID::Call_Share_Log);
    if (gui.Button(ScreenRect(s, 0.8f, 0.95f, 0.1f, 0.05f), "Stat", button))
        SendMessage(MessageID::Call_Debug_ShowCharacterStats);
    if (gui.Button(ScreenRect(s, 0.9f, 0.95f, 0.1f, 0.05f), "x", button))
    {
        SendMessage(MessageID::Call_InputEvent_Unlock);
        // The remaining controls below still run in this pass; OnGUI picks no menu from the next
        // pass on.
        _menuType = MenuType::Hide;
    }

    if (gui.Button(ScreenRect(s, 0, 0.2f, 0.1f, 0.1f), "Win", button))
        SendMessage(MessageID::Event_Battle_GameResult_Success);
    if (gui.Button(ScreenRect(s, 0, 0.3f, 0.1f, 0.1f), "Maze Lose", button))
        SendMessage(MessageID::Call_Battle_Maze_AllRemoveValkyrie);
    if (gui.Button(ScreenRect(s, 0, 0.4f, 0.1f, 0.1f), "Maze Next", button))
        SendMessage(MessageID::Call_Battle_Maze_AllRemoveMonster);
    if (gui.Button(ScreenRect(s, 0, 0.6f, 0.1f, 0.1f), "Korean", button))
        SetLanguage(static_cast<int32_t>(TextManager::Language::KO));
    if (gui.Button(ScreenRect(s, 0, 0.7f, 0.1f, 0.1f), "English", button))
        SetLanguage(static_cast<int32_t>(TextManager::Language::EN));

    // Outside the two battle scenes the button is not run at all, so its place takes no clicks
    // either.
    if (_uiOnOffButton &&
        gui.Button(ScreenRect(s, 0.7f, 0.95f, 0.1f, 0.05f), _uiShow ? "UI off" : "UI on", button, engine::Color(1, 0, 0)))
        ToggleUI();
}

void GameDebugMode::LogView(DebugGui& gui)
{
    const Vector2 s = gui.ScreenSize();
    const Rect screen{0, 0, s.x, s.y};
    devtools::GuiStyle title;
    title.fontSize = FontSize(gui, 18);
    gui.Box(screen, {}, title);
    gui.Box(screen, {}, title);
    gui.Box(screen, {}, title);
    gui.Box(screen, "로그", title);

    // The height follows the line count: 40 lines at size 18 need 18 × 1.4 × 40 = 1008. The size
    // is the one MainMenu last set, which is there because the log view is reached through the
    // main menu.
    const float contentHeight = static_cast<float>(_styles.log.fontSize) * 1.4f * static_cast<float>(_logLine);
    // Ten screens wide and centred, so long lines have room: 1280 wide gives x -5760 and width
    // 12800. The label below uses the same rectangle as the scroll view's content.
    const Rect content{(s.x - s.x * 10.0f) * 0.5f, -s.y * 0.15f, s.x * 10.0f, contentHeight};
    const Vector2 scroll = gui.BeginScrollView(CenterRect(s, 0, -0.07f, 0.93f, 0.8f), {_scrollX, _scrollY}, content);
    _scrollX = scroll.x;
    _scrollY = scroll.y;
    gui.Label(content, _logText, _styles.log);
    gui.EndScrollView();

    // Placed after EndScrollView so that it stays still while the log scrolls. It covers 0.87 to
    // 0.97 of the height, clear of the view, which ends at 0.83.
    devtools::GuiStyle close;
    close.fontSize = FontSize(gui, 22);
    if (gui.Button(CenterRect(s, 0, 0.42f, 0.3f, 0.1f), "닫기", close))
        _menuType = MenuType::Show_Main;
}

void GameDebugMode::SetLanguage(int32_t language)
{
    // Until an Event_Option_Data has arrived there is no record to change, and the press does
    // nothing.
    if (!_dataOption)
        return;
    _dataOption->Language = static_cast<TextManager::Language>(language);
    SendMessage(MessageID::Call_Option_Set, _dataOption);
}

void GameDebugMode::ToggleUI()
{
    if (!_currentUICamera.empty())
        SwitchOnRemembered();
    else
    {
        const engine::GameObject* own = _canvas.Get();
        for (engine::ui::Canvas* canvas : engine::ui::UiSystem::RootCanvases())
        {
            engine::GameObject& o = canvas->GameObject();
            // The overlay's own canvas must stay on, or the button that brings the others back
            // would vanish with them.
            if (&o == own)
                continue;
            _currentUICamera.emplace_back(&o);
            o.SetActive(false);
        }
    }
    _uiShow = !_uiShow;
}

// Leaves _uiShow to the callers, which must set it. Clearing the list is what makes the next
// ToggleUI switch canvases off again.
void GameDebugMode::SwitchOnRemembered()
{
    for (const engine::Ref<engine::GameObject>& ref : _currentUICamera)
        if (engine::GameObject* o = ref.Get())
            o->SetActive(true);
    _currentUICamera.clear();
}
