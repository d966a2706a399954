/*
 * Builds UI objects in layers. Stretched and Placed create a child and set its rectangle; Fill and
 * Picture add an image to an object the caller already has; the button, cover and panel faces
 * choose between a plain fill and a nine-slice frame on top of those two. IconBeside and Frame
 * combine both steps and return the inner rectangle where the caller goes on building. The scaled
 * widgets start from a named template instead, so their result has to be tested for null.
 */
#include "ui/kit/UITemplateParts.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/Theme.h"

namespace ui_template
{

engine::GameObject* Stretched(const char* name, engine::GameObject* parent)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform::Of(*o).StretchToParent();
    return o;
}

engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(*o);
    // With both anchors on one point the size delta is the rectangle's own size, whatever the
    // parent's size. The pivot on the same point makes the position an offset between matching
    // points: anchor {1, 0.5} with position {-108, 0} puts the child's right edge 108 units left
    // of the parent's right edge.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

engine::ui::Text* Label(engine::GameObject* parent, const char* name, int size, engine::ui::TextAnchor align)
{
    auto* text = Stretched(name, parent)->AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetColor(engine::Color::FromBytes(235, 240, 250));
    text->SetRaycastTarget(false);
    return text;
}

engine::ui::Image* Fill(engine::GameObject* o, engine::Color color, bool raycast)
{
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::ui::Image* Picture(engine::GameObject* o, const std::string& sprite, bool raycast)
{
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(raycast);
    return image;
}

namespace
{

// The art draws each frame 32 px square with 10 px of corner and edge on each side.
engine::ui::Image* Sliced(engine::GameObject* o, const char* sprite, bool raycast)
{
    constexpr float Border = 10.0f;
    engine::ui::Image* image = Picture(o, sprite, raycast);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder(Border, Border);
    return image;
}

} // namespace

engine::ui::Image* Dressed(engine::GameObject* o, Dress dress, bool raycast)
{
    // Indexed by the value of Dress, so the sprites must stay in the order of its enumerators, and
    // a new look needs its sprite at the same place in both.
    static constexpr const char* Sprites[] = {"Sprites/ui_frame_panel", "Sprites/ui_frame_button_primary",
                                              "Sprites/ui_frame_button_secondary", "Sprites/ui_frame_button_danger"};
    return Sliced(o, Sprites[static_cast<int>(dress)], raycast);
}

engine::ui::Image* ButtonFace(engine::GameObject* o, engine::Color tone, bool raycast)
{
    if (tone.a < 1.0f)
        return Fill(o, tone, raycast);
    // The frame is drawn in greys, so that the image's colour gives the button its tone.
    engine::ui::Image* image = Sliced(o, "Sprites/ui_frame_button", raycast);
    image->SetColor(tone);
    return image;
}

engine::ui::Image* CoverFace(engine::GameObject* o, engine::Color tone, bool raycast)
{
    engine::ui::Image* cover = ButtonFace(o, Theme::WithAlpha(tone, 1.0f), raycast);
    cover->SetColor(tone);
    return cover;
}

engine::ui::Image* PanelFace(engine::GameObject* o, engine::Color tone, bool raycast)
{
    if (tone != Theme::Panel && tone != Theme::Frame)
        return Fill(o, tone, raycast);
    // The tone only selects the frame here; it is not applied to the image, so both theme tones
    // give the same picture.
    return Dressed(o, Dress::Panel, raycast);
}

engine::GameObject* IconBeside(engine::GameObject* o, const std::string& sprite, float iconSize, float inset)
{
    // This is the button's real size only while its two anchors coincide, as Placed leaves them;
    // on a stretched button it would be the difference from the parent's size.
    const engine::Vector2 size = engine::ui::RectTransform::Of(*o).SizeDelta();
    Picture(Placed("Icon", o, {0.0f, 0.5f}, {inset, 0}, {iconSize, iconSize}), sprite);
    // The 8 is the gap between icon and label. A button 200 wide with a 40 icon and inset 10 gives
    // a left edge of 58 and a width of 200 - 58 - 10 = 132, so the label ends 10 short of the
    // right edge.
    const float nameLeft = inset + iconSize + 8.0f;
    return Placed("Name", o, {0.0f, 0.5f}, {nameLeft, 0}, {size.x - nameLeft - inset, size.y});
}

engine::GameObject* Frame(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* trim = Placed(name, parent, anchor, position, size);
    Dressed(trim, Dress::Panel);
    // Centred and 4 smaller each way, the body leaves 2 units on every side: a 300 by 200 frame
    // gets a body of 296 by 196.
    engine::GameObject* body = Placed("Body", trim, {0.5f, 0.5f}, {0, 0}, {size.x - 4, size.y - 4});
    Fill(body, engine::Color::Clear());
    return body;
}

engine::GameObject* ScaledWidget(const char* templateName, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 pivot, engine::Vector2 position, float scale)
{
    engine::GameObject* o = engine::Templates::Instantiate(templateName, parent);
    if (o == nullptr)
        return nullptr;
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*o);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    o->Transform().SetLocalScale({scale, scale, 1.0f});
    return o;
}

engine::GameObject* ScaledRewardCell(engine::GameObject* parent, engine::Vector2 position, float size)
{
    constexpr float CommonCellSize = 110.0f;
    engine::GameObject* cell = ScaledWidget("UI/CommonUI/UICommonRewardSlot", parent, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            position, size / CommonCellSize);
    // The scale is worked out for a cell 110 across, so the root is given that size whatever the
    // template set: for a `size` of 55 the scale is 0.5 and 110 units draw as 55.
    if (cell != nullptr)
        engine::ui::RectTransform::Of(*cell).SetSizeDelta({CommonCellSize, CommonCellSize});
    return cell;
}

} // namespace ui_template
