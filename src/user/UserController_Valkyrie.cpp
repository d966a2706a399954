// The heroine, formation, team and item cases of the user-state controller: recruiting,
// awakening rewards, level-ups, potions, skins, refunds, team saving, the free production
// speed-up, selling and using items.

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_HeroesRefund.h"
#include "net/Packet_HeroesSkin.h"
#include "net/Packet_HeroesUpgrade.h"
#include "net/Packet_ItemSell.h"
#include "net/Packet_ItemUse.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_Team.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

/// What an item use spent, reported after the reply has been applied; `before` is the model
/// as it was before the reply.
void ReportItemUse(const Data_User& before, const Data_User& after)
{
    GA& analytics = GA::Instance();
    analytics.DesignEvent_Item(3000, 1);
    // The id is read from the analytics singleton, not from the reply, so it must still hold the
    // id of the item that was requested when the reply is applied. The ItemUse case clears it to 0
    // afterwards, a value that matches neither branch below.
    const int32_t itemId = analytics.Request_ItemID;
    if (itemId >= 1001 && itemId <= 1004)
    {
        const int32_t spent = before.Gold() - after.Gold();
        if (spent >= 1)
            analytics.RemoveResource(GA::Currency::Gold, spent, GA::ResourceItemType::Manager,
                                     GA::ResourceItemID::CharacterLevelup);
    }
    else if (itemId == 3000)
    {
        // Balances of 120 before and 100 after give 20 spent, reported as a Meteor sink together
        // with the RecallMeteor event. Balances of 120 and 120 give 0, which takes the other
        // branch: the RecallItem event and no sink.
        const int32_t spent = before.Diamond() - after.Diamond();
        if (spent >= 1)
        {
            analytics.RemoveResource(GA::Currency::Meteor, spent, GA::ResourceItemType::Play,
                                     GA::ResourceItemID::BattleRecall);
            analytics.DesignEvent(GA::Event1::Battle, GA::Event2::RecallMeteor, "On");
        }
        else
            analytics.DesignEvent(GA::Event1::Battle, GA::Event2::RecallItem, "On");
    }
}

} // namespace

// The packet id picks one case. Each case works only when ReplyOf yields a reply of its own type;
// otherwise it returns with the model untouched. Balances in a reply are set as they stand, not
// added to the old ones. An id with no case here is ignored without a log line.
void UserController::ApplyValkyriePacket(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::FormationExpUpgrade:
        if (auto reply = ReplyOf<Network::Packet_FormationExpUpgrade>(packet))
        {
            user.SetDiamond(reply->cash);
            if (reply->formation)
                user.SetFormationInfo(*reply->formation);
            // The id in the event text comes from the analytics singleton, because the reply is
            // not asked for it; a FormationID of 3 gives "FormationID3".
            analytics.DesignEvent(GA::Event1::Teams, GA::Event2::FormationLevelUp,
                                  "FormationID" + std::to_string(analytics.FormationID));
        }
        return;
    // OnPacket_ValkyrieManagement handles this id too and sets the same heroine. What this case
    // adds is the saved list entry, made only when SetValkyrieInfo returns true.
    case PacketID::HeroRecruit:
        // The heroine-management applier has applied this reply already this frame; applying
        // it again changes nothing, and the new-heroine list never holds an id twice.
        if (auto reply = ReplyOf<Network::Packet_HeroRecruit>(packet); reply && reply->hero)
            if (user.SetValkyrieInfo(*reply->hero, true))
                SaveManager::AddStringListItem(SaveManager::Key::NewValkyries, std::to_string(reply->hero->hero_id));
        return;
    case PacketID::HeroAwakeReward:
        if (auto reply = ReplyOf<Network::Packet_HeroAwakeReward>(packet))
        {
            if (reply->hero)
                user.SetValkyrieInfo(*reply->hero, true);
            user.SetDiamond(reply->cash);
            // The rewards are only reported here; this case updates the model from the heroine and
            // the diamond balance. Both this report and the balance go through even when the reply
            // has no heroine.
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::Book);
        }
        return;
    case PacketID::HeroesUpgrade:
        if (auto reply = ReplyOf<Network::Packet_HeroesUpgrade>(packet))
        {
            user.SetGold(reply->gold);
            user.SetItems(reply->items, false);
            if (reply->hero)
                user.SetValkyrieInfo(*reply->hero, true);
        }
        return;
    case PacketID::HeroConsumable:
        if (auto reply = ReplyOf<Network::Packet_HeroConsumable>(packet))
        {
            if (reply->hero)
                user.SetValkyrieInfo(*reply->hero, true);
            user.SetItems(reply->items, false);
            // The potions used are the request's list.
            if (auto request = dynamic_cast<const Network::Packet_HeroConsumable&>(packet).RequestData())
                for (const auto& potion : request->items)
                {
                    // Both calls take the quantity of the stack, so stacks of 3 and 2 pass 3 and
                    // then 2, not one for each stack.
                    UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::Potion), potion.quantity);
                    analytics.DesignEvent_Item(potion.item_id, potion.quantity);
                }
        }
        return;
    case PacketID::HeroesSkin:
        if (auto reply = ReplyOf<Network::Packet_HeroesSkin>(packet); reply && reply->hero)
            user.SetValkyrieInfo(*reply->hero, true);
        return;
    case PacketID::HeroesRefund:
        if (auto reply = ReplyOf<Network::Packet_HeroesRefund>(packet))
        {
            if (reply->hero)
                user.SetValkyrieInfo(*reply->hero, true);
            SetReward(*reply);
        }
        return;
    case PacketID::Team:
        if (auto reply = ReplyOf<Network::Packet_Team>(packet))
        {
            // The position in the list is the team index: teams[0] goes to team 0. Teams past the
            // end of a shorter list are not updated.
            for (size_t i = 0; i < reply->teams.size(); ++i)
                user.UpdateTeamData(static_cast<int32_t>(i), reply->teams[i]);
            // Sent once, after the whole loop, so a listener never reads a half-updated set of
            // teams. An empty list still sends it.
            SendMessage(MessageID::Event_InfoUpdate_AllyTeam, _userData);
        }
        return;
    case PacketID::ResearchHeroFree:
        if (auto reply = ReplyOf<Network::Packet_ResearchHeroFree>(packet))
        {
            user.SetValkyrieProductionInfos(reply->research_heroes);
            user.SetAdsRewardIDs(reply->ads_reward_ids);
            UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::ValkyrieProduction), 0);
            UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::Valkyries), user.ValkyrieCount());
        }
        return;
    case PacketID::ItemSell:
        if (auto reply = ReplyOf<Network::Packet_ItemSell>(packet))
        {
            user.SetItems(reply->items, false);
            user.SetPendant(reply->pendant);
        }
        return;
    case PacketID::ItemUse:
        if (auto reply = ReplyOf<Network::Packet_ItemUse>(packet))
        {
            // The copy must come before the setters. ReportItemUse subtracts the new balance from
            // the old one, and a copy taken later would always show nothing spent.
            const auto before = user.Copy();
            user.SetDiamond(reply->cash);
            user.SetAstronTicket(reply->astron_pass);
            user.SetItems(reply->items, false);
            ReportItemUse(*before, user);
            // Cleared only after ReportItemUse has read it; clearing it earlier would make the
            // report miss both of its branches.
            analytics.Request_ItemID = 0;
        }
        return;
    default:
        return;
    }
}
