/*
 * Turns text requests into texts that are spaced in time and kept apart on screen. OnMessage files
 * each request under its unit, and the next Update hands the batch to Release, which spawns the
 * pooled object at once and starts ShowAfter to show it after its delay. ShowAfter appends the
 * text to _shown, and Layout goes through that list in LatePrepareDraw to lift each text clear.
 * Prune drops texts whose Enabled() has turned false.
 */
#include "battle/view/unit/BattleCharacterTextController.h"

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleFX.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/view/unit/BattleCharacterText.h"
#include "battle/view/unit/InfoBarStack.h"
#include "battle/view/unit/UIBattleCharacterInfoBar.h"
#include "core/EnumName.h"
#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

using ID = MessageID;

// The result indexes SortTrasnforms, so a higher layer is drawn over a lower one: MagicDamage (4)
// covers Condition (0). A kind without a case gets -1, and Release drops it.
int BattleCharacterTextController::LayerOf(Type_Text type)
{
    switch (type)
    {
    case Type_Text::Formation:
    case Type_Text::LeaderSkill:
    case Type_Text::PassiveSkill:
    case Type_Text::Condition: return 0;
    case Type_Text::PhysicalCriticalDamage:
    case Type_Text::MagicCriticalDamage:
    case Type_Text::Recovery: return 1;
    case Type_Text::Dodge:
    case Type_Text::Immun: return 2;
    case Type_Text::DotDamage: return 3;
    case Type_Text::PhysicalDamage:
    case Type_Text::MagicDamage:
    case Type_Text::Shield: return 4;
    default: return -1;
    }
}

void BattleCharacterTextController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _pool = GameObject().GetComponent<ObjectSpawnPool>();
}

void BattleCharacterTextController::LatePrepareDraw() { Layout(); }

void BattleCharacterTextController::Prune()
{
    std::erase_if(_shown, [](const engine::Ref<BattleCharacterText>& text) { return !text || !text->Enabled(); });
}

void BattleCharacterTextController::Layout()
{
    // Needed first: the loop over _shown dereferences each handle without a null check.
    Prune();
    std::vector<InfoBarStack::Box> taken;
    if (BattleCharacterInfoBarController* bars = InfoBars.Get())
        for (UIBattleCharacterInfoBar* bar : bars->InfoBars())
        {
            engine::GameObject* window = bar != nullptr ? bar->BarWindow.Get() : nullptr;
            if (window == nullptr || !window->ActiveInHierarchy())
                continue;
            // The window's position already includes the lift from the bar controller's StackBars,
            // so texts avoid the bars where they are drawn.
            const engine::Vector3 at = window->Transform().Position();
            const float scale = window->Transform().LossyScale().x;
            const InfoBarStack::Footprint f;
            taken.push_back({at.x + f.left * scale, at.x + f.right * scale, at.y + f.bottom * scale,
                             at.y + f.top * scale});
        }
    for (const engine::Ref<BattleCharacterText>& ref : _shown)
    {
        BattleCharacterText* text = ref.Get();
        const engine::ui::Text* label = text->Text.Get();
        if (label == nullptr)
            continue;
        // The label's lines, centred on the text's place.
        const float scale = label->GameObject().Transform().LossyScale().x;
        // A preferred width of 60 at scale 1.5 reaches 45 to each side.
        const float halfWidth = label->PreferredWidth() * scale / 2.0f;
        const float halfHeight = label->PreferredHeight() * scale / 2.0f;
        // The anchor leaves out last frame's lift, so each layout starts afresh and a text sinks
        // back when the space below it clears.
        const engine::Vector3 at = text->Anchor();
        InfoBarStack::Box box{at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight};
        const float lift = InfoBarStack::LiftClear(box, taken);
        text->SetLift(lift);
        // Later texts must clear this one where it now stands, so the lifted box is what joins the
        // taken ones.
        box.bottom += lift;
        box.top += lift;
        taken.push_back(box);
    }
}

void BattleCharacterTextController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_CharacterText);
}

void BattleCharacterTextController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_CharacterText)
        return;
    auto request = data.As<Msg_BattleCharacterText>();
    if (!request || !request->Target)
        return;
    for (auto& [unit, requests] : _textVisibleDic)
        if (unit.Get() == request->Target.Get())
        {
            requests.push_back(std::move(request));
            return;
        }
    _textVisibleDic.emplace_back(request->Target, std::vector{request});
}

void BattleCharacterTextController::Update()
{
    MessageListener::Update();
    // Taking the batch out before the loop means a request that arrives during it waits for the
    // next update. The clear gives the moved-from list a known empty state.
    auto gathered = std::move(_textVisibleDic);
    _textVisibleDic.clear();
    for (const auto& [unit, requests] : gathered)
    {
        if (!unit || unit->GameObject().IsDestroyPending())
            continue;
        // Three requests start at 0, 0.6 and 1.2 seconds, and both texts of one request share a
        // start. The delay begins at zero for each unit in each update, so a new batch does not
        // wait for an earlier one.
        float delay = 0.0f;
        for (const auto& request : requests)
        {
            Release(unit.Get(), request->TextType1, request->Text1, delay);
            Release(unit.Get(), request->TextType2, request->Text2, delay);
            delay += TextInterval;
        }
    }
}

void BattleCharacterTextController::Release(BattleCharacter* unit, Type_Text type, const std::string& text,
                                            float delay)
{
    const int layer = LayerOf(type);
    ObjectSpawnPool* pool = _pool.Get();
    if (layer < 0 || pool == nullptr)
        return;
    // The kind's enum name completes the pool's template name, as in UIInGameText_Recovery.
    engine::GameObject* object = pool->Spawn(std::string(ObjectName) + std::string(EnumToString(type)));
    if (object == nullptr)
        return;
    if (static_cast<size_t>(layer) < SortTrasnforms.size() && SortTrasnforms[static_cast<size_t>(layer)])
        object->SetParent(SortTrasnforms[static_cast<size_t>(layer)].Get());
    std::string label = type == Type_Text::Recovery ? "+ " + text : text;
    StartRoutine(ShowAfter(object, unit, type, std::move(label), delay));
}

// The label is taken by value and the objects by handle, because the routine outlives Release: a
// reference to its local string would dangle, and text or unit may be destroyed during the wait.
engine::Routine BattleCharacterTextController::ShowAfter(engine::Ref<engine::GameObject> text,
                                                         engine::Ref<BattleCharacter> unit, Type_Text type,
                                                         std::string label, float delay)
{
    if (delay > 0.0f)
        co_await engine::WaitSeconds(delay);
    engine::GameObject* object = text.Get();
    BattleCharacterText* shown = object != nullptr ? object->GetComponent<BattleCharacterText>() : nullptr;
    if (shown != nullptr && unit && !unit->GameObject().IsDestroyPending())
    {
        // A pooled text shown again comes after the others, once, as when the layout of
        // every frame had dropped it at its end.
        Prune();
        std::erase_if(_shown, [shown](const engine::Ref<BattleCharacterText>& text) { return text.Get() == shown; });
        shown->Set(type, unit.Get(), label, _pool.Get());
        _shown.emplace_back(shown);
    }
    else if (ObjectSpawnPool* pool = _pool.Get(); pool != nullptr && object != nullptr)
        pool->Despawn(object); // its unit went while it waited

}
