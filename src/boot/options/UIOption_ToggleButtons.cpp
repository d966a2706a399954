/*
 * Keeps the option switches and one shared Data_Option in step. SetData stores the shared pointer
 * and sets the toggle from Matches; checking the toggle later runs Write and, when that returns
 * true, HandBack sends the same pointer in Call_Option_Set. isSet is raised at the end of SetData,
 * so the toggle callbacks of the first spread write nothing. Derived switches supply Matches and
 * Write; the mute switches also write when unchecked, and the asset-quality ones leave the record
 * alone and go through a yes/no dialog, SaveManager and Call_Scene_ResetReady instead.
 */
#include "boot/options/UIOption_ToggleButtons.h"

#include <string>

#include "boot/download/ContentList.h"
#include "core/Data_Asset.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace
{
using Id = Data_Option::OptionID;

// Both ends count: with ids 14 to 20, 14 and 20 pass while 13 and 21 fail.
bool IdIn(int32_t id, Id first, Id last)
{
    return id >= static_cast<int32_t>(first) && id <= static_cast<int32_t>(last);
}

// "{0}" and "{1}" of a text of the game replaced; braces of any other kind stay as they are.
std::string Fill(std::string text, const std::string& first, const std::string& second)
{
    // The search resumes after the inserted value, so a value that contains its own mark cannot
    // loop forever. {0} is done first, so a {1} inside the first value would be replaced as well.
    for (const auto& [mark, value] : {std::pair<std::string, const std::string&>{"{0}", first}, {"{1}", second}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

// The bytes of `from`'s entries whose bundle `other` does not list.
int64_t SizeMissingFrom(const DownloadContentsInfo& from, const DownloadContentsInfo& other)
{
    // Only bundle names are compared, not sizes: with {ui, sd_high_} against {ui, sd}, just the
    // size of sd_high_ is added.
    int64_t sum = 0;
    for (const Data_Asset& asset : from.Infos)
    {
        bool found = false;
        for (const Data_Asset& known : other.Infos)
            found = found || known.BundleName == asset.BundleName;
        if (!found)
            sum += asset.Size;
    }
    return sum;
}
} // namespace

// Base ---------------------------------------------------------------------------------------

void UIOption_ToggleButtonBase::AwakeImpl()
{
    UIToggleButtonBase::AwakeImpl();
    Control();
}

// The switches of a tab that is not shown have not woken yet when the record is spread.
engine::ui::Toggle* UIOption_ToggleButtonBase::Control()
{
    if (!_toggleControl)
        _toggleControl = GetComponent<engine::ui::Toggle>();
    return _toggleControl.Get();
}

void UIOption_ToggleButtonBase::OnEnable()
{
    UIToggleButtonBase::OnEnable();
    if (IsOn())
        SetColour(true);
}

bool UIOption_ToggleButtonBase::IsOn() const
{
    // A const method cannot fill the cache, so until Control() has found the Toggle it is looked
    // up on each call.
    const auto* toggle = _toggleControl ? _toggleControl.Get() : GetComponent<engine::ui::Toggle>();
    return toggle != nullptr && toggle->IsOn();
}

void UIOption_ToggleButtonBase::SetIsOn(bool on)
{
    if (engine::ui::Toggle* toggle = Control())
        toggle->SetIsOn(on);
}

void UIOption_ToggleButtonBase::SetData(std::shared_ptr<Data_Option> record)
{
    // A null record is ignored and leaves the earlier record and isSet as they were.
    if (!record)
        return;
    _dataOption = std::move(record);
    const std::optional<bool> matches = Matches(*_dataOption);
    // An id outside the switch's kind gives nullopt, which counts as off. This must come before
    // isSet is raised: setting the toggle notifies, and the check handler would otherwise write
    // and send during the first spread.
    SetIsOn(matches.value_or(false));
    isSet = true;
}

void UIOption_ToggleButtonBase::OnClickAudio()
{
    if (isSet)
        UIToggleButtonBase::OnClickAudio();
}

void UIOption_ToggleButtonBase::OnClickToCheckImpl()
{
    SetColour(true);
    if (isSet && Write(*_dataOption))
        HandBack();
}

// Unchecking writes nothing here, so when a group moves to another choice only the newly checked
// switch sends the record.
void UIOption_ToggleButtonBase::OnClickToUnCheckImpl() { SetColour(false); }

void UIOption_ToggleButtonBase::HandBack()
{
    if (DeliverImmediately())
        SendMessageImmediate(MessageID::Call_Option_Set, _dataOption);
    else
        SendMessage(MessageID::Call_Option_Set, _dataOption);
}

void UIOption_ToggleButtonBase::SetColour(bool on)
{
    // A short list is tolerated: with one colour, switching on paints the label and switching off
    // changes nothing.
    const size_t entry = on ? 0 : 1;
    if (Text && entry < TextColor.size())
        Text->SetColor(TextColor[entry]);
}

// Single-valued switches ------------------------------------------------------------------------

bool UIOption_ToggleButton_AI::Write(Data_Option& record)
{
    record.AI = AI;
    return true;
}

bool UIOption_ToggleButton_Language::Write(Data_Option& record)
{
    record.Language = Language;
    return true;
}

bool UIOption_ToggleButton_ProduceSkip::Write(Data_Option& record)
{
    record.ProduceSkip = Skip;
    return true;
}

bool UIOption_ToggleButton_SavingPower::Write(Data_Option& record)
{
    record.SavingPower = Saving;
    return true;
}

std::optional<bool> UIOption_ToggleButton_OnOff::Matches(const Data_Option& record) const
{
    if (!IdIn(ID, Id::Notice, Id::SystemAlarm))
        return std::nullopt;
    const Data_Option::OptionValue stored = record.GetOptionValue(ID);
    const auto* value = std::get_if<Data_Option::Value_OnOff>(&stored);
    return value != nullptr && *value == OnOff_Value;
}

bool UIOption_ToggleButton_OnOff::Write(Data_Option& record)
{
    return IdIn(ID, Id::Notice, Id::SystemAlarm) && record.SetOptionValue(ID, OnOff_Value);
}

// Low and high ------------------------------------------------------------------------------------

std::optional<bool> UIOption_ToggleButton_LowHigh::Matches(const Data_Option& record) const
{
    if (ID != static_cast<int32_t>(Id::PlaySpeed) && ID != static_cast<int32_t>(Id::ResoulutionQuality) &&
        ID != static_cast<int32_t>(Id::AssetQuality))
        return std::nullopt;
    const Data_Option::OptionValue value = record.GetOptionValue(ID);
    const auto* lowHigh = std::get_if<Data_Option::Value_LowHigh>(&value);
    return lowHigh != nullptr && *lowHigh == LowHigh_Value;
}

bool UIOption_ToggleButton_LowHigh::Write(Data_Option& record)
{
    // Matches accepts asset quality so the pair can show the record's choice, but false here stops
    // the base from handing back an unchanged record.
    if (ID != static_cast<int32_t>(Id::PlaySpeed) && ID != static_cast<int32_t>(Id::ResoulutionQuality))
        return false;
    return record.SetOptionValue(ID, LowHigh_Value);
}

void UIOption_ToggleButton_LowHigh::OnClickToCheckImpl()
{
    UIOption_ToggleButtonBase::OnClickToCheckImpl();
    // Only a choice that differs from the record asks. When RestorePrevious checks the other
    // switch of the pair, its value equals the record's, so it does not ask in turn.
    if (isSet && ID == static_cast<int32_t>(Id::AssetQuality) && LowHigh_Value != _dataOption->AssetQuality)
        OnAssetQuality();
}

void UIOption_ToggleButton_LowHigh::OnAssetQuality()
{
    // One question at a time. The flag is set before the early exits, and RestorePrevious clears
    // it on each of them.
    if (_popup)
        return;
    _popup = true;
    using Quality = Data_Asset::Type_Quality;
    const Quality selected = LowHigh_Value == Data_Option::Value_LowHigh::High ? Quality::High : Quality::Low;
    // The change cannot go on (the quality is stored already, or a content list was never
    // downloaded): the choice goes back, so the pair keeps showing what is in use and a
    // later choice can ask again.
    if (SaveManager::GetInt(SaveManager::Key::AssetQuality, 0) == static_cast<int32_t>(selected))
    {
        RestorePrevious();
        return;
    }
    const std::optional<DownloadContentsInfo> normal =
        content_list::Decipher(SaveManager::GetString(SaveManager::Key::ContentInfo_normal));
    const std::optional<DownloadContentsInfo> high =
        content_list::Decipher(SaveManager::GetString(SaveManager::Key::ContentInfo_high));
    if (!normal || !high)
    {
        RestorePrevious();
        return;
    }
    // With 120 MiB + 5 bytes missing, 125829125 / 1048576 gives 120. Anything under 1 MiB shows as
    // 0.
    const int64_t bytes = selected == Quality::High ? SizeMissingFrom(*high, *normal) : SizeMissingFrom(*normal, *high);
    const int64_t mebibytes = bytes > 0 ? bytes / 1048576 : 0;

    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = Fill(texts.GetText("ui_contentsdownload_notice5"),
                       texts.GetText(selected == Quality::High ? "ui_contentsdownload_high" : "ui_contentsdownload_low"),
                       std::to_string(mebibytes));
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // The callback holds a Ref and tests it before restoring, as the switch may be gone by the
    // time of the answer; the yes path needs only selected and static calls.
    engine::Ref<UIOption_ToggleButton_LowHigh> self = this;
    popup->CallBack = [self, selected](bool yes, int32_t) {
        if (yes)
        {
            SaveManager::SetInt(SaveManager::Key::AssetQualityChange, 0);
            SaveManager::SetInt(SaveManager::Key::AssetQuality, static_cast<int32_t>(selected));
            MessageManager::SendMessage(MessageID::Call_Scene_ResetReady);
        }
        else if (self)
        {
            self->RestorePrevious();
        }
    };
    SendMessage(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}

void UIOption_ToggleButton_LowHigh::RestorePrevious()
{
    // Switching a sibling on notifies, so its own check handler runs. The flag is cleared last, so
    // OnAssetQuality entered again on this switch meanwhile would return at once.
    if (engine::GameObject* parent = GameObject().Parent())
        for (size_t i = 0; i < parent->ChildCount(); ++i)
        {
            engine::GameObject* sibling = parent->GetChild(i);
            if (sibling != &GameObject())
                if (auto* toggle = sibling->GetComponent<engine::ui::Toggle>())
                    toggle->SetIsOn(true);
        }
    SetIsOn(false);
    _popup = false;
}

// Mute switches --------------------------------------------------------------------------------

std::optional<bool> UIOption_ToggleButton_Single::Matches(const Data_Option& record) const
{
    if (!IdIn(ID, Id::Mute_BGM, Id::Mute_Voice))
        return std::nullopt;
    const Data_Option::OptionValue value = record.GetOptionValue(ID);
    const bool* muted = std::get_if<bool>(&value);
    return muted != nullptr && *muted;
}

bool UIOption_ToggleButton_Single::Write(Data_Option& record)
{
    // IsOn() is read at the time of the call, so the same Write serves both checking and
    // unchecking.
    return IdIn(ID, Id::Mute_BGM, Id::Mute_Voice) && record.SetOptionValue(ID, IsOn());
}

void UIOption_ToggleButton_Single::OnClickToUnCheckImpl()
{
    UIOption_ToggleButtonBase::OnClickToUnCheckImpl();
    if (isSet && Write(*_dataOption))
        HandBack();
}
