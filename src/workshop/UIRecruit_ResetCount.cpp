/*
 * Writes how many resets are left, next to the limit, into one localized text. DrawModel takes
 * both the limit and the number used from UIRecruitSlot_Button_Free, so this display follows the
 * same figures as that button's class. It keeps no count of its own and works the difference out
 * again at each draw.
 */
#include "workshop/UIRecruit_ResetCount.h"

#include "workshop/UIRecruitSlot.h"
#include "workshop/UIRecruitSlot_Button_Free.h"
#include <algorithm>
#include <string>
#include <fmt/format.h>
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_ValkyrieInfos.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;

/// A slot call of packet P for the slot at `index`.
template <class P> engine::Payload SlotPacket(int32_t index)
{
    auto packet = std::make_shared<P>();
    if (auto request = packet->RequestData())
        request->index = index;
    return PacketPayload(packet);
}

/// The text of `key` with {0} and {1} filled; the text as it stands when they cannot be.
std::string FormatPair(std::string_view key, int32_t first, int32_t second)
{
    // The translated text is formatted at run time, so a malformed placeholder shows up as an
    // exception here and not as a build error. Catching it keeps the label readable, though with
    // its placeholders unfilled.
    const std::string text = kit::Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), first, second);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}
} // namespace

void UIRecruit_ResetCount::DrawModel()
{
    // {0} receives the resets left and {1} the limit, so a limit of 2 with one reset used passes 1
    // and 2. Swapping the arguments would still format but would show the wrong meaning.
    const int32_t limit = UIRecruitSlot_Button_Free::ResetLimit;
    kit::SetText(Text, FormatPair("ui_pr_production_piece_reset", limit - UIRecruitSlot_Button_Free::ResetsUsed(_userData.get()),
                              limit));
}
