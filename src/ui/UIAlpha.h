#pragma once
// Fades one graphic between transparent and its own starting alpha.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// Takes the image and the label of its own object when it wakes; their starting alpha
/// (the plain label's, else the rich-text label's, else the image's, else 1) is the most
/// it ever shows. Does nothing while its object is inactive, except Stop.
class UIAlpha : public engine::Component
{
public:
    void SetAlpha(float value);
    void Show(float duration);
    void Hide(float duration);
    void Stop();

    float OriginAlpha() const { return _originAlpha; }

protected:
    void Awake() override;

private:
    void FadeTo(float alpha, float duration);

    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Text> _normalText;
    float _originAlpha = 1.0f;
};
