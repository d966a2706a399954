/*
 * Gives units their info bars and keeps the bars ordered and apart. A created unit goes to AddBar,
 * which wakes a spare bar or instantiates one and appends it to _infoBarList; a death message
 * takes the entry out again. SortBars runs on its two messages and sets the sibling order, while
 * StackBars runs in PrepareDraw and moves only each bar's inner window. _infoBarObjects holds the
 * preloaded bars, and being inactive is what marks one as spare.
 */
#include "battle/view/unit/BattleCharacterInfoBarController.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/view/unit/InfoBarStack.h"
#include "battle/view/unit/UIBattleCharacterInfoBar.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"

using ID = MessageID;

void BattleCharacterInfoBarController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // A bar that cannot be instantiated is skipped, so there may be fewer than eight spares;
    // AddBar then makes bars on demand.
    for (int i = 0; i < PreloadCount; ++i)
        if (engine::GameObject* bar = NewBar(HPBarObject))
            _infoBarObjects.emplace_back(bar);
}

void BattleCharacterInfoBarController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_CreatedAlly, ID::Event_Battle_CreatedMonster, ID::Event_Battle_CreatedEnemy,
                  ID::Call_Battle_ShowCharacterInfoBar, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadMonster, ID::Event_Battle_DeadEnemy})
        AddListener(id);
}

std::vector<UIBattleCharacterInfoBar*> BattleCharacterInfoBarController::InfoBars() const
{
    std::vector<UIBattleCharacterInfoBar*> bars;
    // A bar waiting to be destroyed still has a live handle, so the null check alone would let it
    // through.
    for (const auto& bar : _infoBarList)
        if (UIBattleCharacterInfoBar* b = bar.Get(); b != nullptr && !b->GameObject().IsDestroyPending())
            bars.push_back(b);
    return bars;
}

void BattleCharacterInfoBarController::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedAlly:
    case ID::Event_Battle_CreatedMonster:
    case ID::Event_Battle_CreatedEnemy: AddBar(BattleCharacter::FromPayload(data)); break;
    case ID::Call_Battle_ShowCharacterInfoBar:
    case ID::Event_Battle_AllMonsterAearDirectionEnd: SortBars(); break;
    // The other player's units die too: their bars leave the list like the others.
    case ID::Event_Battle_DeadAlly:
    case ID::Event_Battle_DeadMonster:
    case ID::Event_Battle_DeadEnemy: RemoveBar(BattleCharacter::FromPayload(data)); break;
    default: break;
    }
}

engine::GameObject* BattleCharacterInfoBarController::NewBar(const std::string& templateName)
{
    engine::GameObject* bar = engine::Templates::Instantiate(templateName, &GameObject());
    if (bar != nullptr)
        bar->SetActive(false);
    return bar;
}

void BattleCharacterInfoBarController::AddBar(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    // Units that are not monsters fail the cast and count as Type_Boss::None, so they get an
    // ordinary bar.
    const auto* monster = dynamic_cast<const BattleCharacterMonster*>(unit);
    const Type_Boss boss = monster != nullptr ? monster->BossType : Type_Boss::None;
    if (boss == Type_Boss::Main || boss == Type_Boss::Raid)
        return;
    engine::GameObject* object = nullptr;
    if (boss == Type_Boss::Normal)
    {
        object = NewBar(NormalBossHPBarObject);
    }
    else
    {
        // Bars made on demand are not added to _infoBarObjects, so this search covers just the
        // preloaded ones. With all eight active, the next unit gets a new bar.
        const auto spare = std::find_if(_infoBarObjects.begin(), _infoBarObjects.end(),
                                        [](const engine::Ref<engine::GameObject>& o) { return o && !o->ActiveSelf(); });
        object = spare != _infoBarObjects.end() ? spare->Get() : NewBar(HPBarObject);
    }
    UIBattleCharacterInfoBar* bar = object != nullptr ? object->GetComponent<UIBattleCharacterInfoBar>() : nullptr;
    if (bar == nullptr)
        return;
    // Activation also takes the bar out of the spares, so the next unit cannot be given the same
    // one.
    object->SetActive(true);
    object->SetName(fmt::format("InfoBar{}", index++));
    bar->SetCharacter(unit);
    bar->SetEnableHpAndCondition(true);
    object->SetParent(&GameObject());
    _infoBarList.emplace_back(bar);
}

void BattleCharacterInfoBarController::RemoveBar(const BattleCharacter* unit)
{
    // Handles to destroyed bars go first, because the search below dereferences each handle
    // without a check.
    std::erase_if(_infoBarList, [](const engine::Ref<UIBattleCharacterInfoBar>& bar) { return !bar; });
    const auto it = std::find_if(_infoBarList.begin(), _infoBarList.end(),
                                 [unit](const engine::Ref<UIBattleCharacterInfoBar>& bar) {
                                     return bar->Character() == unit;
                                 });
    if (it != _infoBarList.end())
        _infoBarList.erase(it);
}

void BattleCharacterInfoBarController::SortBars()
{
    std::erase_if(_infoBarList, [](const engine::Ref<UIBattleCharacterInfoBar>& bar) {
        return !bar || bar->GameObject().IsDestroyPending();
    });
    // By depth over the heads where they are now, also after frames nothing drew.
    for (const auto& bar : _infoBarList)
        bar->FollowHead();
    // Ascending z puts the nearest bar first. Depths 5, 2 and 9 sort to 2, 5, 9, and the loop
    // below leaves the siblings as 9, 5, 2. Stability keeps bars of equal depth from trading
    // places between sorts.
    std::stable_sort(_infoBarList.begin(), _infoBarList.end(),
                     [](const engine::Ref<UIBattleCharacterInfoBar>& a, const engine::Ref<UIBattleCharacterInfoBar>& b) {
                         return a->GameObject().Transform().Position().z < b->GameObject().Transform().Position().z;
                     });
    // Each to the front in turn: the deepest ends first (drawn first), the nearest last.
    for (const auto& bar : _infoBarList)
        bar->GameObject().SetAsFirstSibling();
}

void BattleCharacterInfoBarController::PrepareDraw() { StackBars(); }

void BattleCharacterInfoBarController::StackBars()
{
    // Without a main camera the windows keep the offsets they last had.
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        return;
    // The two vectors run in parallel: lifts[i] answers heads[i] and belongs to windows[i], so a
    // bar adds to both or to neither.
    std::vector<engine::GameObject*> windows;
    std::vector<engine::Vector2> heads;
    for (const auto& ref : _infoBarList)
    {
        UIBattleCharacterInfoBar* bar = ref.Get();
        engine::GameObject* window = bar != nullptr ? bar->BarWindow.Get() : nullptr;
        const BattleCharacter* unit = bar != nullptr ? bar->Character() : nullptr;
        // A skipped bar neither moves nor takes up room, so a dead unit's bar stops pushing its
        // neighbours.
        if (window == nullptr || unit == nullptr || unit->IsDead || !unit->HeadPos ||
            !window->ActiveInHierarchy() || window->GetComponent<engine::ui::RectTransform>() == nullptr)
            continue;
        // The head's screen point in the bar's own UI units (a UI object's world scale is the
        // screen's pixels per UI unit).
        const float scale = std::max(1e-6f, bar->GameObject().Transform().LossyScale().x);
        // At 2 pixels per unit a head at screen (300, 500) becomes (150, 250). The lower bound on
        // scale keeps the division defined for a bar scaled to zero.
        const engine::Vector3 screen = camera->WorldToScreenPoint(unit->HeadPos->Transform().Position());
        windows.push_back(window);
        heads.push_back({screen.x / scale, screen.y / scale});
    }
    const std::vector<float> lifts = InfoBarStack::Lifts(heads);
    for (size_t i = 0; i < windows.size(); ++i)
        engine::ui::RectTransform::Of(*windows[i]).SetAnchoredPosition({0.0f, lifts[i]});
}
