/*
 * Holds the rules and steps shared by the awakening and rebirth screens. One group looks up table
 * rows and computes costs and stat values, another fills labels and cards, and a third filters
 * messages and opens screens. The functions keep no state of their own beyond a constant stat
 * list: callers pass in the heroine, the labels and the sender. Lookups return null or an empty
 * value when no row matches, so callers must check.
 */
#include "heroine/UICharacterInfo_UpgradeParts.h"

#include <cmath>

#include "core/Msg_DeliveryData.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_Base.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"

namespace upgrade_tab
{

std::optional<AwakenCost> CostOf(const Data_Character_Valkyrie& valkyrie, std::string* problem)
{
    return growth_cost::AwakenCostOf(static_cast<int32_t>(valkyrie.Grade()), valkyrie.Awaken,
                                     static_cast<int32_t>(valkyrie.AffiliationType()), problem);
}

// Scans in table order and stops at the first match, so a later row with the same id is never
// returned.
std::shared_ptr<const Table_Advancement> StepOf(int32_t advancementID)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement>())
        if (row->advancement_id == advancementID)
            return row;
    return nullptr;
}

void FillAwakenInfos(const std::vector<engine::Ref<engine::ui::Text>>& first,
                     const std::vector<engine::Ref<engine::ui::Text>>& second)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Advancement>();
    // Starts at 1, as the first row gets no label. Four rows fill labels 0 to 2 from rows 1 to 3;
    // further labels keep their text, and rows beyond a list's end are dropped for that list. The
    // text key uses the row's advancement_id, not k.
    for (size_t k = 1; k < rows.size(); ++k)
    {
        const std::string text =
            TextManager::Instance().GetText("ui_awaken_open_ability_" + std::to_string(rows[k]->advancement_id));
        for (const auto* list : {&first, &second})
            if (k - 1 < list->size())
                if (engine::ui::Text* label = (*list)[k - 1].Get())
                    label->SetText(text);
    }
}

void ShowReached(const std::vector<engine::Ref<engine::GameObject>>& enables,
                 const std::vector<engine::Ref<engine::GameObject>>& disables, int32_t reached)
{
    // With five entries and `reached` 3, entries 0 to 2 are on and 3 to 4 off; 0 or less turns all
    // off. The length of `enables` sets the range, so surplus entries of `disables` are left
    // untouched.
    for (size_t i = 0; i < enables.size(); ++i)
    {
        const bool on = static_cast<int32_t>(i) < reached;
        kit::Show(enables[i], on);
        if (i < disables.size())
            kit::Show(disables[i], !on);
    }
}

// The rebirth level is a separate argument, so a card can show a level other than the heroine's
// current one. A missing resource key is passed as an empty string.
void SetCard(const engine::Ref<UICommonCharacterSlot>& slot, const Data_Character_Valkyrie& valkyrie,
             int32_t rebirth)
{
    if (UICommonCharacterSlot* card = slot.Get())
        card->Set(valkyrie.Level, static_cast<int>(valkyrie.Grade()), valkyrie.Awaken, rebirth,
                  valkyrie.ResourceKey().value_or(""), valkyrie.Skin, false, 0);
}

void PlayExceedVoice(MessageListener& sender, int32_t valkyrieID)
{
    // A heroine without a voice row stays silent.
    if (auto voice = Table_Manager::Instance().GetData<Table_Voice>(valkyrieID))
        sender.SendMessage(MessageID::Call_Audio_Voice_LastOne,
                           GameUtil::GetRandomText(voice->ui_exceed, engine::Random::Presentation()));
}

void OpenWith(MessageListener& sender, const char* screen, MessageID message,
              const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    // The order matters: the second message wraps the one for the new screen, which has to be
    // pushed before it can receive it.
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(screen));
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(message, engine::Payload(valkyrie))));
}

bool TakeHeroine(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    if (msgID != MessageID::Event_CharacterInfo_ValkyrieData && msgID != MessageID::Event_CharacterInfo_SetValkyrieData)
        return false;
    // A payload without a heroine leaves the caller's old one in place, yet the result is still
    // true because the message was of the right kind.
    if (auto heroine = data.As<Data_Character_Valkyrie>())
        valkyrie = std::move(heroine);
    return true;
}

// Compares the packet id only, and is false when the payload holds no packet.
bool IsReply(const engine::Payload& data, Network::PacketID id)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == id;
}

} // namespace upgrade_tab

namespace upgrade_tab
{

std::shared_ptr<const Table_Breaking_limits> RebirthRowOf(int32_t grade, int32_t rebirth)
{
    std::shared_ptr<const Table_Breaking_limits> found;
    // There is no early exit, so a later match replaces an earlier one. If rows A and B share
    // grade and level in that order, this returns B while FirstRebirthRowOf returns A; the two are
    // not interchangeable.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (row->char_grade == grade && row->rebirth_grade == rebirth)
            found = row;
    return found;
}

// FillStats pairs entry i with line i, so the order here decides which line shows which stat. A
// stat added here also needs a case in BaseAndRaise, or its base and raise count as 0.
const std::vector<Type_Attribution>& RebirthStats()
{
    static const std::vector<Type_Attribution> stats = {Type_Attribution::Attack, Type_Attribution::Physics_Defence,
                                                        Type_Attribution::Magic_Defence, Type_Attribution::HP,
                                                        Type_Attribution::Critical};
    return stats;
}

namespace
{

/// (base column, raise column) of a rebirth stat.
std::pair<int32_t, int32_t> BaseAndRaise(const Table_Character_stat& stats, const Table_Breaking_limits* row,
                                         Type_Attribution stat)
{
    // A null row gives a raise of 0 and leaves the base as it is.
    switch (stat)
    {
    case Type_Attribution::Attack: return {stats.attack, row ? row->attack_up : 0};
    case Type_Attribution::Physics_Defence: return {stats.defence, row ? row->defence_up : 0};
    case Type_Attribution::Magic_Defence: return {stats.magic_defence, row ? row->magic_defence_up : 0};
    case Type_Attribution::HP: return {stats.hp, row ? row->hp_up : 0};
    case Type_Attribution::Critical: return {stats.critical, row ? row->critical_up : 0};
    default: return {0, 0};
    }
}

} // namespace

std::shared_ptr<const Table_Breaking_limits> FirstRebirthRowOf(int32_t grade, int32_t rebirth)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (row->char_grade == grade && row->rebirth_grade == rebirth)
            return row;
    return nullptr;
}

int32_t RebirthStatValue(const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* row,
                         Type_Attribution stat)
{
    // Without a stat table the value is 0, whatever the row's bonuses.
    const auto stats = valkyrie.GetCurrentStatTable();
    if (!stats)
        return 0;
    const auto [base, raise] = BaseAndRaise(*stats, row, stat);
    if (row == nullptr)
        return base;
    int32_t bonus = 0;
    // Sums over each matching row, including several at one level, and includes the row's own
    // level. Rows of other grades or for other stats add nothing.
    for (const auto& other : Table_Manager::Instance().GetDataList<Table_Breaking_limits>())
        if (other->char_grade == row->char_grade && other->rebirth_grade <= row->rebirth_grade &&
            other->attribution == static_cast<int32_t>(stat))
            bonus += other->attribution_value;
    // With base 101, a rate of 0.15 and bonuses 20 and 30, raised is about 15.15, which rounds up
    // to 16, and the result is 50 + 101 + 16 = 167. The bonuses are added after the raise and are
    // not multiplied. Rounding up makes the float type matter: in double precision, a product
    // close to a whole number could come out one apart.
    const float rate = GameUtil::ToRate(raise);
    const float raised = rate * static_cast<float>(base);
    return bonus + base + static_cast<int32_t>(std::ceil(raised));
}

std::string RebirthNotice(const Table_Breaking_limits& row)
{
    // The level picks the text, and the row's own bonus, formatted as a stat value, is the one
    // string passed for its places.
    return kit::FillPlaces(
        TextManager::Instance().GetText("ui_rebirth_open_ability_" + std::to_string(row.rebirth_grade)),
        {GameUtil::ToStatValueString(static_cast<Type_Attribution>(row.attribution), row.attribution_value, false)});
}

} // namespace upgrade_tab
