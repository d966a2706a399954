/*
 * Keeps one shared options record and pushes its values out to the engine, the text manager, the
 * save store and the UI reference size. Starting loads or creates the record, applies it and
 * broadcasts it without saving; a set or save request stores it first, then applies and
 * broadcasts. The native screen size read on awake is the base of every later render size, so it
 * has to be known before anything is applied. Sleep mode bypasses the record, which is why leaving
 * it only needs the record applied again.
 */
#include "boot/OptionController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/ProduceSkipHook.h"
#include "game/TextManager.h"
#include "engine/Application.h"

namespace
{
// A phone's operating-system description carries its API level after this marker.
constexpr std::string_view ApiMarker = "API-";
constexpr int LastMiddleApiLevel = 27;
constexpr int SleepModeFrameRate = 24;
constexpr int SleepModeHeight = 480;

// The API level: the two characters after the marker as a number; none when unreadable.
std::optional<int> ApiLevel(std::string_view operatingSystem)
{
    const size_t at = operatingSystem.find(ApiMarker);
    if (at == std::string_view::npos)
        return std::nullopt;
    // Takes at most two characters and may get fewer: "API-1" at the end of the text yields "1",
    // and a marker with nothing behind it yields an empty view, rejected below.
    std::string_view digits = operatingSystem.substr(at + ApiMarker.size(), 2);
    // A one-digit level followed by a space, as in "API-9 (", arrives as "9 " and is trimmed to
    // "9".
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // from_chars stops at the first character that is no digit and still reports success, so "2x"
    // would read as 2. Requiring the end to be reached rejects it.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return level;
}

// These numbers go into the save store under their own key, apart from the record's JSON, so they
// must keep their meaning. The final return covers a value outside the three enumerators and
// treats it like Attack.
int32_t StoredBattleStyle(Data_Option::Value_AI ai)
{
    switch (ai)
    {
    case Data_Option::Value_AI::Attack:
        return 0;
    case Data_Option::Value_AI::Defence:
        return 1;
    case Data_Option::Value_AI::Balance:
        return 2;
    }
    return 0;
}
} // namespace

// Uses no controller state. AssetQuality is not set here, because UpdateOption fills it from its
// own stored setting.
Data_Option OptionController::FirstRunOption(std::string_view operatingSystem)
{
    using LowHigh = Data_Option::Value_LowHigh;
    using OnOff = Data_Option::Value_OnOff;
    Data_Option option;
    option.PlaySpeed = LowHigh::High;
    option.ResoulutionQuality = LowHigh::High;
    option.SavingPower = Data_Option::Value_SavingPower::Off;
    option.ProduceSkip = Data_Option::Value_Produce::Off;
    option.AI = Data_Option::Value_AI::Attack;
    option.Volume_BGM = option.Volume_EffectSE = option.Volume_Voice = 1.0f;
    option.Mute_BGM = option.Mute_EffectSE = option.Mute_Voice = false;
    option.IsDownloadVoice = option.IsConnectGoogle = option.IsConnectFaceBook = false;
    option.Notice = OnOff::Off;
    option.ValkyrieRecruit = option.MovePower = option.FinishRepeat = option.SearchComplete = option.RandomShop =
        option.SystemAlarm = OnOff::On;
    option.Language = TextManager::Language::EN;
    if (std::optional<int> level = ApiLevel(operatingSystem); level && *level >= 1 && *level <= LastMiddleApiLevel)
        option.ResoulutionQuality = LowHigh::Middle;
    return option;
}

void OptionController::AwakeImpl()
{
    // The device's own screen, whatever an earlier run of this controller set it to.
    _originScreenSize_Width = engine::Application::NativeScreenWidth();
    _originScreenSize_Height = engine::Application::NativeScreenHeight();
}

void OptionController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Option_Get);
    AddListener(MessageID::Call_Option_Set);
    AddListener(MessageID::Call_Option_Save);
    AddListener(MessageID::Call_Option_OnSleepMode);
    AddListener(MessageID::Call_Option_OffSleepMode);
}

// Until this has run the record is null, which is why the message handlers check it.
void OptionController::Start() { InitOptionData(); }

void OptionController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Option_Get:
        BroadcastOption();
        break;
    case MessageID::Call_Option_Set:
        if (std::shared_ptr<Data_Option> option = data.As<Data_Option>())
        {
            // The pointer is taken over, not the contents copied, so the sender and the controller
            // go on sharing one object. Later edits by the sender show in the live record at once
            // but take effect only with the next set or save.
            _dataOption = std::move(option);
            SaveOptionData();
        }
        else
        {
            LogManager::LogError("OptionController: Call_Option_Set without an options record");
        }
        break;
    case MessageID::Call_Option_Save:
        if (_dataOption)
            SaveOptionData();
        break;
    case MessageID::Call_Option_OnSleepMode:
        // The record stays untouched, and so do the UI reference sizes, which only
        // UpdateResoulution writes.
        engine::Application::SetTargetFrameRate(static_cast<float>(SleepModeFrameRate));
        SetRenderHeight(SleepModeHeight);
        break;
    case MessageID::Call_Option_OffSleepMode:
        if (_dataOption)
            UpdateResoulution();
        break;
    default:
        break;
    }
}

void OptionController::InitOptionData()
{
    const std::string stored = SaveManager::GetString(SaveManager::Key::Option_v3);
    std::optional<Data_Option> option;
    if (!stored.empty())
    {
        option = Data_Option::FromJson(stored);
        // Not JSON, or JSON of another shape: the player's options are lost either way, so
        // the first-run record stands in and the next save replaces the stored text.
        if (!option)
            LogManager::LogError("OptionController: the stored options are not an options record; using the "
                                 "first-run options");
    }
    // Reached both when nothing was stored and when the stored text could not be read.
    if (!option)
        option = FirstRunOption(engine::Application::OperatingSystem());
    _dataOption = std::make_shared<Data_Option>(*option);
    UpdateOption();
    TextManager::Instance().UpdateFontAsset(true);
    BroadcastOption();
}

// Needs a record; both callers make sure of it. The text is written before UpdateOption refreshes
// AssetQuality, and loading refreshes that member again.
void OptionController::SaveOptionData()
{
    SaveManager::SetString(SaveManager::Key::Option_v3, _dataOption->ToJson());
    UpdateOption();
    BroadcastOption();
}

void OptionController::UpdateOption()
{
    Data_Option& option = *_dataOption;
    TextManager::Instance().ChangeLanguage(option.Language, true);
    SaveManager::SetInt(SaveManager::Key::InGame_AI, StoredBattleStyle(option.AI));
    // The stored setting, written by the options window and read by the content download,
    // is the truth; the record only mirrors it.
    option.AssetQuality = SaveManager::GetInt(SaveManager::Key::AssetQuality, 0) == 1
                              ? Data_Option::Value_LowHigh::High
                              : Data_Option::Value_LowHigh::Low;
    engine::Application::SetNeverSleep(true);
    ProduceSkipHook::Hand(option.ProduceSkip);
    UpdateResoulution();
}

void OptionController::UpdateResoulution()
{
    using LowHigh = Data_Option::Value_LowHigh;
    const Data_Option& option = *_dataOption;
    switch (option.PlaySpeed)
    {
    case LowHigh::High:
        engine::Application::SetTargetFrameRate(60.0f);
        break;
    case LowHigh::Middle:
        engine::Application::SetTargetFrameRate(30.0f);
        break;
    case LowHigh::Low:
        engine::Application::SetTargetFrameRate(24.0f);
        break;
    }

    // 720 lines is the Middle setting. The minimum taken below keeps the picture from being scaled
    // up: a screen of 600 lines stays at 600 even when 720 are wanted.
    int wanted = 720;
    if (option.ResoulutionQuality == LowHigh::Low)
        wanted = 480;
    else if (option.ResoulutionQuality == LowHigh::High)
        wanted = _originScreenSize_Height;
    const int newWidth = SetRenderHeight(std::min(_originScreenSize_Height, wanted));

    const float width = static_cast<float>(engine::Application::ScreenWidth());
    const float height = static_cast<float>(engine::Application::ScreenHeight());
    GameDefine& define = GameDefine::Instance();
    // The width the picture has when scaled to 720 lines: 1920x1080 gives 1280, 960x720 gives 960.
    define.CurrentUIScreenWidth = width * 720.0f / height;
    // From 1280 pixels of width on, 720 lines are the reference. A narrower picture gets the
    // height that goes with a width of 1280 instead: 960x720 gives 720 * 1280 / 960 = 960.
    define.CurrentUIScreenHeight = newWidth >= 1280 ? 720.0f : height * 1280.0f / width;
}

int OptionController::SetRenderHeight(int height)
{
    // The width follows the native screen's shape, not the current render size's: scaled
    // from an already lowered size, integer division would lose a pixel of width each time
    // (1280x720 to 853x480 and back gave 1279x720).
    if (_originScreenSize_Height <= 0 || height <= 0)
        return engine::Application::ScreenWidth();
    // Multiplying first matters in integers: 480 * 1920 / 1080 is 853, while 480 / 1080 would
    // already be 0.
    const int width = height * _originScreenSize_Width / _originScreenSize_Height;
    engine::Application::SetResolution(width, height, true);
    return width;
}

void OptionController::BroadcastOption()
{
    // Before the controller started there is no record: the answer carries none.
    if (_dataOption)
        SendMessage(MessageID::Event_Option_Data, _dataOption);
    else
        SendMessage(MessageID::Event_Option_Data);
}
