// The workshop applier of the user-state controller: heroine production slots, the grinder's
// gauge reward, rune research and the faction research rewards.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/LogManager.h"
#include "core/Type_Achievement.h"
#include "core/Type_Affiliation.h"
#include "model/Data_Affiliation.h"
#include "model/Data_User.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/ResearchHeroInfo.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::Count;
using user_detail::ReplyOf;

// The kit a production spends, reported as one item.
constexpr int32_t MakeKitItemID = 4000;

/// Entry i of the reply describes production slot i. Slots the model does not hold are left
/// out with one error line; the others are applied.
void SetProductionSlots(Data_User& user, const std::vector<Network::ResearchHeroInfo>& slots)
{
    // The model's own list sets the limit, so a longer reply can never write past it. With 5 slots
    // reported and 4 held, one error is logged and slots 0 to 3 are written.
    const size_t held = user.ValkyrieProductionList().size();
    if (slots.size() > held)
        LogManager::LogError(fmt::format("research_heroes: {} slots reported, {} held; the rest is left out",
                                         slots.size(), held));
    // A reply shorter than the model's list leaves the remaining slots as they were.
    for (size_t i = 0; i < std::min(slots.size(), held); ++i)
    {
        const Network::ResearchHeroInfo& slot = slots[i];
        user.SetValkyrieProductionInfo(static_cast<int32_t>(i), slot.eta, slot.duration, slot.locked, slot.faction);
    }
}

/// The diamonds a finish or an unlock cost, reported as a recruit sink; `before` is the model
/// before the reply. True when diamonds fell.
bool ReportRecruitDiamonds(const Data_User& before, const Data_User& after, GA::ResourceItemID itemID)
{
    // 300 diamonds before and 250 after report 50. An unchanged or higher balance reports nothing
    // and returns false.
    const int32_t spent = before.Diamond() - after.Diamond();
    if (spent < 1)
        return false;
    GA::Instance().RemoveResource(GA::Currency::Meteor, spent, GA::ResourceItemType::Recruit, itemID);
    return true;
}

/// The rune the research screen named before it sent the attempt; none when the model lacks
/// its faction or the rune.
std::shared_ptr<Data_Affiliation::Rune> ResearchedRune(const Data_User& user)
{
    // The faction and rune id come from the analytics singleton, so they must still name the
    // attempted rune when its reply is applied.
    const GA& analytics = GA::Instance();
    const auto board = user.GetAffiliationData(analytics.LabRuneAffiliation);
    return board ? board->GetRune(analytics.LabRuneID) : nullptr;
}

} // namespace

// One case runs for each packet id, and only with a usable reply. Cases that report a cost copy
// the model first, because the setters overwrite the balance the cost is worked out from.
void UserController::OnPacket_Workshop(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::ResearchHero:
        if (auto reply = ReplyOf<Network::Packet_ResearchHero>(packet))
        {
            SetProductionSlots(user, reply->research_heroes);
            user.SetItems(reply->items, false);
            // The count is fixed at one kit for each reply, not worked out from the change in
            // items.
            analytics.DesignEvent_Item(MakeKitItemID, 1);
            analytics.RemoveResource(GA::Currency::Gold, 1, GA::ResourceItemType::Recruit, GA::ResourceItemID::Start);
            analytics.DesignEvent(GA::Event1::Recruit, GA::Event2::Start, "On");
        }
        return;
    case PacketID::ResearchHeroComplete:
        if (auto reply = ReplyOf<Network::Packet_ResearchHeroComplete>(packet))
        {
            const auto before = user.Copy();
            SetProductionSlots(user, reply->research_heroes);
            // Must come before the Valkyries count below, which passes the model's heroine total
            // and would otherwise miss the heroines just gained.
            user.SetValkyrieInfos(reply->updated_heroes, true);
            user.SetDiamond(reply->cash);
            Count(*this, Type_Achievement::ValkyrieProduction);
            Count(*this, Type_Achievement::Valkyries, user.ValkyrieCount());
            // The Immediately event depends on diamonds having fallen, so a production finished at
            // no cost sends neither the sink nor the event.
            if (ReportRecruitDiamonds(*before, user, GA::ResourceItemID::HireImmediately))
                analytics.DesignEvent(GA::Event1::Recruit, GA::Event2::Immediately, "On");
        }
        return;
    case PacketID::ResearchHeroCompleteAll:
        if (auto reply = ReplyOf<Network::Packet_ResearchHeroCompleteAll>(packet))
        {
            const auto before = user.Copy();
            SetProductionSlots(user, reply->research_heroes);
            user.SetValkyrieInfos(reply->updated_heroes, true);
            Count(*this, Type_Achievement::ValkyrieProduction);
            user.SetDiamond(reply->cash);
            Count(*this, Type_Achievement::Valkyries, user.ValkyrieCount());
            // The result is not used here: finishing all slots reports the sink but sends no
            // Immediately event.
            ReportRecruitDiamonds(*before, user, GA::ResourceItemID::HireImmediately);
        }
        return;
    case PacketID::ResearchHeroSlotUnlock:
        if (auto reply = ReplyOf<Network::Packet_ResearchHeroSlotUnlock>(packet))
        {
            const auto before = user.Copy();
            user.SetDiamond(reply->cash);
            // The unlock reaches the model through the locked field of the slot entries.
            SetProductionSlots(user, reply->research_heroes);
            ReportRecruitDiamonds(*before, user, GA::ResourceItemID::HireSlotPurchase);
        }
        return;
    case PacketID::ResearchBreakHeroReward:
        if (auto reply = ReplyOf<Network::Packet_ResearchBreakHeroReward>(packet))
        {
            user.SetBreakHeroPoint(reply->break_hero_point);
            user.SetItems(reply->items, false);
        }
        return;
    case PacketID::HouseRunes:
        if (auto reply = ReplyOf<Network::Packet_HouseRunes>(packet))
        {
            const auto before = user.Copy();
            // Looked up before the rune levels are written, so the Start event carries the level
            // from before the attempt. When no rune is found, both progression events are skipped
            // and the rest of the reply is still applied.
            const auto rune = ResearchedRune(user);
            if (rune)
                analytics.ProgressionEvent_Lab(GA::ProgressionStatus::Start, rune->Level);
            user.SetGold(reply->gold);
            // Every rune in the reply is written, whatever is_success says and whichever rune the
            // research screen named.
            for (const Network::RuneInfo& entry : reply->runes)
                user.SetRuneLevel(entry.rune_id, entry.level);
            user.SetItems(reply->items, false);
            SendMessage(MessageID::Event_Workshop_Affiliation_RuneUpgradeResult, reply->is_success);
            if (reply->is_success)
                Count(*this, Type_Achievement::AffiliationRune);
            if (rune)
                analytics.ProgressionEvent_Lab(
                    reply->is_success ? GA::ProgressionStatus::Complete : GA::ProgressionStatus::Fail, rune->Level);
            // Reported for failed attempts too, since the gold is taken from the balances and not
            // from the result: 2000 before and 1500 after gives 500.
            analytics.RemoveResource(GA::Currency::Gold, before->Gold() - user.Gold(), GA::ResourceItemType::House,
                                     GA::ResourceItemID::Start);
            analytics.DesignEvent(GA::Event1::Lab, GA::Event2::House, "In");
        }
        return;
    case PacketID::HouseReward:
        if (auto reply = ReplyOf<Network::Packet_HouseReward>(packet))
        {
            // Entry i is faction i + 1's bit set of pages taken; a faction the model has no
            // board of is left out with one error line.
            std::vector<size_t> missing;
            for (size_t i = 0; i < reply->house_reward_progress.size(); ++i)
            {
                // Entry 0 belongs to faction 1, entry 1 to faction 2 and so on; the value 0 of
                // Type_Affiliation is never looked up.
                const auto board = user.GetAffiliationData(static_cast<Type_Affiliation>(i + 1));
                if (board)
                    board->SetRewardedPages(reply->house_reward_progress[i]);
                else
                    missing.push_back(i + 1);
            }
            // The numbers are gathered first so that one line names them all: missing boards 2 and
            // 4 end the message with "faction 2, 4".
            if (!missing.empty())
                LogManager::LogError(
                    fmt::format("house_reward_progress: no research board of faction {}", fmt::join(missing, ", ")));
            // Runs whether or not boards were missing, so an unknown faction does not hold back
            // the reward.
            SetReward(*reply);
        }
        return;
    default:
        return;
    }
}
