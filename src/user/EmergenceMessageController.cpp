/*
 * Builds an overlay with two text boxes and drives them from messages. Create makes the objects
 * and hands their labels and backgrounds to the controller; the setters and Update use these
 * pointers without a check, so Create has to finish before a message is handled. OnMessage turns
 * the payload into a string and passes it to one of the two setters. The urgent box is closed by
 * Update, which shares _isShow and _deltaTime with its setter, while the banner has no timer and
 * changes only through SetNoticeMessage.
 */
#include "user/EmergenceMessageController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace
{

// Above every screen and popup of every scene.
constexpr int OverlaySortingOrder = 30000;

// Anchor and pivot are the same point, so `position` is the distance between that point of the box
// and the same point of the parent, and `size` is the box's full size. The banner's {0.5, 1} with
// {0, -20} hangs it 20 units below the middle of the top edge.
engine::GameObject* Child(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto& rect = engine::ui::RectTransform::Of(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::ui::Text* Label(engine::GameObject* parent)
{
    engine::GameObject* object = engine::GameObject::Create("Text", parent);
    auto& rect = engine::ui::RectTransform::Of(*object);
    // Anchors at opposite corners with a zero size delta stretch the label over its parent,
    // whatever size the parent has.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto* text = object->AddComponent<engine::ui::Text>();
    // Operator texts are shown as typed.
    text->SetRichText(false);
    text->SetFontSize(30);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    return text;
}

// Opacity set at once, any fade still running on the graphic stopped first.
void SetOpacity(engine::ui::Graphic& graphic, float alpha)
{
    // A fade left running would write its own alpha over this one on a later frame.
    engine::tween::KillTarget(&graphic);
    graphic.SetAlpha(alpha);
}

} // namespace

EmergenceMessageController* EmergenceMessageController::Create(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("EmergenceMessage", parent);
    auto& rect = engine::ui::RectTransform::Of(*root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(OverlaySortingOrder);

    engine::GameObject* emergency = Child("EmerBackground", root, {0.5f, 0.5f}, {0, 0}, {1400, 240});
    auto* emergencyBackground = emergency->AddComponent<engine::ui::Image>();
    emergencyBackground->SetColor({0, 0, 0, 0.8f});
    auto* emergencyText = Label(emergency);
    emergencyText->SetWrap(true);
    emergency->SetActive(false);

    engine::GameObject* notice = Child("NoticeBackground", root, {0.5f, 1.0f}, {0, -20}, {600, 60});
    auto* noticeBackground = notice->AddComponent<engine::ui::Image>();
    noticeBackground->SetColor({0, 0, 0, 0.6f});
    auto* noticeText = Label(notice);
    // The banner follows its text: the height first, then the width.
    auto* fitter = noticeText->GameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ui::FitMode::PreferredSize);
    fitter->SetHorizontalFit(engine::ui::FitMode::PreferredSize);
    notice->SetActive(false);

    // The four pointers are filled in only after AddComponent returns, so code that runs during
    // the add must not use them.
    auto* controller = root->AddComponent<EmergenceMessageController>();
    controller->Text_EmerMessage = emergencyText;
    controller->Image_EmerBackground = emergencyBackground;
    controller->Text_NoticeMessage = noticeText;
    controller->Image_NoticeBackground = noticeBackground;
    return controller;
}

void EmergenceMessageController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Net_EmergencyMessage);
    AddListener(MessageID::Event_Net_NoticeMessage);
}

void EmergenceMessageController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A payload that is not a text reads as none.
    const std::string* text = data.As<std::string>();
    // For the banner this means that a payload of another type hides it, just as an empty text
    // does.
    const std::string message = text ? *text : std::string();
    if (msgID == MessageID::Event_Net_EmergencyMessage)
        SetEmergencyMessage(message);
    else if (msgID == MessageID::Event_Net_NoticeMessage)
        SetNoticeMessage(message);
}

void EmergenceMessageController::SetEmergencyMessage(const std::string& message)
{
    Text_EmerMessage->SetText(message);
    Image_EmerBackground->GameObject().SetActive(true);
    _isShow = true;
    // The restart gives a replacing text its full time: one that arrives at second 20 stays until
    // second 50.
    _deltaTime = 0.0f;
    SetOpacity(*Image_EmerBackground, 1.0f);
    SetOpacity(*Text_EmerMessage, 1.0f);
}

void EmergenceMessageController::SetNoticeMessage(const std::string& message)
{
    if (message.empty())
    {
        // Opacity goes to 0 along with the object, so the path below has to set it back to 1 when
        // the next text arrives.
        SetOpacity(*Text_NoticeMessage, 0.0f);
        SetOpacity(*Image_NoticeBackground, 0.0f);
        Image_NoticeBackground->GameObject().SetActive(false);
        return;
    }
    Image_NoticeBackground->GameObject().SetActive(true);
    SetOpacity(*Text_NoticeMessage, 1.0f);
    SetOpacity(*Image_NoticeBackground, 1.0f);
    Text_NoticeMessage->SetText(message);
    // The fitter measures the text, so it is applied after SetText; earlier it would size the
    // label for the previous message.
    if (auto* fitter = Text_NoticeMessage->GameObject().GetComponent<engine::ui::ContentSizeFitter>())
        fitter->Apply();
}

void EmergenceMessageController::Update()
{
    if (!_isShow)
        return;
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime < _showTime)
        return;
    // Clearing the flag makes later frames return at once until SetEmergencyMessage sets it again.
    _isShow = false;
    _deltaTime = 0.0f;
    SetOpacity(*Image_EmerBackground, 0.0f);
    SetOpacity(*Text_EmerMessage, 0.0f);
    Image_EmerBackground->GameObject().SetActive(false);
}
