#include "lobby/UILobby_SpeechBalloon.h"

#include <vector>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"

namespace
{

using Key = UIStateInfoManager::Key;

/// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

/// The `index`-th part (from 1) of a '#'-separated list; empty when there is none.
std::string Part(std::string_view list, int32_t index)
{
    int32_t at = 1;
    size_t start = 0;
    while (true)
    {
        const size_t end = std::min(list.find('#', start), list.size());
        if (at == index)
            return std::string(list.substr(start, end - start));
        if (end >= list.size())
            return {};
        start = end + 1;
        ++at;
    }
}

} // namespace

std::string UILobby_SpeechBalloon::WrapText(std::string_view text, int32_t limit)
{
    const std::vector<std::string_view> chars = Characters(text);
    std::vector<std::string_view> result;
    std::vector<std::string_view> run;
    size_t added = 0;
    bool wrapped = false;
    for (size_t i = 0; i < chars.size(); ++i)
    {
        const std::string_view c = chars[i];
        if (c == "\n")
        {
            result.insert(result.end(), run.begin(), run.end());
            run.assign(1, c);
        }
        else if (static_cast<int32_t>(run.size()) < limit)
        {
            run.push_back(c);
        }
        else
        {
            const bool beforeLineFeed = i + 1 < chars.size() && chars[i + 1] == "\n";
            // Text with spaces is cut at a space, the space giving way to the line feed, so
            // that words stay whole: at this character when it is one, else at the run's last
            // one. A run without a space (CJK text, a word longer than the line) is cut at the
            // limit.
            size_t space = 0;
            if (c == " ")
                space = beforeLineFeed ? 0 : run.size();
            else
                for (size_t j = run.size(); j-- > 1;)
                    if (run[j] == " ")
                    {
                        space = j;
                        break;
                    }
            wrapped = true;
            if (space > 0)
            {
                result.insert(result.end(), run.begin(), run.begin() + static_cast<std::ptrdiff_t>(space));
                result.push_back("\n");
                std::vector<std::string_view> carried;
                if (space < run.size())
                    carried.assign(run.begin() + static_cast<std::ptrdiff_t>(space) + 1, run.end());
                if (c != " ")
                    carried.push_back(c);
                run = std::move(carried);
                continue;
            }
            result.insert(result.end(), run.begin(), run.end());
            if (!beforeLineFeed)
            {
                result.push_back("\n");
                ++added;
            }
            run.assign(1, c);
        }
    }
    if (!wrapped)
        return std::string(text);
    std::string out;
    for (std::string_view c : result)
        out += c;
    // The rest of the text after the characters already taken over.
    for (size_t i = result.size() - added; i < chars.size(); ++i)
        out += chars[i];
    return out;
}

engine::ui::Image* UILobby_SpeechBalloon::BalloonImage() const
{
    return GameObject().GetComponent<engine::ui::Image>();
}

void UILobby_SpeechBalloon::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UILobby_SpeechBalloon> self = this;
    if (SpeechButton)
        SpeechButton->OnClick().AddListener([self] {
            if (self)
                self->RenewalSpeech();
        });
    if (auto* image = BalloonImage())
        image->SetAlpha(0.0f);
    if (Speech)
        Speech->SetText("");
}

void UILobby_SpeechBalloon::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Hide);
    AddListener(MessageID::Event_Audio_Voice_LastOne_Length);
}

void UILobby_SpeechBalloon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Show: {
        const std::string* name = data.As<std::string>();
        if (name == nullptr)
            break;
        if (*name != "UIEvent" && *name != "UINotice_Popup" && *name != "UIShop_popup" && *name != "UILobby_01")
            SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
        break;
    }
    case MessageID::Event_UI_Hide:
        if (const std::string* name = data.As<std::string>(); name != nullptr && *name == "UILobby_01")
            Stop();
        break;
    case MessageID::Event_Audio_Voice_LastOne_Length:
        if (_voiceReady)
        {
            _voiceReady = false;
            FadeProduction(data.ValueOr(0.0f));
        }
        break;
    default:
        break;
    }
}

void UILobby_SpeechBalloon::SetSpeech(bool force, int32_t valkyrieID, const std::string& stringKey,
                                      int32_t startIndex, bool first)
{
    _currentValkyrieID = valkyrieID;
    _currentSpeechKey = stringKey;
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    if (!force)
    {
        if (store.ContainsKey(Key::LobbyTavrinFirstSpeech))
            return;
        store.SetInfo(Key::LobbyTavrinFirstSpeech, int32_t{0});
    }
    Stop();
    // A line still waiting would show after this one and cut it: only the newest shows.
    _pendingSpeech.Kill();
    int32_t index = startIndex + 1;
    if (index > MaxString)
        index = 1;
    _currentIndex = index;
    store.SetInfo(Key::LobbyTavrinFirstSpeech, index);
    ShowSpeech(first ? FirstShowDelay : 0.0f, first);
}

void UILobby_SpeechBalloon::RenewalSpeech()
{
    if (_currentSpeechKey.empty())
        return;
    const engine::Payload shown = UIStateInfoManager::Instance().GetInfo(Key::LobbyTavrinFirstSpeech);
    SetSpeech(true, _currentValkyrieID, _currentSpeechKey, shown.ValueOr<int32_t>(0), false);
}

void UILobby_SpeechBalloon::Stop()
{
    _fadeIn.Kill();
    _fadeOutImage.Kill();
    _fadeOutText.Kill();
    if (auto* image = BalloonImage())
        image->SetAlpha(0.0f);
    if (Speech)
        Speech->SetAlpha(0.0f);
    SendMessage(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UILobby_SpeechBalloon::FadeProduction(float delay)
{
    _fadeIn.Kill();
    engine::ui::Image* image = BalloonImage();
    engine::Ref<engine::ui::Image> imageRef = image;
    engine::Ref<engine::ui::Text> textRef = Speech;
    auto alpha = [imageRef]() { return imageRef ? imageRef->Alpha() : 0.0f; };
    auto setAlpha = [imageRef, textRef](float a) {
        if (imageRef)
            imageRef->SetAlpha(a);
        if (textRef)
            textRef->SetAlpha(a);
    };
    _fadeIn = engine::tween::To(alpha, setAlpha, 1.0f, FadeTime)
                  .SetUpdate(true)
                  .SetTarget(engine::tween::Target(this))
                  .OnComplete([setAlpha] { setAlpha(1.0f); });
    _fadeOutImage.Kill();
    _fadeOutText.Kill();
    const float wait = delay <= 0.0f ? DefaultDelayTime : delay;
    _fadeOutImage = engine::tween::To(alpha, [imageRef](float a) { if (imageRef) imageRef->SetAlpha(a); }, 0.0f, FadeTime)
                        .SetDelay(wait)
                        .SetUpdate(true)
                        .SetTarget(engine::tween::Target(this));
    _fadeOutText = engine::tween::To([textRef]() { return textRef ? textRef->Alpha() : 0.0f; },
                                     [textRef](float a) { if (textRef) textRef->SetAlpha(a); }, 0.0f, FadeTime)
                       .SetDelay(wait)
                       .SetUpdate(true)
                       .SetTarget(engine::tween::Target(this));
}

void UILobby_SpeechBalloon::ShowSpeech(float delay, bool first)
{
    engine::Ref<UILobby_SpeechBalloon> self = this;
    _pendingSpeech = engine::tween::DelayedCall(delay, [self, first] {
                         if (self)
                             self->SpeechStep(first);
                     }, true).SetTarget(engine::tween::Target(this));
}

void UILobby_SpeechBalloon::SpeechStep(bool first)
{
    int32_t limit = MaxHorizonCount_Kor;
    switch (TextManager::Instance().CurrentLanguage())
    {
    case TextManager::Language::EN: limit = MaxHorizonCount_Eng; break;
    case TextManager::Language::JA: limit = MaxHorizonCount_Jap; break;
    case TextManager::Language::TW: limit = MaxHorizonCount_Taw; break;
    default: break;
    }
    const auto heroine = Table_Manager::Instance().GetData<Table_Character>(_currentValkyrieID);
    const std::string textKey = first ? GameUtil::GetValkyrie_LoginSpeechTextKey(heroine ? heroine->image_key : "")
                                      : _currentSpeechKey + std::to_string(_currentIndex);
    const std::string text = TextManager::Instance().GetText(textKey);
    if (text.empty() || text == textKey)
    {
        GameObject().SetActive(false);
        return;
    }
    if (!TutorialDataManager::Instance().IsTutorialPlay)
    {
        const auto voice = Table_Manager::Instance().GetData<Table_Voice>(_currentValkyrieID);
        const std::string clip = !voice ? std::string() : first ? Part(voice->ui_login, 1)
                                                                : Part(voice->ui_base, _currentIndex);
        if (!clip.empty())
        {
            _voiceReady = true;
            // Answered inside the call with the clip's length, which starts the fades.
            SendMessageImmediate(MessageID::Call_Audio_Voice_LastOne, clip);
        }
        else
        {
            FadeProduction(DefaultDelayTime);
        }
    }
    GameObject().SetActive(true);
    if (Speech)
        Speech->SetText(WrapText(text, limit));
}
