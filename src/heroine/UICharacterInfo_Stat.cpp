/*
 * Keeps the heroine last received by message and redraws the faction icon and the stat lines from
 * her. A new heroine and a change of the player model both end in Redraw, which does nothing until
 * a heroine has arrived. Redraw updates her stats first, then hands her to each slot, which
 * fetches its own value.
 */
#include "heroine/UICharacterInfo_Stat.h"

#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "heroine/UICharacterInfo_Stat_Slot.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "ui/UISprite.h"

namespace
{

// Walks the tree depth first, adding a child before its descendants, so slots at any depth are
// found, even below another slot.
void CollectSlots(engine::GameObject& object, std::vector<engine::Ref<UICharacterInfo_Stat_Slot>>& slots)
{
    for (size_t i = 0; i < object.ChildCount(); ++i)
    {
        engine::GameObject* child = object.GetChild(i);
        if (auto* slot = child->GetComponent<UICharacterInfo_Stat_Slot>())
            slots.emplace_back(slot);
        CollectSlots(*child, slots);
    }
}

} // namespace

void UICharacterInfo_Stat::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Stat::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_ValkyrieData && msgID != MessageID::Event_CharacterInfo_SetValkyrieData)
        return;
    // A message without a heroine keeps the previous one on display.
    if (auto valkyrie = data.As<Data_Character_Valkyrie>())
    {
        _currentValkyrie = std::move(valkyrie);
        Redraw();
    }
}

// The model passed in is not read; the heroine already held recomputes her own stats.
void UICharacterInfo_Stat::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Redraw();
}

void UICharacterInfo_Stat::Redraw()
{
    if (!_currentValkyrie)
        return;
    _currentValkyrie->UpdateStat();
    if (engine::ui::Image* icon = AffiliationIcon.Get())
    {
        // Without a table row the faction falls back to 0; if no icon name results, a null sprite
        // is applied.
        const int32_t faction = _currentValkyrie->TableData() ? _currentValkyrie->TableData()->affiliation : 0;
        const auto name = GameUtil::GetContentIconName(Type_ContentResources::Affiliation, faction);
        ui_sprite::Apply(*icon, name ? ResourceLoad::GetIcon(*name) : nullptr);
    }
    // Runs only while the list is empty, so slots set by the template are kept and never mixed
    // with found ones.
    if (Stats.empty())
        CollectSlots(GameObject(), Stats);
    for (const auto& ref : Stats)
        if (UICharacterInfo_Stat_Slot* slot = ref.Get())
            slot->Set(*_currentValkyrie);
}
