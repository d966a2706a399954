/*
 * Builds a body image with a face image as its child under Window, and swaps, mirrors, tints and
 * moves them by key. SetIllustration drops the old pair and either loads at once or stores the
 * request for OnEnable. Load creates the pair, applies the story offset for its name and fades
 * both in. The other methods work on that pair through its references and do nothing while it is
 * absent. _imageKey names the current or pending character and is cleared when a load fails.
 */
#include "ui/UICommonMoveImage.h"

#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/UISprite.h"

namespace
{
constexpr float ImageSize = 1000.0f;

// One lookup shared by all slots. It is empty until SetStoryPositionLookup has run, so Load tests
// it before calling it.
StoryPositionLookup& Lookup()
{
    static StoryPositionLookup lookup;
    return lookup;
}

// A face of the character: a heroine's, else an NPC's (empty emotion: the base face).
ResourceLoad::SpritePtr Face(const std::string& name, const std::string& emotion)
{
    if (auto face = ResourceLoad::GetCharacterEmotionImage(name, emotion))
        return face;
    return ResourceLoad::GetEmotionNPCCharacterImage(name, emotion);
}

void SetSize(engine::ui::Image& image, engine::Vector2 size)
{
    engine::ui::RectTransform& rt = image.RectTransform();
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.y);
}

engine::ui::Image* CreateImage(const std::string& name, engine::GameObject* parent)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*object);
    rt.SetSizeDelta({ImageSize, ImageSize});
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(false);
    // Starts invisible; the fade at the end of Load brings it up.
    image->SetAlpha(0.0f);
    object->Transform().SetLocalScale({1, 1, 1});
    object->Transform().SetLocalPosition({0, 0, 0});
    return image;
}
} // namespace

void UICommonMoveImage::SetStoryPositionLookup(StoryPositionLookup lookup) { Lookup() = std::move(lookup); }

void UICommonMoveImage::AwakeImpl()
{
    UIBase::AwakeImpl();
    const engine::Vector3 p = Transform().LocalPosition();
    // The resting place that InitPosition returns to, taken before a story step can move the
    // widget.
    _oriPos = {p.x, p.y};
}

void UICommonMoveImage::OnEnable()
{
    UIBase::OnEnable();
    if (!_loadDelay)
        return;
    // Cleared before the load, so the request is served once and a later enable does not build a
    // second pair.
    _loadDelay = false;
    Load(_characterResourceName, _delayEmotion);
    // Has to follow Load, because a new body starts at scale 1, unmirrored.
    SetFlip(_delayFlip);
}

void UICommonMoveImage::SetIllustration(const std::string& imageKey, bool isFlip, const std::string& emotion)
{
    if (imageKey == _imageKey)
        return;
    // Must come before the new key is stored, since RemoveTarget clears _imageKey.
    RemoveTarget();
    if (Window)
        Window->SetActive(false);
    _imageKey = imageKey;
    if (IsActiveAndEnabled())
        Load(imageKey, emotion);
    else
    {
        // The call's emotion and flip go with the deferred load; the flip below has no body
        // to act on yet.
        _characterResourceName = imageKey;
        _delayEmotion = emotion;
        _delayFlip = isFlip;
        _loadDelay = true;
    }
    SetFlip(isFlip);
    // The slot may have been moved for the previous character, so the new one starts from the
    // resting place.
    InitPosition();
}

void UICommonMoveImage::Load(const std::string& name, const std::string& emotion)
{
    // Heroine art is tried first, then NPC art under the same name.
    auto body = ResourceLoad::GetCharacterFullIllustImage(name, 0);
    if (!body)
        body = ResourceLoad::GetNPCCharacterImage(name);

    // Story data writes "none" for the base face, which the resources know by an empty emotion.
    const std::string faceKey = emotion == "none" ? std::string() : emotion;
    auto face = Face(name, faceKey);
    if (!face)
        LogManager::LogError("!! Wrong Emotion Key !! ResourceKey : " + _imageKey + " / EmotionKey :" + emotion);
    _emotionKey = face ? faceKey : std::string();

    // Forgetting the key lets the same character be asked for again; otherwise the equal-key check
    // in SetIllustration would refuse the retry.
    if (!body || !Window)
    {
        _imageKey.clear();
        _emotionKey.clear();
        return;
    }
    engine::ui::Image* bodyImage = CreateImage(name, Window.Get());
    ui_sprite::Apply(*bodyImage, body);
    // The face is a child of the body, so moving or mirroring the body carries it along.
    engine::ui::Image* faceImage = CreateImage(name, &bodyImage->GameObject());
    if (face)
        ui_sprite::Apply(*faceImage, face);
    _normalImageCharacter = &bodyImage->GameObject();
    _normalIllustration = bodyImage;
    _normalIllustrationFace = faceImage;

    if (Lookup())
        if (auto position = Lookup()(name))
        {
            engine::Transform& t = bodyImage->Transform();
            const engine::Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x + position->Posistion.x, p.y + position->Posistion.y, p.z + position->Posistion.z});
            // Scale is an amount added to the size and not a factor: a width of 1000 with a
            // Scale.x of 200 becomes 1200.
            const engine::Vector2 grow{position->Scale.x, position->Scale.y};
            SetSize(*faceImage, faceImage->RectTransform().Size() + grow);
            SetSize(*bodyImage, bodyImage->RectTransform().Size() + grow);
        }

    for (engine::ui::Image* image : {bodyImage, faceImage})
        engine::ui::Fade(*image, 1.0f, FadeInDuration).SetEase(engine::tween::Ease::Linear).SetUpdate(true);
    Window->SetActive(true);
}

void UICommonMoveImage::SetEmotion(const std::string& emotion)
{
    engine::ui::Image* face = _normalIllustrationFace.Get();
    if (face == nullptr)
        return;
    if (emotion == "none")
    {
        // If no base face is found, the present face and its key stay as they are.
        if (auto sprite = Face(_imageKey, ""))
        {
            ui_sprite::Apply(*face, sprite);
            _emotionKey.clear();
        }
        return;
    }
    if (auto sprite = Face(_imageKey, emotion))
    {
        ui_sprite::Apply(*face, sprite);
        _emotionKey = emotion;
        return;
    }
    // The old face stays on screen, but its key is cleared because the requested emotion is not
    // the one shown.
    LogManager::LogError("!! Wrong Emotion Key !! ResourceKey : " + _imageKey + " / EmotionKey :" + emotion);
    _emotionKey.clear();
}

void UICommonMoveImage::SetFlip(bool flip)
{
    // Mirrors by a negative x scale on the body alone; the face, being its child, turns with it.
    if (engine::GameObject* body = _normalImageCharacter.Get())
        body->Transform().SetLocalScale({flip ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void UICommonMoveImage::SetColorActive(bool isActive)
{
    engine::ui::Image* body = _normalIllustration.Get();
    if (body == nullptr)
        return;
    const float v = isActive ? 1.0f : 0.5f;
    // The current alpha is kept, so dimming in the middle of a fade does not make the character
    // jump to full opacity. The face takes the body's alpha and the two stay alike.
    const float alpha = body->Alpha();
    body->SetColor({v, v, v, alpha});
    if (engine::ui::Image* face = _normalIllustrationFace.Get())
        face->SetColor({v, v, v, alpha});
}

void UICommonMoveImage::RemoveTarget()
{
    if (engine::GameObject* body = _normalImageCharacter.Get())
        engine::GameObject::Destroy(body);
    // The references are dropped together with the object, so the null checks in the other methods
    // see an empty slot at once.
    _normalImageCharacter.Reset();
    _normalIllustration.Reset();
    _normalIllustrationFace.Reset();
    if (Window)
        Window->SetActive(false);
    _imageKey.clear();
}

void UICommonMoveImage::InitPosition()
{
    const engine::Vector3 p = Transform().LocalPosition();
    // Only x and y go back; z keeps its present value.
    Transform().SetLocalPosition({_oriPos.x, _oriPos.y, p.z});
}

std::pair<engine::ui::Image*, engine::ui::Image*> UICommonMoveImage::GetTargetObject() const
{
    return {_normalIllustration.Get(), _normalIllustrationFace.Get()};
}

// True while a body is present, false for an empty slot.
bool UICommonMoveImage::EmptyCheck() const { return _normalImageCharacter.Get() != nullptr; }

bool UICommonMoveImage::SpriteExist() const
{
    const engine::ui::Image* body = _normalIllustration.Get();
    return body != nullptr && !body->Sprite().empty();
}

void UICommonMoveImage::ModifyStoryPosition(const Story_Position& pos)
{
    // A position for another character than the one in this slot is ignored.
    if (pos.Key != _imageKey)
        return;
    engine::ui::Image* body = _normalIllustration.Get();
    if (body == nullptr)
        return;
    body->Transform().SetLocalPosition({1.0f + pos.Posistion.x, 1.0f + pos.Posistion.y, 1.0f + pos.Posistion.z});
    // Counted from the base size and not from the present one, so repeated calls do not add up: a
    // Scale.x of 200 gives 1200 each time.
    const engine::Vector2 size{ImageSize + pos.Scale.x, ImageSize + pos.Scale.y};
    if (engine::ui::Image* face = _normalIllustrationFace.Get())
        SetSize(*face, size);
    SetSize(*body, size);
}
