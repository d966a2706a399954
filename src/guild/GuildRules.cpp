/*
 * Answers the questions that the guild screens share, from the guild's data, the tables and the
 * translated texts. It keeps no state outside Chooser, so each result reflects the data at the
 * time of the call. A chooser is built from translation keys, needs its Label set before it can
 * draw, and turns the current key into text through Text each time it shows.
 */
#include "guild/GuildRules.h"

#include <algorithm>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "net/GuildPacket_Base.h"
#include "net/Packet_LobbyError.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"

namespace guild_rules
{

std::string JoinLimitKey(int index)
{
    return "ui_guild_join_limit_" + std::to_string(index + 1);
}

std::string JoinShapeKey(int index)
{
    return "ui_guild_join_shape_" + std::to_string(index + 1);
}

std::optional<int> JoinLimitIndexOf(int32_t userLevel)
{
    // A level between two choices has no index: 30 gives 2, but 20 gives none.
    for (int i = 0; i < JoinLimitCount; ++i)
        if (JoinLevels[i] == userLevel)
            return i;
    return std::nullopt;
}

int32_t JoinLevelOf(int index)
{
    // The 0 for a bad index equals the first choice's level, so the result alone doesn't tell them
    // apart.
    return index >= 0 && index < JoinLimitCount ? JoinLevels[index] : 0;
}

bool IsMember(const Data_Guild& guild, std::string_view userId)
{
    return guild.GetMemberData(userId) != nullptr;
}

bool IsWaiting(const Data_Guild& guild, std::string_view userId)
{
    return guild.GetWaitingMemberData(userId) != nullptr;
}

GuildGrade GradeOf(const Data_Guild& guild, std::string_view userId)
{
    // The owner test comes first, so an owner who is also a manager stays owner. An empty id can't
    // match an unset owner. Membership isn't checked here: a stranger also gets Normal.
    if (!userId.empty() && guild.OwnerID == userId)
        return GuildGrade::Onwer;
    if (std::find(guild.Managers.begin(), guild.Managers.end(), userId) != guild.Managers.end())
        return GuildGrade::SubOwner;
    return GuildGrade::Normal;
}

ExpView ExpOf(const Data_Guild& guild)
{
    const int32_t level = guild.Level();
    if (level == guild.MaxLevel())
        return {"MAX", 1.0f};
    auto& tables = Table_Manager::Instance();
    // The row before the level holds the total where it starts, the level's own row the total
    // where it ends. With totals 100 and 300, a guild at 150 shows "50 / 200" and a bar of 0.25.
    const auto base = tables.GetData<Table_Guild_exp>(level - 1);
    const auto top = tables.GetData<Table_Guild_exp>(level);
    const int32_t from = base ? base->guild_total_exp : 0;
    const int32_t to = top ? top->guild_total_exp : 0;
    const int32_t earned = guild.TotalExp - from;
    const int32_t needed = to - from;
    const float fraction =
        needed > 0 ? std::clamp(static_cast<float>(earned) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
    return {std::to_string(earned) + " / " + std::to_string(needed), fraction};
}

void Chooser::Select(int index)
{
    if (index >= 0 && index < Count())
        _index = index;
    // Runs even for a refused index, so the label is redrawn with the old choice.
    Show();
}

void Chooser::Show()
{
    // The second test also covers an empty list, where index 0 is not below a count of 0.
    if (!Label || _index >= Count())
        return;
    Label->SetText(Text(_keys[static_cast<size_t>(_index)]));
    if (_nameLabel)
        Label->GameObject().SetName(_keys[static_cast<size_t>(_index)]);
}

Chooser LimitChooser(bool nameLabel)
{
    std::vector<std::string> keys;
    for (int i = 0; i < JoinLimitCount; ++i)
        keys.push_back(JoinLimitKey(i));
    return Chooser(std::move(keys), nameLabel);
}

Chooser ShapeChooser(bool nameLabel)
{
    std::vector<std::string> keys;
    for (int i = 0; i < JoinShapeCount; ++i)
        keys.push_back(JoinShapeKey(i));
    return Chooser(std::move(keys), nameLabel);
}

std::shared_ptr<Network::GuildPacket_Base> FailedGuildCall(MessageID msgID, const engine::Payload& data)
{
    // The message id decides which type the payload is read as, so it is tested first.
    if (msgID == MessageID::Response_Net_GuildError)
        return data.As<Network::GuildPacket_Base>();
    if (msgID == MessageID::Response_Net_Error)
        if (auto error = std::dynamic_pointer_cast<Network::Packet_LobbyError>(data.As<Network::Packet_Base>()))
            return error->GuildPacket;
    return nullptr;
}

std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

std::string AgoText(std::chrono::seconds span)
{
    using namespace std::chrono;
    if (span < hours(1))
        return std::to_string(duration_cast<minutes>(span).count()) + Text("ui_ago_minute");
    if (span < hours(24))
        return std::to_string(duration_cast<hours>(span).count()) + Text("ui_ago_hour");
    // Whole hours are divided again: 47 hours make 1 day.
    return std::to_string(duration_cast<hours>(span).count() / 24) + Text("ui_ago_day");
}

void ShowPortrait(engine::ui::Image& image, int32_t heroId, int32_t skin)
{
    // No heroine (an id of 0) is no table lookup: there is nothing to find.
    const auto row = heroId > 0 ? Table_Manager::Instance().GetData<Table_Character>(heroId) : nullptr;
    const bool drawn =
        ui_sprite::Apply(image, row ? ResourceLoad::GetCharacterPotraitImage(row->image_key, skin) : nullptr);
    image.GameObject().SetActive(drawn);
}

bool HasHeroine(int32_t heroId)
{
    return heroId > 0 && Table_Manager::Instance().GetData<Table_Character>(heroId) != nullptr;
}

} // namespace guild_rules
