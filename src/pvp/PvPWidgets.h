#pragma once
// Small drawing steps the arena's screens share.

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Packet_Base.h"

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

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (auto* o = object.Get(); o != nullptr && o->ActiveSelf() != shown)
        o->SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

inline void SetLabel(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (auto* t = label.Get())
        t->SetText(std::move(text));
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

/// The time from now to a season's `end` in the text of "arena_1vs1_ui_season_until" (days,
/// hours and minutes; none below zero).
std::string SeasonUntil(std::chrono::system_clock::time_point end);

} // namespace pvp_ui
