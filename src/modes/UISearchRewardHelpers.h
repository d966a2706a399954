/*
 * Shared lookups for the search result popup and its chest pieces, inline so that several source
 * files can include them. PacketOf sorts the network replies that reach a piece's OnMessage,
 * giving null for those it didn't ask for. BuildingOrder and CountColumn go together: walking the
 * first and passing each entry to the second yields a world's four building counts in a fixed
 * order.
 */
#pragma once
// Helpers that the files of the search result popup and its pieces share.

#include "modes/UISearchReward_Building.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Type_Contents.h"
#include "core/Type_SearchBuilding.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchUi.h"
#include "modes/UISearch.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UIWorld_SearchSite.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearchReward.h"

namespace search_result
{

using namespace search_ui;

using ReSearchInfo = UISearchReward::ReSearchInfo;

// Returns the packet still typed as its base, so a caller that needs the response must cast it
// down itself. Null covers both an absent packet and one with another ID, which lets callers use a
// single test.
inline std::shared_ptr<Network::Packet_Base> PacketOf(const engine::Payload& data, Network::PacketID id)
{
    auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == id ? packet : nullptr;
}

// Position matters to code that indexes this: Mine is 0 and Energy is 3.
constexpr Type_SearchBuilding BuildingOrder[] = {Type_SearchBuilding::Mine, Type_SearchBuilding::Key,
                                                 Type_SearchBuilding::Factory, Type_SearchBuilding::Energy};

inline int32_t CountColumn(const Table_World& world, Type_SearchBuilding building)
{
    switch (building)
    {
    case Type_SearchBuilding::Mine:
        return world.mine_count;
    case Type_SearchBuilding::Key:
        return world.key_count;
    case Type_SearchBuilding::Factory:
        return world.factory_count;
    // Energy has no case of its own, so a value added to the enum would read energy_count until it
    // gets one.
    default:
        return world.energy_count;
    }
}

} // namespace search_result
