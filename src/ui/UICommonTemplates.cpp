/*
 * Builds the common widgets in code and registers each builder under the template name that other
 * code instantiates. A builder receives the root object, adds child objects in drawing order, and
 * stores them in the public fields of the widget component. The team panel instantiates the
 * character cell by its registered name, so the two names must stay equal. The illustration
 * builder differs in that it takes its content from the object asset being built.
 */
#include "ui/UICommonTemplates.h"

#include <string>

#include "resources/AssetBundleManager.h"
#include "resources/BundleAsset.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSpineIllust.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Grades a cell can show (base grade plus transcendence), awakening steps and rebirth pips.
constexpr int Grades = 5;
constexpr int AwakenSteps = 5;
constexpr int RebirthPips = 5;

using ui_template::Placed;
using ui_template::Stretched;

// Pictures ignore pointer hits by default, so decoration does not take taps meant for what lies
// under it. Leave out the sprite where the widget chooses it at run time.
engine::ui::Image* Picture(GameObject* object, const std::string& sprite = {})
{
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

engine::ui::Text* Label(GameObject* object, int size, engine::ui::TextAnchor align)
{
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetRaycastTarget(false);
    // Numbers only; never markup.
    text->SetRichText(false);
    return text;
}

// Names count from 1 but the list from 0: "frame_grade_" with 5 gives "Sprites/frame_grade_1" at
// index 0 and "Sprites/frame_grade_5" at index 4. Readers of these lists therefore index by value
// − 1.
std::vector<std::string> Numbered(const char* prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string("Sprites/") + prefix + std::to_string(i));
    return names;
}

// Later children draw over earlier ones, so the portrait comes first, the frame and marks lie on
// it, and the selection frame and dead overlay cover them all.
void BuildCharacterSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({120, 120});
    auto* slot = root.AddComponent<UICommonCharacterSlot>();
    slot->CharacterImage = Picture(Stretched("CharacterImage", &root), "Sprites/character_silhouette");
    slot->GradeFrame = Picture(Stretched("GradeFrame", &root));
    slot->GradeMark = Picture(Placed("GradeMark", &root, {0, 1}, {4, -4}, {28, 28}));
    slot->AwakenMark = Picture(Placed("AwakenMark", &root, {1, 1}, {-4, -4}, {24, 24}));
    GameObject* rebirth = Placed("RebirthWindow", &root, {0.5f, 0}, {0, 22}, {70, 12});
    // Pips are 10 wide and 14 apart, at offsets 2, 16, 30, 44 and 58 in a window 70 wide. More
    // pips or a wider step need a wider window.
    for (int i = 0; i < RebirthPips; ++i)
        Picture(Placed(("Pip_" + std::to_string(i)).c_str(), rebirth, {0, 0.5f}, {2.0f + 14.0f * i, 0}, {10, 10}),
                "Sprites/pip_rebirth");
    slot->RebirthWindow = rebirth;
    GameObject* level = Placed("LevelWindow", &root, {0, 0}, {4, 4}, {48, 20});
    Picture(level, "Sprites/panel");
    slot->LevelWindow = level;
    slot->Level = Label(Stretched("Level", level), 16, engine::ui::TextAnchor::MiddleCenter);
    GameObject* leader = Placed("LeaderMark", &root, {1, 0}, {-4, 4}, {28, 28});
    Picture(leader, "Sprites/mark_leader");
    slot->LeaderMark = leader;
    GameObject* selection = Stretched("Selection", &root);
    Picture(selection, "Sprites/frame_selection");
    slot->Selection = selection;
    GameObject* dead = Stretched("Dead", &root);
    Picture(dead, "Sprites/overlay_dead");
    // The overlay covers the whole cell, so it starts hidden.
    dead->SetActive(false);
    slot->Dead = dead;
    slot->GradeFrameSprites = Numbered("frame_grade_", Grades);
    slot->GradeMarkSprites = Numbered("mark_grade_", Grades);
    slot->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);
}

void BuildTeamInfo(GameObject& root)
{
    constexpr int Cells = 4;
    // Four cells at 130 each plus 110 for the formation block give a width of 630.
    RectTransform::Of(root).SetSizeDelta({Cells * 130.0f + 110.0f, 140});
    auto* team = root.AddComponent<UICommonTeamInfo>();
    GameObject* formation = Placed("Formation", &root, {0, 0.5f}, {0, 0}, {100, 120});
    team->FormationIcon = Picture(Placed("FormationIcon", formation, {0.5f, 1}, {0, 0}, {80, 80}));
    team->FormationLevel =
        Label(Placed("FormationLevel", formation, {0.5f, 0}, {0, 0}, {100, 30}), 18, engine::ui::TextAnchor::MiddleCenter);
    for (int i = 0; i < Cells; ++i)
    {
        GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", &root);
        RectTransform& rt = RectTransform::Of(*cell);
        // Anchor and pivot both sit at the middle of the left edge, so the position below is the
        // distance from the panel's left side to the cell's left side.
        rt.SetAnchors({0, 0.5f}, {0, 0.5f});
        rt.SetPivot({0, 0.5f});
        // Cells start at 110, 240, 370 and 500, clear of the formation block, which is 100 wide.
        // As a cell is 120 wide, the gap between two is 10 and the last ends at 620.
        rt.SetAnchoredPosition({110.0f + 130.0f * i, 0});
        cell->SetName("Slot_" + std::to_string(i));
        team->InfoSlots.emplace_back(cell->GetComponent<UICommonCharacterSlot>());
    }
}

// The order of the children sets the layers: back, back effects, the pictures, front effects, and
// the count last so that effects do not cover the number.
void BuildRewardSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({110, 110});
    root.AddComponent<engine::ui::Button>();
    GameObject* window = Stretched("Window", &root);
    GameObject* back = Stretched("Back", window);
    // `Picture` turned pointer hits off; the back turns them on again and is the one graphic built
    // here that catches them for the cell's button.
    Picture(back, "Sprites/panel")->SetRaycastTarget(true);
    GameObject* backFx = Stretched("BackFx", window);
    GameObject* icon = Placed("Icon", window, {0.5f, 0.5f}, {0, 6}, {80, 80});
    GameObject* piece = Placed("ValkryeImage", window, {0.5f, 0.5f}, {0, 6}, {90, 90});
    GameObject* pieceGrade = Placed("ValkryeImageGrade", piece, {0, 1}, {0, 0}, {28, 28});
    // Only an empty holder; no character cell is built into the template.
    GameObject* character = Stretched("CharacterSlot", window);
    GameObject* frontFx = Stretched("FrontFx", window);
    GameObject* count = Placed("Count", window, {1, 0}, {-6, 2}, {100, 26});

    auto* slot = root.AddComponent<UICommonRewardSlot>();
    slot->Window = window;
    slot->Back = back;
    slot->BackFx = backFx;
    slot->FrontFx = frontFx;
    slot->Icon = Picture(icon);
    slot->ValkryeImage = Picture(piece);
    slot->ValkryeImageGrade = Picture(pieceGrade);
    slot->CharacterSlot = character;
    slot->Count = Label(count, 20, engine::ui::TextAnchor::LowerRight);
    slot->Sprites_Grade = Numbered("mark_grade_", Grades);

    // The appear: a short clip the cell replays from its start; effects come with content
    // that has them.
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    animator->AddState("Appear", engine::skeleton::AnimationClip{"Appear", 0.3f, false, {}});
    // Runs on real time like the delays before the appear, so the clip also plays while the game
    // is paused.
    animator->SetUnscaledTime(true);
    slot->Animator = animator;
}

// The bundle of an animated illustration object: its character's key, the part of its name
// after "illustration_move_ally_" or "illustration_move_npc_" up to the next '_'.
std::string IllustrationBundle(std::string_view object)
{
    for (std::string_view prefix : {std::string_view("illustration_move_ally_"), std::string_view("illustration_move_npc_")})
        if (object.substr(0, prefix.size()) == prefix)
        {
            const std::string_view rest = object.substr(prefix.size());
            // "illustration_move_ally_abc_01" gives "abc". With no further '_' the search finds
            // nothing and the whole rest of the name is taken.
            return std::string(rest.substr(0, rest.find('_')));
        }
    return {};
}

// An animated illustration: a figure whose skeleton data the object names, from the
// character's bundle.
void BuildIllustrationSpine(GameObject& root)
{
    RectTransform::Of(root);
    auto* figure = root.AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->SetRaycastTarget(false);
    root.AddComponent<UICommonSpineIllust>();
    const ObjectAsset* asset = ObjectAsset::Building();
    // The figure and marker are already in place, so each early exit from here on leaves a
    // complete object that merely has no skeleton data.
    if (asset == nullptr)
        return;
    const std::string bundle = IllustrationBundle(asset->Name());
    if (bundle.empty())
        return;
    // The bundle comes from the object's name, but the asset inside it from the "skeletonData"
    // parameter, so both have to fit. If the load yields nothing, the figure stays uninitialized.
    if (auto data = AssetBundleManager::Instance().Load<engine::skeleton::SkeletonData>(bundle,
                                                                                       asset->Parameter("skeletonData")))
        figure->Initialize(data);
}

} // namespace

// Must run before any of these names is instantiated, including the character cell that the team
// panel asks for while it is being built.
void RegisterCommonWidgetTemplates()
{
    engine::Templates::Register("UI/CommonUI/UICommonCharacterSlot", BuildCharacterSlot);
    engine::Templates::Register("UI/CommonUI/UICommonTeamInfo", BuildTeamInfo);
    engine::Templates::Register("UI/CommonUI/UICommonRewardSlot", BuildRewardSlot);
    engine::Templates::Register("Illustration_Spine", BuildIllustrationSpine);
}
