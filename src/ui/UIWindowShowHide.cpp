#include "ui/UIWindowShowHide.h"

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace
{
constexpr float MoveDuration = 0.3f;
constexpr float CloseDelay = 0.31f;
} // namespace

void UIWindowShowHide::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Background)
        _backColor = Background->GetColor();
    const auto parse = [this](const std::string& name, MessageID& id, bool& known)
    {
        const auto parsed = EnumFromStringIgnoreCase<MessageID>(name);
        known = parsed.has_value();
        if (known)
            id = *parsed;
        else
            LogManager::LogError("UIWindowShowHide:" + GameObject().Name() + " no message \"" + name + "\"");
    };
    parse(ShowMessageID, _showMessageID, _showKnown);
    parse(HideMessageID, _hideMessageID, _hideKnown);
}

void UIWindowShowHide::AddMessageListener()
{
    MessageListener::AddMessageListener();
    if (_showKnown)
        AddListener(_showMessageID);
    if (_hideKnown)
        AddListener(_hideMessageID);
}

void UIWindowShowHide::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (_showKnown && msgID == _showMessageID && !_show)
        Open();
    else if (_hideKnown && msgID == _hideMessageID && _show)
        Close();
}

void UIWindowShowHide::Open()
{
    GameObject().SetActive(true);
    _show = true;
    if (Background)
    {
        Background->GameObject().SetActive(true);
        engine::Color start = _backColor;
        start.a = 0.0f;
        Background->SetColor(start);
        engine::ui::Fade(*Background, _backColor.a, MoveDuration).SetUpdate(true);
    }
    if (!MoveTransform)
        return;
    MoveTransform->SetActive(true);
    engine::Transform& panel = MoveTransform->Transform();
    engine::Vector3 position = panel.LocalPosition();
    if (Visible == VisibleType::ShowHide)
    {
        position.y = Show_PositionY;
        panel.SetLocalPosition(position);
        return;
    }
    position.y = Visible == VisibleType::DownDown ? Ready_PositionY : Hide_PositionY;
    panel.SetLocalPosition(position);
    engine::tween::LocalMoveY(panel, Show_PositionY, MoveDuration).SetUpdate(true);
}

void UIWindowShowHide::Close()
{
    if (Background)
        engine::tween::KillTarget(*Background);
    if (MoveTransform)
        engine::tween::KillTarget(MoveTransform.Get());
    if (Visible == VisibleType::ShowHide)
    {
        Finish();
        return;
    }
    // The slide is timed in real seconds scaled like the game's time, but a paused game
    // (scale 0) must still see the panel leave.
    const float scale = engine::Time::TimeScale();
    const float f = scale == 0.0f ? 1.0f : scale;
    if (Background)
        engine::ui::Fade(*Background, 0.0f, f * MoveDuration).SetUpdate(true);
    if (MoveTransform)
        engine::tween::LocalMoveY(MoveTransform->Transform(), Hide_PositionY, f * MoveDuration).SetUpdate(true);
    engine::Ref<UIWindowShowHide> self(this);
    engine::tween::DelayedCall(
        f * CloseDelay,
        [self]
        {
            if (self)
                self->Finish();
        },
        true)
        .SetTarget(engine::tween::Target(static_cast<const engine::Component*>(this)));
}

void UIWindowShowHide::Finish()
{
    _show = false;
    if (HideDestory)
    {
        engine::GameObject::Destroy(&GameObject());
        return;
    }
    if (Background)
        Background->GameObject().SetActive(false);
    if (MoveTransform)
        MoveTransform->SetActive(false);
    GameObject().SetActive(false);
}
