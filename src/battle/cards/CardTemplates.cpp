#include "battle/cards/CardTemplates.h"

#include <string>

#include "battle/cards/UISkillCard.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITemplateParts.h"

namespace
{

using engine::GameObject;
using ui_template::Placed;
using ui_template::Stretched;

constexpr float CardWidth = 90.0f;
constexpr float CardHeight = 120.0f;

engine::ui::Image* Picture(GameObject* object, const std::string& sprite, engine::Color colour)
{
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

void BuildSkillCard(GameObject& root)
{
    engine::ui::RectTransform::Of(root).SetSizeDelta({CardWidth, CardHeight});
    auto* card = root.AddComponent<UISkillCard>();
    card->BoxSize = {CardWidth, CardHeight};

    GameObject* front = Stretched("Front", &root);
    // The face's ground takes the card's touches.
    Picture(front, {}, engine::Color::FromBytes(32, 36, 52))->SetRaycastTarget(true);
    card->CardImage = Picture(Placed("CardImage", front, {0.5f, 0.5f}, {0, 4}, {78, 104}), {},
                              engine::Color::White());
    for (int rank = 1; rank <= 3; ++rank)
    {
        const std::string name = "ActiveSkillFrame_" + std::to_string(rank);
        GameObject* frame = Stretched(name.c_str(), front);
        Picture(frame, "Sprites/ingame_card_frame_" + std::to_string(rank), engine::Color::White());
        card->ActiveSkillFrameList[static_cast<size_t>(rank - 1)] = frame;
    }
    GameObject* awaken = Stretched("AwakenSkillFrame", front);
    Picture(awaken, "Sprites/ingame_card_frame_awaken", engine::Color::White());
    card->AwakenSkillFrame = awaken;
    card->CardMark =
        Picture(Placed("CardMark", front, {0, 1}, {4, -4}, {26, 26}), {}, engine::Color::White());
    card->Front = front;

    GameObject* back = Stretched("Back", &root);
    for (const char* name : {"1", "2", "3", "awaken"})
    {
        GameObject* frame = Stretched((std::string("BackFrame_") + name).c_str(), back);
        Picture(frame, std::string("Sprites/ingame_card_back_") + name, engine::Color::White());
        card->BackList.emplace_back(frame);
    }
    card->Back = back;

    GameObject* disable = Stretched("Disable", &root);
    card->DisableImage = Picture(disable, {}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
    card->Disable = disable;

    card->FxParent = Stretched("FxParent", &root);
    // A new card is disabled; the overlay follows.
    card->SetEnable(false);
}

} // namespace

void RegisterCardTemplates()
{
    engine::Templates::Register(SkillCardTemplate, BuildSkillCard);
}
