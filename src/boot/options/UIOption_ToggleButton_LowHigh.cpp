/*
 * Handles the low/high choices by option id. Play speed and resolution follow the base class and
 * end up in the record. Asset quality is checked against the saved settings instead: the two saved
 * content lists give the download size for a yes/no dialog, where yes stores the quality and asks
 * for a scene reset, and no puts the pair back. `_popup` bars a second dialog until
 * RestorePrevious clears it.
 */
#include "boot/options/UIOption_ToggleButton_LowHigh.h"

#include <string>

#include "boot/download/ContentList.h"
#include "core/Data_Asset.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "boot/options/UIOption_ToggleButtonBase.h"

namespace
{

using Id = Data_Option::OptionID;

// "{0}" and "{1}" of a text of the game replaced; braces of any other kind stay as they are.
std::string Fill(std::string text, const std::string& first, const std::string& second)
{
    // The search resumes behind the inserted value, so a value that contains its own mark can't
    // loop forever.
    for (const auto& [mark, value] : {std::pair<std::string, const std::string&>{"{0}", first}, {"{1}", second}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

// The bytes of `from`'s entries whose bundle `other` does not list.
int64_t SizeMissingFrom(const DownloadContentsInfo& from, const DownloadContentsInfo& other)
{
    // Entries are matched by bundle name alone, so differing sizes don't count: with A 5 and B 7
    // in `from` and A 9 in `other`, the sum is 7.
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
    // Asset quality writes nothing, so the comparison in OnClickToCheckImpl still sees the
    // record's old value.
    if (ID != static_cast<int32_t>(Id::PlaySpeed) && ID != static_cast<int32_t>(Id::ResoulutionQuality))
        return false;
    return record.SetOptionValue(ID, LowHigh_Value);
}

void UIOption_ToggleButton_LowHigh::OnClickToCheckImpl()
{
    UIOption_ToggleButtonBase::OnClickToCheckImpl();
    // When a record or RestorePrevious switches on the toggle that matches the record, the two
    // values are equal and no dialog opens.
    if (isSet && ID == static_cast<int32_t>(Id::AssetQuality) && LowHigh_Value != _dataOption->AssetQuality)
        OnAssetQuality();
}

void UIOption_ToggleButton_LowHigh::OnAssetQuality()
{
    if (_popup)
        return;
    // Set before the checks; the early exits below clear it again through RestorePrevious.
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
    const int64_t bytes = selected == Quality::High ? SizeMissingFrom(*high, *normal) : SizeMissingFrom(*normal, *high);
    // The division rounds down: 5000000 bytes show as 4, and anything under one mebibyte as 0.
    const int64_t mebibytes = bytes > 0 ? bytes / 1048576 : 0;

    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = Fill(texts.GetText("ui_contentsdownload_notice5"),
                       texts.GetText(selected == Quality::High ? "ui_contentsdownload_high" : "ui_contentsdownload_low"),
                       std::to_string(mebibytes));
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // The callback runs when the player answers, so it holds a Ref and tests it before restoring.
    // The yes branch uses only static calls and doesn't need the switch.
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
    // The siblings go on before this switch goes off, so the pair has no moment with both off.
    if (engine::GameObject* parent = GameObject().Parent())
        for (size_t i = 0; i < parent->ChildCount(); ++i)
        {
            engine::GameObject* sibling = parent->GetChild(i);
            if (sibling != &GameObject())
                if (auto* toggle = sibling->GetComponent<engine::ui::Toggle>())
                    toggle->SetIsOn(true);
        }
    SetIsOn(false);
    // Cleared last, so this switch can't open another dialog while the toggles fire their changes.
    _popup = false;
}
