/*
 * Answers rule questions by combining rows of the rule tables, the player's account, the hand-over
 * store and the clock. Stage queries share one pair of helpers for the daily limit, so the
 * remaining count, the automatic repeat and the next stage agree on when a limited stage is used
 * up. Energy prices run from the stage through the event list to `CalculatEventValue`, which tests
 * the event's window again before it discounts. Name and chat checks first decode UTF-8 into
 * UTF-16 units and then test each unit against fixed ranges. A missing row, null pointer or
 * unreadable input ends in a plain fallback such as false, 0, null or the unchanged price.
 * `CheckAndGoTutorial` stands apart, as it records progress and sends messages.
 */
#include "model/GameUtil_Rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "core/Type_GameEvent.h"
#include "core/Msg_DeliveryData.h"
#include "core/WindowUIName.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "model/Data_Stage.h"
#include "model/RulesAccount.h"
#include "model/ModelMath.h"
#include "model/ModelTime.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Contents_enter_info.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_Manager.h"

namespace
{

const Table_Manager& Tables()
{
    return Table_Manager::Instance();
}

// The UTF-16 units of a UTF-8 text; none when the text is not valid UTF-8 (stray or missing
// continuation bytes, overlong forms, surrogates written as UTF-8, values past U+10FFFF).
std::optional<std::u16string> ToUtf16(std::string_view text)
{
    std::u16string units;
    // The byte count is an upper bound for the units: sequences of one to three bytes give one
    // unit and four bytes give two, so the pushes below never reallocate.
    units.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t code = 0;
        // The high bits of the lead byte give the sequence length, and the mask keeps its payload
        // bits. A continuation byte (0x80 to 0xBF) in lead position, or a byte from 0xF8 up,
        // matches no branch and rejects the whole text.
        if (lead < 0x80)
        {
            length = 1;
            code = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            code = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            code = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            code = lead & 0x07;
        }
        else
            return std::nullopt;
        // Tested before the continuation bytes are read, so `text[i + k]` stays inside the view
        // when the text ends in the middle of a character.
        if (i + length > text.size())
            return std::nullopt;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits. For E3 81 82 the lead leaves 0x3, then 0xC1,
            // then 0x3042, the hiragana letter A.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, with slot 0 as filler. A code below the smallest value of
        // its length is an overlong form: C0 80 decodes to 0, which is under 0x80, and is refused.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        // Codes above U+FFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its upper
        // ten bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
        if (code >= 0x10000)
        {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
            units.push_back(static_cast<char16_t>(code));
        i += length;
    }
    return units;
}

bool InRange(char16_t c, char16_t first, char16_t last)
{
    return c >= first && c <= last;
}

bool IsAsciiLetterOrDigit(char16_t c)
{
    return InRange(c, u'a', u'z') || InRange(c, u'A', u'Z') || InRange(c, u'0', u'9');
}

bool IsFullWidthLetterOrDigit(char16_t c)
{
    return InRange(c, 0xFF21, 0xFF3A) || InRange(c, 0xFF41, 0xFF5A) || InRange(c, 0xFF10, 0xFF19);
}

// Precomposed syllables only. Single jamo lie outside this range, and `CheckRegexChat` admits them
// with ranges of its own.
bool IsHangulSyllable(char16_t c)
{
    return InRange(c, 0xAC00, 0xD7A3);
}

bool IsCjkIdeograph(char16_t c)
{
    return InRange(c, 0x4E00, 0x9FFF);
}

// Spans hiragana and katakana up to the long vowel mark U+30FC, so marks inside the span, such as
// the middle dot U+30FB, pass as well.
bool IsKana(char16_t c)
{
    return InRange(c, 0x3040, 0x30FC);
}

} // namespace

// Content unlocking -------------------------------------------------------------------------

bool GameUtil_Rules::IsEnableCondtents(Type_Contents condtent, const RulesAccount& userData)
{
    const auto row = Tables().GetData<Table_Contents_open_info>(static_cast<int32_t>(condtent));
    // The row decides which limit applies and asks back through the lambda when it needs a stage.
    // A stage the account has no data for counts as not cleared.
    return row && row->IsOpenFor(userData.Level(), [&](int32_t stageId) {
        const auto stage = userData.GetStageData(stageId);
        return stage && stage->IsCleared();
    });
}

std::string GameUtil_Rules::GetTextCondtentLockNotice(Type_Contents condtent)
{
    const auto row = Tables().GetData<Table_Contents_open_info>(static_cast<int32_t>(condtent));
    if (!row)
        return {};
    return TextManager::Instance().GetText(row->limit_string);
}

// A tutorial takes precedence over a tooltip, and at most one of them starts per call. False
// covers three cases: the id was already entered, it has no row, or its row names neither kind of
// guidance.
bool GameUtil_Rules::CheckAndGoTutorial(int32_t tutorialID)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    if (tutorials.IsCompleteEnterTutorial(tutorialID))
        return false;
    // Marked before the row is looked up: a content without guidance is not asked again.
    tutorials.SetEnterTutorial(tutorialID);

    const auto row = Tables().GetData<Table_Contents_enter_info>(tutorialID);
    if (!row)
        return false;
    if (row->enter_tutorial_id > 0)
    {
        // Input is locked before anything is shown, and the tutorial id is set before the push and
        // start messages, so that whatever reacts to them can already find it.
        MessageManager::SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        tutorials.Set(row->enter_tutorial_id);
        MessageManager::SendMessageImmediate(MessageID::Call_UI_Push_Tutorial);
        MessageManager::SendMessageImmediate(MessageID::Call_Tutorial_TutorialStart);
        return true;
    }
    if (row->tooltip_id > 0)
    {
        // The popup has to be pushed first, because the second message delivers the tab change to
        // a window that is already there. The tooltip id travels as the payload.
        MessageManager::SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(WindowUIName::Help));
        MessageManager::SendMessageImmediate(
            MessageID::Call_UI_MessageAfterPush,
            std::make_shared<Msg_DeliveryData>(MessageID::Event_Help_Tab_Change, engine::Payload(row->tooltip_id)));
        return true;
    }
    return false;
}

// Stage plays and progression --------------------------------------------------------------

namespace
{

// An ordinary number handed out in place of a count. It does not shrink as stages are played, so
// callers must not read it as real plays left.
constexpr int32_t UnlimitedPlayCount = 100;

bool IsDifficultyStage(Type_Stage type)
{
    return type == Type_Stage::Beginner || type == Type_Stage::Expert || type == Type_Stage::Veteran;
}

// The event world's daily play limit of its stages; 0 for other worlds and without a limit.
int32_t DailyLimit(const Data_Stage& stage)
{
    if (stage.WorldID != GameDefine::WorldID_Halloween)
        return 0;
    // An absent value and a negative one both become 0, so callers need only test for a limit
    // above 0.
    const auto limit = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount);
    return std::max(limit.ValueOr<int32_t>(0), 0);
}

// Whether a limited stage has today's plays used up.
bool DailyPlaysUsed(const RulesAccount& userData, const Data_Stage& stage)
{
    // The play count is asked of the account without naming a stage, so all limited stages draw on
    // the same daily allowance. With a limit of 3, two plays leave the stage open and the third
    // closes it.
    const int32_t limit = DailyLimit(stage);
    return limit > 0 && userData.DailyPlayEventStage() >= limit;
}

} // namespace

int32_t GameUtil_Rules::GetStageRemainingPlayCount(const RulesAccount& userData, const Data_Stage* stageData)
{
    if (stageData == nullptr)
        return 0;
    const Type_Stage type = stageData->StageType;
    if (type == Type_Stage::Story || type == Type_Stage::Tower || type == Type_Stage::GuildRaid)
        return UnlimitedPlayCount;
    if (IsDifficultyStage(type))
    {
        const int32_t limit = DailyLimit(*stageData);
        if (limit <= 0)
            return UnlimitedPlayCount;
        // The floor at 0 matters when more plays are recorded than the limit allows: limit 5 with
        // 7 plays gives 0, not -2.
        return std::max(limit - userData.DailyPlayEventStage(), 0);
    }
    if (type == Type_Stage::Astron)
        return userData.AstronTicket();
    return 0;
}

std::shared_ptr<Data_Stage> GameUtil_Rules::GetAutoNextPlayStageData(const RulesAccount& userData,
                                                                     const std::shared_ptr<Data_Stage>& stageData)
{
    if (!stageData)
        return nullptr;
    // Repeating means the same stage again, provided plays or tickets remain. The tower is the
    // exception, where the run moves on to the floor with the next id.
    switch (stageData->StageType)
    {
    case Type_Stage::Story: return stageData;
    case Type_Stage::Beginner:
    case Type_Stage::Expert:
    case Type_Stage::Veteran: return DailyPlaysUsed(userData, *stageData) ? nullptr : stageData;
    case Type_Stage::Astron: return userData.AstronTicket() >= 1 ? stageData : nullptr;
    case Type_Stage::Tower: return userData.GetTowerStageData(stageData->StageID + 1);
    default: return nullptr;
    }
}

std::shared_ptr<Data_Stage> GameUtil_Rules::GetNextStageData(const RulesAccount& userData,
                                                             const std::shared_ptr<Data_Stage>& stageData)
{
    if (!stageData)
        return nullptr;
    switch (stageData->StageType)
    {
    // Story stages have no successor picked here; the stage passed in is handed back.
    case Type_Stage::Story: return stageData;
    case Type_Stage::Beginner:
    case Type_Stage::Expert:
    case Type_Stage::Veteran: {
        if (DailyPlaysUsed(userData, *stageData))
            return nullptr;
        auto next = userData.GetStageData(stageData->StageID + 1);
        // Stage ids run on across worlds and difficulties, so the next id alone proves nothing.
        // Without this test the last stage of a world could lead into another world or kind.
        if (next && next->WorldID == stageData->WorldID && next->StageType == stageData->StageType)
            return next;
        return nullptr;
    }
    case Type_Stage::Astron:
        return userData.AstronTicket() >= 1 ? userData.GetStageData(stageData->StageID + 1) : nullptr;
    case Type_Stage::Tower: return userData.GetTowerStageData(stageData->StageID + 1);
    default: return nullptr;
    }
}

int32_t GameUtil_Rules::CalculateStageEnergy(const RulesAccount& /*userData*/, const Data_Stage* stageData,
                                             const std::vector<EventController::GameEventInfo>& events)
{
    if (stageData == nullptr)
        return 0;
    // Tested before the events, so a cleared floor is free whether or not a discount is running.
    if (stageData->StageType == Type_Stage::Tower && stageData->IsCleared())
        return 0;
    // The first active `HeartReduce` event settles the price and later ones are not added to it.
    // `HeartReduceTower` events are passed over here, although `CalculatEventValue` accepts them.
    for (const auto& event : events)
        if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && event.IsActive())
            return CalculatEventValue(stageData->NeedEnergy, &event.EventInfo);
    return stageData->NeedEnergy;
}

// Game events -------------------------------------------------------------------------------

bool GameUtil_Rules::GameEventActiveCheck(const Game_events& gameEvent)
{
    // A time text that carries no zone of its own is read as universal time. Both ends are then on
    // the device's local clock, the same one as `LocalNow` below.
    const auto from = ModelTime::ParseToDeviceLocal(gameEvent.from, ModelTime::Zoneless::Universal);
    const auto until = ModelTime::ParseToDeviceLocal(gameEvent.until, ModelTime::Zoneless::Universal);
    if (!from || !until)
    {
        engine::Log::Error("GameEventActiveCheck: unreadable window of event type " + std::to_string(gameEvent.type) +
                           ": '" + gameEvent.from + "' to '" + gameEvent.until + "'");
        return false;
    }
    const auto now = engine::Time::LocalNow();
    return !(*until < now) && !(*from > now);
}

bool GameUtil_Rules::GameEventActiveCheck(const Network::Packet_GameEvents& packet, int32_t eventIndex)
{
    const auto reply = packet.ResponseData();
    // The order of the tests matters: the reply must exist before its list is measured, and a
    // negative index is turned away before the cast to an unsigned type.
    if (!reply || eventIndex < 0 || static_cast<size_t>(eventIndex) >= reply->game_events.size())
    {
        engine::Log::Error("GameEventActiveCheck: no game event at index " + std::to_string(eventIndex));
        return false;
    }
    return GameEventActiveCheck(reply->game_events[static_cast<size_t>(eventIndex)]);
}

int32_t GameUtil_Rules::CalculatEventValue(int32_t beforeValue, const Game_events* gameEvent)
{
    if (gameEvent == nullptr)
        return beforeValue;
    const auto type = static_cast<Type_GameEvent>(gameEvent->type);
    // The type is tested before the window, so events of other kinds return at once without their
    // times being parsed or an unreadable window being logged.
    if (type != Type_GameEvent::HeartReduce && type != Type_GameEvent::HeartReduceTower)
        return beforeValue;
    if (!GameEventActiveCheck(*gameEvent))
        return beforeValue;
    return GameFormula::DiscountedPrice(beforeValue, gameEvent->value);
}

// Times from ids ----------------------------------------------------------------------------

GameDefine::DateTime GameUtil_Rules::UnixTimeToDateTime(std::string_view gameID)
{
    constexpr size_t digits = 8;
    // Eight hexadecimal digits reach 0xFFFFFFFF, which is more than a signed 32-bit number holds,
    // hence the 64-bit sum.
    int64_t seconds = 0;
    bool readable = gameID.size() >= digits;
    // Stops at the first character that is not a hexadecimal digit; the partial sum is then
    // dropped. An id beginning with 00000e10 gives 3600 seconds, which is 01:00:00 on the first
    // day.
    for (size_t i = 0; readable && i < digits; ++i)
    {
        const char c = gameID[i];
        int value = 0;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        else
            readable = false;
        seconds = seconds * 16 + value;
    }
    if (!readable)
    {
        engine::Log::Error("UnixTimeToDateTime: id without a time: '" + std::string(gameID) + "'");
        return GameDefine::DateTime{};
    }
    return GameDefine::DateTime{} + std::chrono::seconds(seconds);
}

int32_t GameUtil_Rules::GetTimestamp()
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
    // The 64-bit count has to fit the `int32_t` result, whose largest value, 2147483647, is
    // reached in January 2038.
    return ModelMath::ClampToInt(seconds);
}

// Guild levels ------------------------------------------------------------------------------

int32_t GameUtil_Rules::GuildMaxExpToGuildLevel(int32_t guildTotalExp)
{
    const auto rows = Tables().GetDataList<Table_Guild_exp>();
    // Also guards the fallback at the end, where `size() - 1` would wrap around on an empty list.
    if (rows.size() == 0)
    {
        engine::Log::Error("GuildMaxExpToGuildLevel: no guild level rows");
        return 0;
    }
    // Relies on rows in ascending order of total experience. The comparison is strict, so reaching
    // a row's total already counts as the next level: with totals 100 for level 1 and 300 for
    // level 2, 99 gives level 1 and 100 gives level 2.
    for (const auto& row : rows)
        if (row->guild_total_exp > guildTotalExp)
            return row->level;
    return rows[rows.size() - 1]->level;
}

// Counterpart of `GuildMaxExpToGuildLevel`: a row's total is where its level ends, so the start of
// a level is the total of the row before it. Any level whose predecessor has no row also gives 0.
int32_t GameUtil_Rules::GetPreGuildLevelTotalExp(int32_t guildLevel)
{
    const auto row = Tables().GetData<Table_Guild_exp>(guildLevel - 1);
    return row ? row->guild_total_exp : 0;
}

// Heroine abilities and faction research ----------------------------------------------------

int32_t GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake type)
{
    // The first match in table order wins, so the result is the earliest step only while the rows
    // are listed in step order.
    for (const auto& row : Tables().GetDataList<Table_Advancement>())
        if (row->open_ability == static_cast<int32_t>(type))
            return row->advancement_id;
    return 0;
}

namespace
{
// Finds the first row that matches both the affiliation and the page, by walking the whole list on
// each call; null when there is none. The three bonus getters below all rely on it.
std::shared_ptr<const Table_House_step_bonus> StepBonus(Type_Affiliation affiliationType, int32_t page)
{
    for (const auto& row : Tables().GetDataList<Table_House_step_bonus>())
        if (row->affiliation == static_cast<int32_t>(affiliationType) && row->page_number == page)
            return row;
    return nullptr;
}
} // namespace

// This getter and the next two read different columns of the same row, so kind, base value and
// added value for one pair of arguments belong together. Without a row each of them gives 0.
Type_Attribution GameUtil_Rules::GetBonusStatByPage(Type_Affiliation affiliationType, int32_t page)
{
    const auto row = StepBonus(affiliationType, page);
    return row ? static_cast<Type_Attribution>(row->attribution) : static_cast<Type_Attribution>(0);
}

int32_t GameUtil_Rules::GetBonusStatBaseValueByPage(Type_Affiliation affiliationType, int32_t page)
{
    const auto row = StepBonus(affiliationType, page);
    return row ? row->attribution_value : 0;
}

int32_t GameUtil_Rules::GetBonusStatValueByPage(Type_Affiliation affiliationType, int32_t page)
{
    const auto row = StepBonus(affiliationType, page);
    return row ? row->addition_value : 0;
}

// Arena -------------------------------------------------------------------------------------

int32_t GameUtil_Rules::GetSweepCheckPower(int32_t power)
{
    // Rounding the deducted part down rounds the remaining share up: for a power of 101, 30.3
    // becomes 30 and the result is 71.
    const auto taken = static_cast<int64_t>(std::floor(static_cast<float>(power) * 0.3f));
    return ModelMath::ClampToInt(static_cast<int64_t>(power) - taken);
}

int32_t GameUtil_Rules::GetPvPListRefleshCost(int32_t count)
{
    return GameUtil::GetPvPListRefleshCost(count);
}

// Name and chat characters ------------------------------------------------------------------

bool GameUtil_Rules::CheckingEnableText(std::string_view txt)
{
    const auto units = ToUtf16(txt);
    if (!units)
        return false;
    // Surrogate units lie outside every accepted range, which is why a character stored as a pair
    // fails here. An ASCII space fails too, so names cannot contain one.
    for (char16_t c : *units)
        if (!CheckRegex(c))
            return false;
    return true;
}

bool GameUtil_Rules::CheckRegex(char16_t txt)
{
    return IsAsciiLetterOrDigit(txt) || IsFullWidthLetterOrDigit(txt) || IsHangulSyllable(txt) ||
           IsCjkIdeograph(txt) || IsKana(txt);
}

bool GameUtil_Rules::CheckingEnableChatText(std::string_view txt, bool isName)
{
    const auto units = ToUtf16(txt);
    if (!units)
        return false;
    // The first refused unit rejects the whole text. An empty text has nothing to refuse and
    // passes, for names as well, so a minimum length must be checked elsewhere.
    for (char16_t c : *units)
        if (!CheckRegexChat(c, isName))
            return false;
    return true;
}

bool GameUtil_Rules::CheckRegexChat(char16_t txt, bool isName)
{
    // U+1100 to U+1112 are the modern leading consonants, and the second range holds the
    // compatibility consonants and vowels. It ends one short of U+3164, the Hangul filler, which
    // shows as a blank.
    if (IsAsciiLetterOrDigit(txt) || IsHangulSyllable(txt) || InRange(txt, 0x1100, 0x1112) ||
        InRange(txt, 0x3130, 0x3163) || IsCjkIdeograph(txt) || IsKana(txt))
        return true;
    // Names stop here, so punctuation, spaces and line breaks below are never reached for them.
    // Other texts need no separate test for full-width letters, as the last range includes them.
    if (isName)
        return IsFullWidthLetterOrDigit(txt);
    // Greetings and notices may hold punctuation, spaces and line breaks, but no other control
    // character: NUL, escapes and the like would travel to every member's screen.
    if (txt == u'\n' || txt == u'\r')
        return true;
    // The first range starts at the space and ends before DEL (0x7F), so a tab or an escape
    // character fails.
    return InRange(txt, 0x20, 0x7E) || InRange(txt, 0xFF00, 0xFFEF);
}

// Battlefield positions ---------------------------------------------------------------------

engine::Vector3 GameUtil_Rules::GetCharacterLocalPosition(int32_t slotX, int32_t slotY)
{
    // The diagonal shift is zero at `slotY` 8, negative below it and positive above, scaled by the
    // line rate. Each step in `slotX` then moves the cell by one `Valkyrie_SpaceX` towards
    // negative x.
    const float x = static_cast<float>(slotY - 8) * GameDefine::Valkyrie_DiagonalLineRate -
                    static_cast<float>(slotX) * GameDefine::Valkyrie_SpaceX;
    // The 0.01 per column separates cells of the same row in depth, since y is also used as z: the
    // cell at `slotX` 2 lies 0.02 lower than the one at 0.
    const float y = static_cast<float>(slotY) * GameDefine::Valkyrie_SpaceY - static_cast<float>(slotX) * 0.01f;
    return {x, y, y};
}

// Kind conversions --------------------------------------------------------------------------

Type_ConditionGroup GameUtil_Rules::ToConditionGroup(Type_Condition condition)
{
    using G = Type_ConditionGroup;
    const int32_t c = static_cast<int32_t>(condition);
    // Ranges of condition numbers and their family, in ascending order.
    struct Range
    {
        int32_t first;
        int32_t last;
        G group;
    };
    // Both bounds are inclusive, and the ranges cover 1 to 75 without gap or overlap. A family may
    // appear several times: 60 falls in 58 to 63 and gives Stat, as does 12 from 10 to 25. The
    // table depends on the numeric values of `Type_Condition`, so a new or renumbered condition
    // needs its range adjusted here.
    static constexpr Range ranges[] = {
        {1, 9, G::Control},    {10, 25, G::Stat},     {26, 27, G::Shield},  {28, 29, G::Immun},
        {30, 32, G::Clear},    {33, 38, G::Change},   {39, 44, G::Addition}, {45, 47, G::Posture},
        {48, 52, G::Dot},      {53, 54, G::Attack},   {55, 57, G::Clear},   {58, 63, G::Stat},
        {64, 64, G::Addition}, {65, 65, G::PvPDot},   {66, 69, G::Rule},    {70, 70, G::None},
        {71, 71, G::Stat},     {72, 72, G::Change},   {73, 74, G::None},    {75, 75, G::Change},
    };
    for (const Range& range : ranges)
        if (c >= range.first && c <= range.last)
            return range.group;
    // Reached for 0, negative numbers and numbers above 75.
    return G::None;
}

// A plain cast without a range check: `index` must already be the numeric value of the wanted
// enumerator.
Type_AttackAttribution GameUtil_Rules::Convert_Attackattribution(int32_t index)
{
    return static_cast<Type_AttackAttribution>(index);
}
