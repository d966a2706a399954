/*
 * Sets or fades the alpha of the image and label on its own object. Awake finds them and keeps the
 * starting alpha; SetAlpha writes directly, while Show and Hide go through FadeTo, towards that
 * alpha or zero.
 */
#include "ui/UIAlpha.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

void UIAlpha::Awake()
{
    engine::GameObject& self = GameObject();
    _image = self.GetComponent<engine::ui::Image>();
    if (auto* label = self.GetComponent<engine::ui::Text>())
    {
        // A label is stored in exactly one of the two fields, so it is never faded twice.
        if (label->SupportRichText())
            _text = label;
        else
            _normalText = label;
    }
    if (_normalText)
        _originAlpha = _normalText->Alpha();
    else if (_text)
        _originAlpha = _text->Alpha();
    else if (_image)
        _originAlpha = _image->Alpha();
}

void UIAlpha::SetAlpha(float value)
{
    if (!GameObject().ActiveInHierarchy())
        return;
    // With a starting alpha of 0.6, a value of 1 gives 0.6 and 0.3 stays 0.3.
    const float alpha = std::min(_originAlpha, value);
    if (_image)
        _image->SetAlpha(alpha);
    if (_text)
        _text->SetAlpha(alpha);
    if (_normalText)
        _normalText->SetAlpha(alpha);
}

void UIAlpha::FadeTo(float alpha, float duration)
{
    if (!GameObject().ActiveInHierarchy())
        return;
    // Without this, an earlier fade would keep writing the same alpha alongside the new one.
    Stop();
    const auto fade = [alpha, duration](engine::ui::Graphic* graphic)
    {
        if (graphic != nullptr)
            engine::ui::Fade(*graphic, alpha, duration).SetEase(engine::tween::Ease::OutQuad);
    };
    fade(_image.Get());
    fade(_text.Get());
    fade(_normalText.Get());
}

void UIAlpha::Show(float duration)
{
    FadeTo(_originAlpha, duration);
}

void UIAlpha::Hide(float duration)
{
    FadeTo(0.0f, duration);
}

void UIAlpha::Stop()
{
    if (_image)
        engine::tween::KillTarget(*_image);
    if (_text)
        engine::tween::KillTarget(*_text);
    if (_normalText)
        engine::tween::KillTarget(*_normalText);
}
