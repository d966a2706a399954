#pragma once
// Small helpers the grade reward board's classes share: grades per tier, the player's
// ranking, a sprite by index, and a reply that carries its data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "model/Data_User.h"
#include "net/UserRankingInfo.h"

namespace rank_board_parts
{

inline constexpr int32_t GradesPerTier = 3;

inline const Network::UserRankingInfo* RankingOf(const std::shared_ptr<Data_User>& user)
{
    return user && user->RankingInfo() ? user->RankingInfo().get() : nullptr;
}

/// Sprite `index` of `sprites` on `image`, hidden when there is none.
inline void ShowSprite(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites, int32_t index)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return;
    const bool found = index >= 0 && static_cast<size_t>(index) < sprites.size() && !sprites[index].empty();
    if (found)
        i->SetSprite(sprites[index]);
    i->GameObject().SetActive(found);
}

template <class P> std::shared_ptr<P> ReplyOf(const engine::Payload& data)
{
    auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    return packet && packet->ResponseData() ? packet : nullptr;
}

} // namespace rank_board_parts
