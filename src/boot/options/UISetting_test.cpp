// The options window over the stand-in options controller: its tabs, the spreading of the
// record, the volume and mute pair, the asset-quality change, the hidden language press and
// the logout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/options/SettingTemplates.h"
#include "boot/options/UIOptionTab.h"
#include "boot/options/UIOption_Button_Logout.h"
#include "boot/options/UIOption_Button_Hidden.h"
#include "boot/options/UIOption_ScrollBar_Volume.h"
#include "boot/options/UIOption_ToggleButton_Language.h"
#include "boot/options/UIOption_ToggleButton_LowHigh.h"
#include "boot/options/UIOption_ToggleButton_Single.h"
#include "core/Encrypt.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/Data_Option.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using LowHigh = Data_Option::Value_LowHigh;
using Language = TextManager::Language;

constexpr int64_t MiB = 1048576;

// A content list as the content download stores it: its JSON enciphered with the content key.
std::string StoredList(const std::vector<std::pair<std::string, int64_t>>& entries)
{
    // Each entry after the first is preceded by a comma. Names go in unescaped, so they must not
    // contain quotes or backslashes.
    std::string json = R"({"Version":"1","Infos":[)";
    for (size_t i = 0; i < entries.size(); ++i)
        json += (i ? "," : "") + std::string(R"({"AssetType":1,"BundleName":")") + entries[i].first +
                R"(","Size":)" + std::to_string(entries[i].second) + "}";
    json += "]}";
    return Encrypt::AESEncrypt256(json, Encrypt::Key::Get()).value();
}

// Opens the settings window over a prepared record for each test. The constructor fills the texts
// and the record, starts the recorder and only then instantiates the window, so what opening sends
// is recorded too.
class UISettingTest : public ui_testing::UIFrameworkTest
{
protected:
    UISettingTest()
    {
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
        SaveManager::SetString(SaveManager::Key::UserID, "7001");
        UseTexts({{"KO", "ui_contentsdownload_notice5\t{0} 데이터 {1}MB를 받을까요?\n"
                         "ui_contentsdownload_high\t고화질\nui_contentsdownload_low\t일반 화질\n"
                         "ui_ok\t확인\nui_cancel\t취소\n"}});
        // These values are set before the window exists, so the first spread already carries them.
        Data_Option& record = *options->Option;
        record.PlaySpeed = LowHigh::High;
        record.Language = Language::KO;
        record.AssetQuality = LowHigh::Low;
        recorder = Record({MessageID::Call_Option_Set, MessageID::Call_Audio_PlayFX,
                           MessageID::Call_Popup_ShowDialog_YesNo, MessageID::Call_Scene_ResetReady,
                           MessageID::Call_UI_Pop, MessageID::Call_GameService_Logout});
        RegisterSettingTemplates();
        window = engine::Templates::Instantiate(std::string("UI/") + SettingWindowName);
        // The record is asked for, broadcast, spread, and the sliders hand it back.
        RunFrames(5);
    }

    template <class T> std::vector<T*> All() const { return window->GetComponentsInChildren<T>(true); }
    // The switch of option `id` with value `value`.
    UIOption_ToggleButton_LowHigh* LowHighToggle(Data_Option::OptionID id, LowHigh value) const
    {
        // Both id and value must match, since the switches of one option share an id; null means
        // the window has no such switch.
        for (auto* t : All<UIOption_ToggleButton_LowHigh>())
            if (t->ID == static_cast<int32_t>(id) && t->LowHigh_Value == value)
                return t;
        return nullptr;
    }
    UIOption_ScrollBar_Volume* Slider(Data_Option::OptionID id) const
    {
        for (auto* s : All<UIOption_ScrollBar_Volume>())
            if (s->ID == static_cast<int32_t>(id))
                return s;
        return nullptr;
    }
    std::shared_ptr<Msg_Popup> LastDialog() const
    {
        // The latest matching message wins, and null means no dialog was recorded. Clear the
        // recorder beforehand when checking that a new dialog came or that none did.
        std::shared_ptr<Msg_Popup> popup;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_Popup_ShowDialog_YesNo)
                popup = m.data.As<Msg_Popup>();
        return popup;
    }
    // The lists share ui, and only the high list has sd_high_, so choosing High finds exactly
    // highOnly bytes missing. Choosing Low would find the 4 MiB of sd.
    void StoreLists(int64_t highOnly)
    {
        SaveManager::SetString(SaveManager::Key::ContentInfo_normal, StoredList({{"ui", 10 * MiB}, {"sd", 4 * MiB}}));
        SaveManager::SetString(SaveManager::Key::ContentInfo_high,
                               StoredList({{"ui", 10 * MiB}, {"sd_high_", highOnly}}));
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* window = nullptr;
};

// Reselecting the shown tab must leave windows and button sprites as they were, while picking
// another tab moves both. The vectors compare all four entries, so a second visible window would
// fail too.
TEST_F(UISettingTest, OpensOnTheGeneralTabAndReselectingChangesNothing)
{
    auto* tabs = window->GetComponent<UIOptionTab>();
    ASSERT_NE(tabs, nullptr);
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& w : tabs->TapWindowList)
            out.push_back(w->ActiveSelf());
        return out;
    };
    auto sprites = [&] {
        std::vector<std::string> out;
        for (const auto& image : tabs->TapButtonImage)
            out.push_back(image->Sprite());
        return out;
    };
    EXPECT_EQ(tabs->CurrentTap(), UIOptionTab::Tap::General);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    const std::vector<std::string> general = {"Sprites/ui_option_tab_on", "Sprites/ui_option_tab2",
                                              "Sprites/ui_option_tab", "Sprites/ui_option_tab"};
    EXPECT_EQ(sprites(), general);

    // The change is sent as the event itself, not through OnClickTap, and names the tab already
    // shown.
    MessageManager::SendMessage(MessageID::Event_Option_ChangedTap, UIOptionTab::Tap::General);
    RunFrames(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(sprites(), general);

    // OnClickTap takes 2 for Alarm, whose window is the second entry, index 1.
    tabs->OnClickTap(2);
    RunFrames(2);
    EXPECT_EQ(tabs->CurrentTap(), UIOptionTab::Tap::Alarm);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(sprites(), (std::vector<std::string>{"Sprites/ui_option_tab", "Sprites/ui_option_tab2_on",
                                                   "Sprites/ui_option_tab", "Sprites/ui_option_tab"}));
    // The recorder has not been cleared, so this one sound covers opening, reselection and click:
    // the first two were silent.
    EXPECT_EQ(recorder->Count(MessageID::Call_Audio_PlayFX), 1u) << "the tab sound";
}

TEST_F(UISettingTest, TheRecordIsAppliedSilentlyAndAChoiceWritesIt)
{
    // Recording began before the window was built, so 0 covers the whole first spread, when isSet
    // was still false.
    EXPECT_EQ(recorder->Count(MessageID::Call_Audio_PlayFX), 0u);
    ASSERT_NE(LowHighToggle(Data_Option::OptionID::PlaySpeed, LowHigh::High), nullptr);
    EXPECT_TRUE(LowHighToggle(Data_Option::OptionID::PlaySpeed, LowHigh::High)->IsOn());
    EXPECT_FALSE(LowHighToggle(Data_Option::OptionID::PlaySpeed, LowHigh::Low)->IsOn());
    for (auto* language : All<UIOption_ToggleButton_Language>())
        EXPECT_EQ(language->IsOn(), language->Language == Language::KO);

    recorder->Clear();
    // SetIsOn notifies as a click would: the Low switch is checked, writes PlaySpeed and sends.
    // Frames must run before the check because this kind of switch does not deliver at once.
    LowHighToggle(Data_Option::OptionID::PlaySpeed, LowHigh::Low)->SetIsOn(true);
    RunFrames(2);
    EXPECT_EQ(options->Option->PlaySpeed, LowHigh::Low);
    // One sound for the switch turned on, one for the switch its group turned off.
    EXPECT_EQ(recorder->Count(MessageID::Call_Audio_PlayFX), 2u);
    // The High switch that goes off sends nothing, since the base writes only on a check; a second
    // message would mean both wrote.
    ASSERT_EQ(recorder->Count(MessageID::Call_Option_Set), 1u);
    for (const auto& m : recorder->Messages())
        if (m.id == MessageID::Call_Option_Set)
            EXPECT_EQ(m.data.As<Data_Option>(), options->Option) << "the shared record goes back";
}

// Moves the music slider to 0 and back to 0.5 and checks that volume, mute flag, linked switch and
// icon follow together. The mute switch writes on unchecking too, which lets Mute_BGM return to
// false.
TEST_F(UISettingTest, MusicAtZeroMutesAndRaisingItUnmutes)
{
    UIOption_ScrollBar_Volume* music = Slider(Data_Option::OptionID::Volume_BGM);
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->TargetToggleButton);
    recorder->Clear();
    music->SetValue(0.0f);
    RunFrames(2);
    EXPECT_EQ(options->Option->Volume_BGM, 0.0f);
    EXPECT_TRUE(options->Option->Mute_BGM);
    EXPECT_TRUE(music->TargetToggleButton->IsOn());
    // The alpha drops to 100/255, about 0.392; the tolerance absorbs float rounding.
    EXPECT_NEAR(music->VolumeOff->GetColor().a, 100.0f / 255.0f, 1e-6);
    EXPECT_GE(recorder->Count(MessageID::Call_Option_Set), 2u) << "the volume and the mute";

    music->SetValue(0.5f);
    RunFrames(2);
    EXPECT_EQ(options->Option->Volume_BGM, 0.5f);
    EXPECT_FALSE(options->Option->Mute_BGM);
    EXPECT_FALSE(music->TargetToggleButton->IsOn());
    EXPECT_EQ(music->VolumeOff->GetColor().a, 1.0f);
}

// Cancels twice, then says yes. A cancel must bring back the Low switch and leave the saved
// quality alone; a yes must save 1 and ask for the reset.
TEST_F(UISettingTest, AssetQualityAsksWithTheSizeAndCancelRestoresTheChoice)
{
    // The 5 extra bytes check the rounding: 125829125 / 1048576 is 120 with 5 left over, so the
    // text says 120.
    StoreLists(120 * MiB + 5);
    auto* high = LowHighToggle(Data_Option::OptionID::AssetQuality, LowHigh::High);
    auto* low = LowHighToggle(Data_Option::OptionID::AssetQuality, LowHigh::Low);
    ASSERT_TRUE(low->IsOn());

    // The second round would get no dialog if the cancel left _popup set, because OnAssetQuality
    // returns at once while it is true.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        recorder->Clear();
        high->SetIsOn(true);
        RunFrames(2);
        const auto dialog = LastDialog();
        ASSERT_NE(dialog, nullptr) << "a new choice asks again";
        EXPECT_EQ(dialog->Text, "고화질 데이터 120MB를 받을까요?");
        EXPECT_EQ(dialog->YesText, "확인");
        dialog->CallBack(false, 1);
        RunFrames(1);
        EXPECT_TRUE(low->IsOn());
        EXPECT_FALSE(high->IsOn());
        EXPECT_FALSE(high->IsPending());
    }
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::AssetQuality, 0), 0);

    high->SetIsOn(true);
    RunFrames(2);
    ASSERT_NE(LastDialog(), nullptr);
    LastDialog()->CallBack(true, 0);
    RunFrames(1);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::AssetQuality, 0), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::AssetQualityChange, -1), 0);
    EXPECT_EQ(recorder->Count(MessageID::Call_Scene_ResetReady), 1u);
    EXPECT_EQ(options->Option->AssetQuality, LowHigh::Low) << "the switch never writes the record";
}

// Covers the two early exits of OnAssetQuality, which must restore Low and clear the pending flag,
// and then a choice that never reaches that method.
TEST_F(UISettingTest, AssetQualityThatCannotChangeGoesBackWithoutAsking)
{
    struct Case
    {
        const char* name;
        bool lists;
        int stored;   // SaveManager AssetQuality
    };
    // The case without lists must come first: once StoreLists has run, the lists stay saved for
    // the next case. In the second, the record still says Low, so High gets past the record check
    // and stops at the saved value 1.
    const Case cases[] = {{"no content lists", false, 0}, {"the quality is stored already", true, 1}};
    auto* high = LowHighToggle(Data_Option::OptionID::AssetQuality, LowHigh::High);
    auto* low = LowHighToggle(Data_Option::OptionID::AssetQuality, LowHigh::Low);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.lists)
            StoreLists(MiB);
        SaveManager::SetInt(SaveManager::Key::AssetQuality, c.stored);
        recorder->Clear();
        high->SetIsOn(true);
        RunFrames(2);
        EXPECT_EQ(LastDialog(), nullptr);
        EXPECT_TRUE(low->IsOn()) << "the choice in use shows again";
        EXPECT_FALSE(high->IsPending()) << "a later choice is not blocked";
        EXPECT_EQ(recorder->Count(MessageID::Call_Scene_ResetReady), 0u);
    }

    // The quality in use asks nothing either.
    SaveManager::SetInt(SaveManager::Key::AssetQuality, 0);
    recorder->Clear();
    // Low is switched off first so that switching it on is a real change. Its value equals the
    // record's, so OnClickToCheckImpl stops before OnAssetQuality.
    low->SetIsOn(false);
    high->SetIsOn(false);
    low->SetIsOn(true);
    RunFrames(2);
    EXPECT_EQ(LastDialog(), nullptr);
}

// Holds for 5 seconds, lets go, then holds for 9 and 2 more. Had the count run on, 5 + 9 = 14
// would already pass ten; starting afresh, only the final 11 does.
TEST_F(UISettingTest, HoldingTheHiddenAreaTenSecondsSwitchesKoreanAndEnglish)
{
    auto* hidden = window->GetComponentInChildren<UIOption_Button_Hidden>(true);
    ASSERT_NE(hidden, nullptr);
    struct Case
    {
        Language before, after;
    };
    // Japanese stays as it is, though the pop message and the record are still sent.
    const Case cases[] = {{Language::KO, Language::EN}, {Language::EN, Language::KO}, {Language::JA, Language::JA}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.before));
        options->Option->Language = c.before;
        recorder->Clear();
        engine::Input::PushPointerDown({5, 5});
        RunFrames(1);
        hidden->OnPress();
        RunFrames(60 * 5, 1.0 / 60.0);
        // Released after five seconds: the count starts again.
        engine::Input::PushPointerUp({5, 5});
        RunFrames(1);
        engine::Input::PushPointerDown({5, 5});
        RunFrames(1);
        hidden->OnPress();
        RunFrames(60 * 9, 1.0 / 60.0);
        EXPECT_EQ(recorder->Count(MessageID::Call_UI_Pop), 0u) << "nine seconds of the second press";
        RunFrames(60 * 2, 1.0 / 60.0);
        EXPECT_EQ(options->Option->Language, c.after);
        EXPECT_EQ(recorder->Count(MessageID::Call_UI_Pop), 1u);
        EXPECT_GE(recorder->Count(MessageID::Call_Option_Set), 1u);
        // Releasing here lets the next case start with the pointer up.
        engine::Input::PushPointerUp({5, 5});
        RunFrames(1);
    }
}

TEST_F(UISettingTest, LogoutAsksTheSignInControllerAtOnce)
{
    window->GetComponent<UIOptionTab>()->OnClickTap(3);
    RunFrames(2);
    auto* logout = window->GetComponentInChildren<UIOption_Button_Logout>(true);
    ASSERT_NE(logout, nullptr);
    // No frame runs between the click and the check, so a message put off to the next frame would
    // count 0.
    logout->Button->OnClick().Invoke();
    EXPECT_EQ(recorder->Count(MessageID::Call_GameService_Logout), 1u) << "delivered before the click returns";
}

} // namespace
