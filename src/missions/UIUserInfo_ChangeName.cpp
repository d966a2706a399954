/*
 * Turns a typed name into a rename request and handles the reply. A click on either button runs
 * ChangeName, which trims the input, runs CheckName and then either toasts the broken rule or
 * sends the packet; OnMessage picks up the reply to that packet. PlaceholderText serves twice, as
 * the text shown in the unfocused field and as the current name that CheckName compares with. The
 * _tutorial flag, read once in AwakeImpl, chooses the layout, empties that text and adds one more
 * event after a success.
 */
#include "missions/UIUserInfo_ChangeName.h"

#include <memory>

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/SlangChecker.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/TutorialDataManager.h"
#include "net/ErrorCode.h"
#include "net/Packet_Name.h"

namespace
{

// The UTF-16 length of UTF-8 text, decoded strictly (no overlong forms, no surrogates, nothing
// above U+10FFFF); none when the text is not valid UTF-8.
std::optional<size_t> NameUtf16Length(std::string_view text)
{
    size_t units = 0;
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t c = 0;
        // The bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4
        // would pass U+10FFFF, so both end in the refusal together with stray continuation bytes.
        if (lead < 0x80)
            length = 1, c = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, c = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, c = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, c = lead & 0x07u;
        else
            return std::nullopt;
        // A sequence cut off by the end of the text is refused here, which also keeps text[i + k]
        // in range below.
        if (i + length > text.size())
            return std::nullopt;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3Fu);
        }
        // The lead range already excludes two-byte overlong forms, so only the longer ones are
        // tested: E0 80 80 decodes to 0, which is below 0x800, and is refused.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return std::nullopt;
        // Code points from U+10000 up take a surrogate pair: F0 9F 98 80 decodes to U+1F600, four
        // bytes that count as 2 units.
        units += c >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units;
}

// Sets length to the size in bytes of the white space found at pos, 1 or 3, and leaves it
// untouched when there is none. pos must lie inside text.
bool IsNameSpaceAt(std::string_view text, size_t pos, size_t& length)
{
    static constexpr std::string_view Ideographic = "\xE3\x80\x80";
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
    {
        length = 1;
        return true;
    }
    if (text.substr(pos, Ideographic.size()) == Ideographic)
    {
        length = Ideographic.size();
        return true;
    }
    return false;
}

} // namespace

std::string UIUserInfo_ChangeName::TrimName(std::string_view text)
{
    size_t length = 0;
    while (!text.empty() && IsNameSpaceAt(text, 0, length))
        text.remove_prefix(length);
    // From the back, the ideographic space has to be looked for three bytes before the end. The
    // test for length 3 rejects an ASCII space at that spot: in "x ab" the space is found there,
    // but "ab" must stay.
    while (!text.empty())
    {
        const char last = text.back();
        if (last == ' ' || last == '\t' || last == '\n' || last == '\r' || last == '\v' || last == '\f')
            text.remove_suffix(1);
        else if (text.size() >= 3 && IsNameSpaceAt(text, text.size() - 3, length) && length == 3)
            text.remove_suffix(3);
        else
            break;
    }
    return std::string(text);
}

std::optional<std::string> UIUserInfo_ChangeName::CheckName(std::string_view name, std::string_view current)
{
    // The empty test comes before the comparison because current is itself empty in the tutorial
    // or without user data, and an empty name would then be reported as unchanged.
    if (name.empty())
        return "ui_please_inputname";
    if (name == current)
        return "ui_same_name";
    // Text that cannot be decoded has no length to measure; the character rule refuses it.
    if (const std::optional<size_t> units = NameUtf16Length(name))
        if (*units < static_cast<size_t>(GameDefine::NameMinLength) ||
            *units > static_cast<size_t>(GameDefine::NameMaxLength))
            return "ui_change_name_error1";
    if (SlangChecker(std::string(name)).CheckSlang())
        return "ui_contain_slang";
    if (!GameUtil_Rules::CheckingEnableText(name))
        return "ui_change_name_error2";
    return std::nullopt;
}

void UIUserInfo_ChangeName::AwakeImpl()
{
    UIBase::AwakeImpl();
    _tutorial = TutorialDataManager::Instance().IsTutorialPlay;
    if (Tutorial)
        Tutorial->SetActive(_tutorial);
    if (Normal)
        Normal->SetActive(!_tutorial);
    // The listeners capture a Ref instead of a raw this, so they can test it before calling into
    // the popup.
    engine::Ref<UIUserInfo_ChangeName> self = this;
    for (const auto& button : {ChangeButton1, ChangeButton2})
        if (button)
            button->OnClick().AddListener([self] {
                if (self)
                    self->ChangeName();
            });
    ShowPlaceholder();
}

void UIUserInfo_ChangeName::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIUserInfo_ChangeName::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    ShowPlaceholder();
}

void UIUserInfo_ChangeName::Update()
{
    UIBase::Update();
    // Polled, because no message handled here reports a change of focus; ShowPlaceholder compares
    // first and so sets the text only when it differs.
    ShowPlaceholder();
}

std::string UIUserInfo_ChangeName::PlaceholderText() const
{
    if (_tutorial || !_userData)
        return {};
    return _userData->UserName();
}

void UIUserInfo_ChangeName::ShowPlaceholder()
{
    if (!Placeholder)
        return;
    const std::string text = Input && Input->IsFocused() ? std::string() : PlaceholderText();
    if (Placeholder->GetText() != text)
        Placeholder->SetText(text);
}

void UIUserInfo_ChangeName::ChangeName()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // A missing Input gives an empty name, which CheckName turns down, so no request goes out.
    const std::string name = TrimName(Input ? std::string_view(Input->GetText()) : std::string_view());
    if (const std::optional<std::string> broken = CheckName(name, PlaceholderText()))
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(*broken));
        return;
    }
    auto packet = std::make_shared<Network::Packet_Name>();
    packet->RequestData()->name = name;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
}

void UIUserInfo_ChangeName::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet && msgID != MessageID::Response_Net_Error)
        return;
    // Replies to other requests reach this listener too; only those for the Name packet concern
    // the popup.
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::Name)
        return;
    if (msgID == MessageID::Response_Net_Error)
    {
        // Only a taken name is toasted here, but any error returns before the pop and the success
        // toast below.
        if (packet->ResponseCode == static_cast<int32_t>(Network::ErrorCode::kNameAlreadyTaken))
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_change_name_error3"));
        return;
    }
    SendMessage(MessageID::Call_UI_Pop);
    SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_name_changed"));
    if (_tutorial)
        SendMessage(MessageID::Event_Tutorial_NameChangeEnd);
}
