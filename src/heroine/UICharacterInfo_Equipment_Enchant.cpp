/*
 * Draws the enchant names of the selected piece and tells listeners whether enchanting is open.
 * Both a newly clicked piece and a user data update end in Redraw, which does nothing and sends
 * nothing until a first piece has arrived.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "heroine/EnchantRules.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

namespace
{

using M = MessageID;

bool EnchantingOpen(const Data_Equipment& equipment)
{
    // A piece without an owner counts as locked.
    const Data_Character_Valkyrie* owner = equipment.ValkyrieData();
    return owner != nullptr && owner->IsEnableAbility(Type_OpenAbility_Awake::EquipmentEnchant);
}

} // namespace

void UICharacterInfo_Equipment_Enchant::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_Click_Equipment);
}

void UICharacterInfo_Equipment_Enchant::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_Click_Equipment)
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            Redraw();
        }
}

void UICharacterInfo_Equipment_Enchant::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // A null update keeps the former data but still redraws, since the owner's awakening is read
    // afresh each time.
    if (userData)
        _userData = std::move(userData);
    Redraw();
}

void UICharacterInfo_Equipment_Enchant::Redraw()
{
    if (!_equipment)
        return;
    const bool open = EnchantingOpen(*_equipment);
    kit::Show(EquipmentNameSpace, false);
    // Index 0 is the prefix and 1 the suffix. The loop below runs to MaxEnchantCount, so that
    // constant must not exceed the number of pairs here.
    const std::pair<engine::ui::Text*, const engine::Ref<engine::GameObject>*> names[] = {{Prefix.Get(), &PrefixObj},
                                                                                         {Suffix.Get(), &SuffixObj}};
    for (int32_t i = 0; i < Data_Equipment::MaxEnchantCount; ++i)
    {
        const std::string name = _equipment->GetEnchantName(i);
        kit::Show(*names[i].second, !name.empty());
        if (name.empty())
            continue;
        if (engine::ui::Text* text = names[i].first)
            text->SetText(name);
        // The shared name area was hidden above, and one non-empty name is enough to show it; with
        // none it stays hidden.
        kit::Show(EquipmentNameSpace, true);
    }
    if (engine::ui::Text* limit = AwakenLimitInfoText.Get(); limit && !open)
        limit->SetText(enchant_rules::LockText());
    if (AwakenLimitInfoText)
        AwakenLimitInfoText->GameObject().SetActive(!open);
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_EnchantAppear, open);
}
