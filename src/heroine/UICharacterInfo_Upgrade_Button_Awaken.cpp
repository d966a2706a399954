/*
 * Decides whether the heroine can be awakened and sends the request on a press. Draw sets the
 * visible state and stores the cost row in _cost; OnClickImpl reads both back instead of working
 * out level and materials again. Gold does not affect the visible state and is checked only at the
 * press.
 */
#include "heroine/UICharacterInfo_Upgrade_Button_Awaken.h"

#include <charconv>
#include <utility>

#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Advancement_cost.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::ListenHeroine;
using upgrade_tab::Materials;
using upgrade_tab::TakeHeroine;
using upgrade_tab::TakeUser;

} // namespace

void UICharacterInfo_Upgrade_Button_Awaken::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    ListenHeroine(*this);
}

void UICharacterInfo_Upgrade_Button_Awaken::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (TakeUser(msgID, data, _userData))
        return;
    if (TakeHeroine(msgID, data, _valkyrie))
        Draw();
}

void UICharacterInfo_Upgrade_Button_Awaken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Button_Awaken::Draw()
{
    if (!_userData || !_valkyrie)
        return;
    // Dropping the old cost first makes a press do nothing when this draw ends early, at the level
    // check or for lack of a cost.
    _cost = nullptr;
    kit::Show(Normal, false);
    kit::Show(Disable, false);
    kit::Show(MaxLevelNotcie, false);
    if (!_valkyrie->IsMaxLevel())
    {
        kit::Show(MaxLevelNotcie, true);
        return;
    }
    kit::Show(Normal, true);
    const auto cost = upgrade_tab::CostOf(*_valkyrie);
    if (!cost)
        return;
    _cost = cost->row;
    bool short_ = false;
    // One short material is enough: owning 5 and 9 where 5 and 10 are needed gives false, then
    // true.
    for (const auto& [item, need] : Materials(*cost))
        short_ = short_ || _userData->GetItemCount(item) < need;
    // Disable is shown in addition to Normal, which stays active.
    kit::Show(Disable, short_);
    if (UIMaterialString* value = GoldValue.Get())
        value->SetCost(_cost->gold, _userData->Gold());
    if (UIMaterialImage* back = GoldBack.Get())
        back->Set(_cost->gold, _userData->Gold());
}

void UICharacterInfo_Upgrade_Button_Awaken::OnClickImpl()
{
    // An unbound object counts as not shown, so it does not hold back the press.
    const auto shown = [](const engine::Ref<engine::GameObject>& o) { return o.Get() != nullptr && o->ActiveSelf(); };
    if (shown(MaxLevelNotcie) || shown(Disable) || !_cost || !_userData || !_valkyrie)
        return;
    // Exactly enough gold passes: a cost of 1000 is met by 1000, while 999 brings up the dialog
    // instead of the request.
    if (_userData->Gold() < _cost->gold)
        return SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
    SendMessage(MessageID::Event_CharacterInfo_Updage_Click_Awaken, engine::Payload(_valkyrie));
}
