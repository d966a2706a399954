#pragma once
// Small drawing steps the arena's screens share.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Packet_Base.h"

class Data_Character_Valkyrie;
class MessageListener;
class UICommonTeamInfo;

namespace pvp_ui
{

/// The packet id of a reply or failure payload; `Begin` for anything else.
inline Network::PacketID PacketIdOf(const engine::Payload& data)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet ? packet->PacketID : Network::PacketID::Begin;
}

inline bool IsReplyOf(const engine::Payload& data, std::initializer_list<Network::PacketID> ids)
{
    return std::find(ids.begin(), ids.end(), PacketIdOf(data)) != ids.end();
}

inline bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

/// Another player's text: shown as it stands, with markup off.
inline void SetPlainLabel(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (auto* t = label.Get())
    {
        t->SetRichText(false);
        t->SetText(std::move(text));
    }
}

/// The icon `name` of the icon bundles on `image`; a missing icon hides the image.
void SetIcon(const engine::Ref<engine::ui::Image>& image, std::string_view name);

/// The grade's content icon (`Type_ContentResources::PvPGrade` of the grade's tier) on
/// `image`, hidden when there is none.
void SetGradeIcon(const engine::Ref<engine::ui::Image>& image, int32_t grade);

/// The text `key` with its arguments filled; the text as it stands when they do not fit.
std::string Format(std::string_view key, int32_t a, int32_t b, int32_t c);

/// A team's heroines in slot order on `info`: an empty slot blank, the heroine whose id is
/// `leaderID` marked as the leader.
void FillTeamSlots(UICommonTeamInfo& info,
                   const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& heroines, int32_t leaderID);

/// One side's first-strike look: the first mark (striking first) or the second, the portrait at
/// full or half opacity, and `power` at the text's own size, grown by `addFontSize` when first.
void ShowFirstStrike(const std::vector<engine::Ref<engine::GameObject>>& attackOrder,
                     const engine::Ref<engine::ui::Image>& portrait,
                     const engine::Ref<engine::ui::Text>& teamPower, bool first, int32_t power,
                     int oriFontSize, float addFontSize);

/// The revenge's yes/no dialog ("ui_revenge", "ui_revenge_try"); `yes` runs on its yes.
void AskRevenge(MessageListener& sender, std::function<void()> yes);

/// Tells the player that a revenge's opponent is gone from the refreshed list, and unlocks input.
void TellRevengeOpponentGone(MessageListener& sender, const char* packetName);

/// The time from now to a season's `end` in the text of "arena_1vs1_ui_season_until" (days,
/// hours and minutes; none below zero).
std::string SeasonUntil(std::chrono::system_clock::time_point end);

} // namespace pvp_ui
