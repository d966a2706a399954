/*
 * Plays the server's part for local requests: it takes packets from messages, applies a heroine's
 * experience items to the user data in memory and writes the reply into the packet. The user data
 * arrives by its own message and is kept for later requests, so it has to come before the first
 * one that names a heroine. For such a request the level and the item counts are changed first,
 * the reply is built from the changed state, and the response message goes out ahead of the
 * general user data update.
 */
#include "session/LocalNetworkController.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/LogManager.h"
#include "game/GameFormula.h"
#include "engine/Log.h"
#include "model/AwakenRewardFlag.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "net/Packet_HeroConsumable.h"
#include "net/RecordJson.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace
{

// Searches from the start again after each cut, so a match formed by joining the two ends goes as
// well. The part must not be empty: an empty one is found at 0 again and again, and the loop would
// not end.
void RemoveAll(std::string& text, std::string_view part)
{
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

/// The heroine id of the path "/heroes/<id>/consumable"; none for any other text.
std::optional<int32_t> HeroIdOfPath(std::string path)
{
    RemoveAll(path, "/heroes/");
    RemoveAll(path, "/consumable");
    int32_t id = 0;
    const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), id);
    // For "/heroes/12/consumable" the text left is "12". With "12x" the number ends before the
    // text does, and a value too large for 32 bits sets the error; both give none.
    if (error != std::errc() || end != path.data() + path.size())
        return std::nullopt;
    return id;
}

} // namespace

void LocalNetworkController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Request_LocalNet_Packet);
}

void LocalNetworkController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Info_UserData:
        _userData = data.As<Data_User>();
        break;
    case MessageID::Request_LocalNet_Packet: {
        auto packet = data.As<Network::Packet_Base>();
        if (!packet)
            return;
        if (packet->PacketID == Network::PacketID::HeroConsumable)
        {
            if (auto consumable = std::dynamic_pointer_cast<Network::Packet_HeroConsumable>(packet))
            {
                // Without her there is no reply for the screen to read; only the broadcast goes.
                if (Simulate(*consumable))
                    SendMessageImmediate(MessageID::Response_LocalNet_Packet, engine::Payload(packet));
            }
        }
        // Sent for packets of other kinds too, which get no response message here.
        SendMessageImmediate(MessageID::Event_InfoUpdate_UserData, engine::Payload(_userData));
        break;
    }
    default:
        break;
    }
}

int32_t LocalNetworkController::MaxLevel(const Data_Character_Valkyrie& valkyrie)
{
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Advancement>();
    // A heroine at the last advancement row takes her maximum from the table; otherwise the value
    // she carries holds.
    if (!rows.empty() && rows.back()->advancement_id == valkyrie.Awaken)
        return rows.back()->max_level;
    return valkyrie.MaxLevel;
}

std::shared_ptr<Network::HeroInfo> LocalNetworkController::HeroRecord(const Data_Character_Valkyrie& valkyrie)
{
    auto hero = std::make_shared<Network::HeroInfo>();
    hero->hero_id = valkyrie.ID();
    hero->level = valkyrie.Level;
    hero->star = valkyrie.Rebirth;
    hero->awake = valkyrie.Awaken;
    hero->avatar = valkyrie.Avatar;
    hero->soul = valkyrie.Piece;
    hero->exp = valkyrie.Exp;
    hero->awake_reward = awaken_reward::Waiting(valkyrie);
    // A missing skill is sent as level 0 so that later skills keep their position in the list.
    for (const auto& skill : valkyrie.SkillList())
        hero->skill_levels.push_back(skill ? skill->Level : 0);
    for (int32_t slot : {Data_Character_Valkyrie::EquipmentSlot0, Data_Character_Valkyrie::EquipmentSlot1})
    {
        // An empty slot still adds an entry with default values, so the second entry belongs to
        // the second slot even when the first is empty.
        Network::HeroInfo::Equips equips;
        if (auto equipment = valkyrie.GetEquipment(slot))
        {
            equips.level = equipment->Level;
            equips.prefix = equipment->Enchant1;
            equips.suffix = equipment->Enchant2;
            equips.upgrade_bonus = equipment->UpgradeBonusRate;
        }
        hero->equips.push_back(equips);
    }
    hero->max_exp = GameFormula::GetValkyrieExp(valkyrie.Level);
    hero->max_level = valkyrie.MaxLevel;
    hero->max_equip_level = valkyrie.MaxEquipmentLevel;
    return hero;
}

bool LocalNetworkController::Simulate(Network::Packet_HeroConsumable& packet)
{
    const std::optional<int32_t> heroId = HeroIdOfPath(packet.WebPath);
    auto valkyrie = heroId && _userData ? _userData->GetValkyrie(*heroId) : nullptr;
    // The level screen asks only for the heroine it shows; anything else changes nothing and
    // the packet keeps no reply.
    if (!valkyrie)
    {
        engine::Log::Error("[LOCAL REQ][HeroConsumable] no heroine for " + packet.WebPath);
        return false;
    }
    for (const Network::ItemInfo& line : packet.RequestData()->items)
    {
        auto row = Table_Manager::Instance().GetData<Table_Item>(line.item_id);
        if (!row)
            continue;
        if (!valkyrie->IsMaxLevel())
        {
            const int32_t level = valkyrie->Level;
            const int32_t maximum = MaxLevel(*valkyrie);
            // Widened before the multiplication, since a large quantity could exceed 32 bits.
            int64_t exp = static_cast<int64_t>(valkyrie->Exp) + static_cast<int64_t>(row->value1) * line.quantity;
            int32_t gain = 0;
            // A requirement of 0 lies past the end of the experience table, and a level past
            // the maximum is capped below: either ends the climb.
            for (int32_t need = GameFormula::GetValkyrieExp(level); need > 0 && exp >= need && level + gain <= maximum;
                 need = GameFormula::GetValkyrieExp(level + gain))
            {
                // With 210 experience at level 3 and requirements of 100 at levels 3 and 4 and 150
                // at level 5, two rounds lead to level 5 with 10 left.
                exp -= need;
                ++gain;
            }
            valkyrie->SetLevel(level + gain);
            valkyrie->SetExp(static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max())));
            valkyrie->SetMaxLevel(maximum);
            // The climb may take one step past the maximum: from 4 with a maximum of 5 it can
            // reach 6. She is then set back to 5, with experience equal to that level's
            // requirement.
            if (maximum < level + gain)
            {
                valkyrie->SetLevel(maximum);
                valkyrie->SetExp(GameFormula::GetValkyrieExp(maximum));
            }
        }
        _userData->SetItem(row->id, _userData->GetItemCount(row->id) - line.quantity);

        Network::Packet_HeroConsumable::Encrypted reply;
        reply.hero = HeroRecord(*valkyrie);
        // Read after the deduction above, so the reply carries the new count along with the user's
        // other items.
        for (const auto& [id, count] : _userData->Items())
        {
            Network::ItemInfo item;
            item.item_id = id;
            item.quantity = count;
            reply.items.push_back(item);
        }
        packet.SetResponseJsonText(Network::WriteRecordText(reply));
    }
    return true;
}
