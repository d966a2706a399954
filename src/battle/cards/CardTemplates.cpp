/*
 * Builds the card widgets of the battle scenes in code and binds each builder to a template name.
 * A builder receives an empty root object, adds the controller component and its child objects,
 * and stores those children in the component's fields. Templates refer to one another by name: the
 * bars and the monster group keep the name of the piece to instantiate later, while the monster
 * slot instantiates a skill card during its own build. Sibling order matters throughout, as later
 * children draw over earlier ones.
 */
#include "battle/cards/CardTemplates.h"

#include <string>

#include "battle/cards/BattleCardLayout.h"

#include "battle/cards/UIBattleCardSlotController_Enemy.h"
#include "battle/cards/UIBattleCardSlotController_Monster.h"
#include "battle/cards/UIBattleCardSlotGroup_Monster.h"
#include "battle/cards/UIBattleCardSlot_Monster.h"
#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using ui_template::Placed;
using ui_template::Stretched;

using BattleCardLayout::CardHeight;
using BattleCardLayout::CardWidth;

// Pictures ignore touches by default, so decoration never covers what lies beneath it. A caller
// that needs touches switches the raycast target back on through the returned image.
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
    // On the 90 × 120 card this centred 78 × 104 picture, raised by 4, leaves 6 units at each
    // side, 4 at the top and 12 at the bottom.
    card->CardImage = Picture(Placed("CardImage", front, {0.5f, 0.5f}, {0, 4}, {78, 104}), {},
                              engine::Color::White());
    // The list is indexed by rank minus one: rank 1's frame goes to entry 0, rank 3's to entry 2.
    // The awakening frame has a field of its own.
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
    // Unlike the face frames, the backs share one list, so this order fixes the indices: ranks 1
    // to 3 at 0 to 2, awakening at 3.
    for (const char* name : {"1", "2", "3", "awaken"})
    {
        GameObject* frame = Stretched((std::string("BackFrame_") + name).c_str(), back);
        Picture(frame, std::string("Sprites/ingame_card_back_") + name, engine::Color::White());
        card->BackList.emplace_back(frame);
    }
    card->Back = back;

    // Made after both faces, so it darkens whichever is shown. It takes no touches itself, which
    // leaves them to the face's ground.
    GameObject* disable = Stretched("Disable", &root);
    card->DisableImage = Picture(disable, {}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
    card->Disable = disable;

    card->FxParent = Stretched("FxParent", &root);
    // A new card is disabled; the overlay follows.
    card->SetEnable(false);
}

using BattleCardLayout::SlotSpace;
constexpr int BarSlots = BattleCardLayout::SlotCount;

// A slot's state overlay, stretched over the slot and hidden at first.
GameObject* Mark(const char* name, GameObject* parent, const char* sprite)
{
    GameObject* mark = Stretched(name, parent);
    Picture(mark, sprite, engine::Color::White());
    mark->SetActive(false);
    return mark;
}

// Shared by the player's and the PvP opponent's bars, so a layout change here moves both. `Bar`
// must offer the fields filled below and `Init()`.
template <class Bar> void BuildSlotBar(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    auto* bar = root.AddComponent<Bar>();
    GameObject* window = Placed("Window", &root, {0.5f, 0.0f}, {0, BattleCardLayout::SlotBarBottomY},
                                {SlotSpace * BarSlots, BattleCardLayout::SlotBarHeight});
    // Offsets run leftwards from the window's right edge: slot 0 stands at -5, slot 1 at
    // -SlotSpace - 5, and the last at -SlotSpace * (BarSlots - 1) - 5. `Slot` equals the slot's
    // index in `CardSlotList`.
    for (int i = 0; i < BarSlots; ++i)
    {
        const std::string name = "Slot_" + std::to_string(i);
        // Slot 0 stands rightmost, as the hand's first card does.
        GameObject* object = Placed(name.c_str(), window, {1.0f, 0.5f}, {-SlotSpace * static_cast<float>(i) - 5.0f, 0},
                                    {CardWidth, CardHeight});
        Picture(object, "Sprites/ingame_slot_frame", engine::Color::White())->SetRaycastTarget(true);
        auto* slot = object->AddComponent<UIBattleCardSlot_Valkyrie>();
        slot->Slot = i;
        // Only the template name is stored; no card is created while the bar is built.
        slot->SkillCardObject = SkillCardTemplate;
        slot->SkillCardParent = Stretched("SkillCardParent", object);
        slot->Card = Stretched("Card", object);
        slot->Card->SetActive(false);
        slot->Move = Mark("Move", object, "Sprites/ingame_slot_move");
        slot->Unselection = Mark("Unselection", object, "Sprites/ingame_slot_blank");
        bar->CardSlotList.emplace_back(slot);
    }
    GameObject* reset = Placed("ResetButton", window, {1.0f, 1.0f}, {0, 40}, {120, 36});
    Picture(reset, "Sprites/ingame_button_reset", engine::Color::White())->SetRaycastTarget(true);
    reset->SetActive(false);
    bar->ResetButton = reset;
    GameObject* notice = Placed("NoticeText", window, {0.5f, 1.0f}, {0, 30}, {600, 30});
    bar->Notice1 = &ui_template::Label(notice, "Notice1", 20, engine::ui::TextAnchor::MiddleCenter)->GameObject();
    bar->Notice2 = &ui_template::Label(notice, "Notice2", 20, engine::ui::TextAnchor::MiddleCenter)->GameObject();
    // Hiding the parent hides both hints while their own active flags stay on.
    notice->SetActive(false);
    bar->NoticeText = notice;
    // Invisible but touchable. As the window's last child it lies over the slots and the reset
    // button, so once active it takes their touches.
    GameObject* block = Stretched("InputBlock", window);
    Picture(block, {}, engine::Color::Clear())->SetRaycastTarget(true);
    block->SetActive(false);
    bar->InputBlock = block;
    // The two poses hang from the root, not the window, so scaling or moving the window leaves
    // them in place. This one repeats the window's own anchor and offset.
    bar->ReadyTransform = Placed("ReadyTransform", &root, {0.5f, 0.0f}, {0, BattleCardLayout::SlotBarBottomY}, {0, 0});
    // The played bar keeps its bottom edge, so it never comes down over the hand.
    GameObject* play = Placed("PlayTransform", &root, {0.5f, 0.0f}, {0, BattleCardLayout::SlotBarBottomY}, {0, 0});
    play->Transform().SetLocalScale({BattleCardLayout::SlotBarPlayScale, BattleCardLayout::SlotBarPlayScale, 1.0f});
    bar->PlayTransform = play;
    bar->Window = window;
    // Comes last, when the slot list and the fields above are filled.
    bar->Init();
}

constexpr float MonsterCardScale = 0.5f;

// The root keeps the full card size and is scaled instead, so fixed-size parts such as the 26 × 26
// mark shrink in proportion: 90 × 120 shows as 45 × 60.
void BuildMonsterSlot(GameObject& root)
{
    engine::ui::RectTransform::Of(root).SetSizeDelta({CardWidth, CardHeight});
    root.Transform().SetLocalScale({MonsterCardScale, MonsterCardScale, 1.0f});
    auto* shown = root.AddComponent<UIBattleCardSlot_Monster>();
    shown->Window = &root;
    GameObject* front = Stretched("Front", &root);
    // Needs the skill card template registered by the time a monster slot is instantiated. The
    // face arrives disabled, as its builder leaves it.
    GameObject* face = engine::Templates::Instantiate(SkillCardTemplate, front);
    shown->SkillCard = face->GetComponent<UISkillCard>();
    shown->Front = front;
    GameObject* back = Stretched("Back", &root);
    Picture(back, "Sprites/ingame_card_back_monster", engine::Color::White());
    shown->Back = back;
}

void BuildMonsterSlotGroup(GameObject& root)
{
    // A UI piece of its own: it follows its monster's head on the screen.
    engine::ui::RectTransform::Of(root);
    auto* group = root.AddComponent<UIBattleCardSlotGroup_Monster>();
    // The group starts with an empty row; it holds just the name of the slot template.
    group->MonsterSlotObject = MonsterSlotTemplate;
    GameObject* layout = GameObject::Create("LayoutTransform", &root);
    auto* row = layout->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(4.0f);
    group->LayoutTransform = layout;
}

void BuildMonsterSlotBar(GameObject& root)
{
    auto* bar = root.AddComponent<UIBattleCardSlotController_Monster>();
    bar->MonsterSlotGroupObject = MonsterSlotGroupTemplate;
    // No window: the card groups follow the monsters in the world, whichever side's turn runs.
}

} // namespace

void RegisterCardTemplates()
{
    engine::Templates::Register(SkillCardTemplate, BuildSkillCard);
    // One builder serves two controller types, differing only in the component placed on the root.
    engine::Templates::Register(PlayerSlotBarTemplate, BuildSlotBar<UIBattleCardSlotController_Valkyrie>);
    engine::Templates::Register(EnemySlotBarTemplate, BuildSlotBar<UIBattleCardSlotController_Enemy>);
    engine::Templates::Register(MonsterSlotBarTemplate, BuildMonsterSlotBar);
    engine::Templates::Register(MonsterSlotGroupTemplate, BuildMonsterSlotGroup);
    engine::Templates::Register(MonsterSlotTemplate, BuildMonsterSlot);
}
