// The heroine management applier of the user-state controller: recruiting from pieces, the
// awakening reward, awakening, rebirth, equipment enhancement and enchantment, skill training
// and token grinding.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "core/Type_Achievement.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_HeroRebirth.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchSkill.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::Count;
using user_detail::ReplyOf;
using user_detail::RequestOf;

// Used by the ResearchBreakHero case to pick the kits out of the rewards of a grind.
constexpr int32_t MakeKitItemID = 4000;
// The enchantment kind that goes on the head of an equipment name; every other is a tail.
constexpr int32_t HeadEnchantType = 1;

/// One heroine's full state, with the new-heroine check on. The single-heroine operation
/// posts no heroine list update.
void SetHero(Data_User& user, const std::shared_ptr<Network::HeroInfo>& hero)
{
    // A reply without a heroine leaves the model's heroines as they are. The check sits here so
    // that the cases can pass reply->hero straight on.
    if (hero)
        user.SetValkyrieInfo(*hero, true);
}

/// The gold an attempt cost, as a sink; `before` is the model before the reply.
void ReportGoldSpent(const Data_User& before, const Data_User& after, GA::ResourceItemType itemType,
                     GA::ResourceItemID itemID)
{
    // The cost is worked out from the two balances: 5000 before and 4400 after reports 600.
    // `after` must already hold the reply's gold, so callers run this once SetGold is done.
    GA::Instance().RemoveResource(GA::Currency::Gold, before.Gold() - after.Gold(), itemType, itemID);
}

/// The progression pair of an enhancement attempt on equipment slot `index` with its
/// materials. The slot names the event, so a slot the heroine cannot have sends nothing.
void ReportEnhancement(GA::ProgressionStatus status, int32_t index, const std::vector<Network::ItemInfo>& items)
{
    GA& analytics = GA::Instance();
    // The slot range is checked by the HeroEquipment case before it calls this, not here.
    analytics.ProgressionEvent_EquipmentEnchant_Equipment1(status, index);
    // One more event for each material, so two materials make three events with the one above, and
    // an empty list makes one.
    for (const Network::ItemInfo& item : items)
        analytics.ProgressionEvent_EquipmentEnchant_Equipment2(status, index, item.item_id, item.quantity);
}

/// The progression pair of an enchantment: head forms for the head kind, tail forms otherwise.
void ReportEnchantment(GA::ProgressionStatus status, int32_t enchantType, int32_t enchantID,
                       const std::vector<Network::ItemInfo>& items)
{
    GA& analytics = GA::Instance();
    // Only kind 1 takes the head forms; 0, 2 or any other value falls to the tail forms.
    const bool head = enchantType == HeadEnchantType;
    if (head)
        analytics.ProgressionEvent_EquipmentEnchant_Head1(status, enchantID);
    else
        analytics.ProgressionEvent_EquipmentEnchant_Tail1(status, enchantID);
    for (const Network::ItemInfo& item : items)
    {
        if (head)
            analytics.ProgressionEvent_EquipmentEnchant_Head2(status, enchantID, item.item_id, item.quantity);
        else
            analytics.ProgressionEvent_EquipmentEnchant_Tail2(status, enchantID, item.item_id, item.quantity);
    }
}

// Gives the closing status of a progression pair; callers pass Start themselves for the opening
// one.
GA::ProgressionStatus Outcome(bool success)
{
    return success ? GA::ProgressionStatus::Complete : GA::ProgressionStatus::Fail;
}

} // namespace

// Cases that report a cost share one order: copy the model, write the reply into it, then report
// the difference between the two. Moving the copy below SetGold would turn the reported cost into
// 0. As in ApplyValkyriePacket, a case without a usable reply changes nothing, and other ids are
// ignored.
void UserController::OnPacket_ValkyrieManagement(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::HeroRecruit:
        if (auto reply = ReplyOf<Network::Packet_HeroRecruit>(packet))
            SetHero(user, reply->hero);
        return;
    case PacketID::HeroAwakeReward:
        if (auto reply = ReplyOf<Network::Packet_HeroAwakeReward>(packet))
        {
            // Only the state is applied here; the report of the rewards is made by the same id's
            // case in ApplyValkyriePacket.
            user.SetDiamond(reply->cash);
            SetHero(user, reply->hero);
        }
        return;
    case PacketID::HeroAwake:
        if (auto reply = ReplyOf<Network::Packet_HeroAwake>(packet))
        {
            // Taken before SetGold: with 9000 gold here and 8000 in the reply, the Advancement
            // sink below gets 1000.
            const auto before = user.Copy();
            SetHero(user, reply->hero);
            user.SetGold(reply->gold);
            user.SetItems(reply->items, false);
            Count(*this, Type_Achievement::Awaken);
            ReportGoldSpent(*before, user, GA::ResourceItemType::Manager, GA::ResourceItemID::Advancement);
        }
        return;
    case PacketID::HeroRebirth:
        if (auto reply = ReplyOf<Network::Packet_HeroRebirth>(packet))
            SetHero(user, reply->hero);
        return;
    case PacketID::HeroEquipment:
        if (auto reply = ReplyOf<Network::Packet_HeroEquipment>(packet))
        {
            // The request names the slot; only the two slots a heroine has are reported.
            const auto request = RequestOf<Network::Packet_HeroEquipment>(packet);
            // Both ends of the range count as valid. A missing request makes this false before its
            // index is read, so the later uses of request->index need no check of their own. The
            // error line is for a request with a slot out of range; a missing request is not
            // logged.
            const bool reported = request && request->index >= Data_Character_Valkyrie::EquipmentSlot0 &&
                                  request->index <= Data_Character_Valkyrie::EquipmentSlot1;
            if (request && !reported)
                LogManager::LogError(fmt::format("HeroEquipment: no equipment slot {}", request->index));
            if (reported)
                ReportEnhancement(GA::ProgressionStatus::Start, request->index, request->items);
            const auto before = user.Copy();
            user.SetGold(reply->gold);
            SetHero(user, reply->hero);
            user.SetItems(reply->items, false);
            // Sent after gold, heroine and items are set, so a listener that reads the model on
            // this message finds the result of the attempt.
            SendMessage(MessageID::Event_Lab_Equipment_EnhanceResult, reply->is_success);
            // A failed attempt counts as well, but towards its own achievement; enchantment below
            // counts successes only.
            Count(*this, reply->is_success ? Type_Achievement::Enhancement : Type_Achievement::EnhancementFailure);
            if (reported)
                ReportEnhancement(Outcome(reply->is_success), request->index, request->items);
            // Outside both the success and the slot checks: a failed attempt, or one whose slot
            // was refused above, still reports its gold.
            ReportGoldSpent(*before, user, GA::ResourceItemType::Equip, GA::ResourceItemID::Enhance);
        }
        return;
    case PacketID::ResearchSkill:
        if (auto reply = ReplyOf<Network::Packet_ResearchSkill>(packet))
        {
            // No copy of the model is taken, since skill training reports no gold sink.
            user.SetGold(reply->gold);
            SetHero(user, reply->hero);
            user.SetItems(reply->items, false);
            Count(*this, Type_Achievement::SkillTraining);
        }
        return;
    case PacketID::HeroEquipmentEnchant:
        if (auto reply = ReplyOf<Network::Packet_HeroEquipmentEnchant>(packet))
        {
            const auto request = RequestOf<Network::Packet_HeroEquipmentEnchant>(packet);
            if (request)
            {
                // Start and outcome go out back to back, as both need only the request and the
                // reply's result. With two materials that makes six events, three for each status.
                // Without a request neither is sent, yet the reply is still applied below.
                ReportEnchantment(GA::ProgressionStatus::Start, request->enchant_type, request->enchant_id,
                                  request->items);
                ReportEnchantment(Outcome(reply->is_success), request->enchant_type, request->enchant_id,
                                  request->items);
            }
            const auto before = user.Copy();
            user.SetGold(reply->gold);
            SetHero(user, reply->hero);
            user.SetItems(reply->items, false);
            SendMessage(MessageID::Event_CharacterInfo_Equipment_Enchant_Result, reply->is_success);
            if (reply->is_success)
                Count(*this, Type_Achievement::Enchantment);
            // A missing request counts as not head, so the gold is then booked under ScrollTail.
            const bool head = request && request->enchant_type == HeadEnchantType;
            ReportGoldSpent(*before, user, GA::ResourceItemType::Equip,
                            head ? GA::ResourceItemID::ScrollHead : GA::ResourceItemID::ScrollTail);
        }
        return;
    case PacketID::ResearchBreakHero:
        if (auto reply = ReplyOf<Network::Packet_ResearchBreakHero>(packet))
        {
            // Supplies the amount ground and the heroine's id. Both fall back to 0 without it,
            // which gives the event text "CharacterID0".
            const auto request = RequestOf<Network::Packet_ResearchBreakHero>(packet);
            const auto before = user.Copy();
            user.SetGold(reply->gold);
            SetHero(user, reply->hero);
            user.SetItems(reply->items, false);
            user.SetBreakHeroPoint(reply->break_hero_point);
            // The tokens ground are added to the counter, not counted as one.
            Count(*this, Type_Achievement::ValkyrieGrind, request ? request->amount : 0);
            ReportGoldSpent(*before, user, GA::ResourceItemType::Decomposition, GA::ResourceItemID::Result);
            // The rewards are read for the report alone; the model gets its items from
            // reply->items above. Type and id must both match, so a reward of another type with
            // the id 4000 is passed over. Matching rewards of 2 and 3 make two calls, not one of
            // 5.
            for (const Network::RewardInfo& reward : reply->rewards)
                if (reward.type == ID_Currency::Item && reward.id == MakeKitItemID)
                    analytics.AddResource(GA::Currency::MakeKit, reward.amount, GA::ResourceItemType::Decomposition,
                                          GA::ResourceItemID::Result);
            analytics.DesignEvent(GA::Event1::Lab, GA::Event2::Decomposition,
                                  "CharacterID" + std::to_string(request ? request->hero_id : 0));
        }
        return;
    default:
        return;
    }
}
