#pragma once
// The game helpers that encode rules of the game: content unlocks and first-entry guidance,
// stage plays and energy, game events, guild levels, heroine abilities, faction research
// bonuses, the arena's sweep threshold and refresh price, allowed name and chat characters,
// formation cell positions and conversions between kinds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Type_Affiliation.h"
#include "core/Type_Attack.h"
#include "core/Type_Attribution.h"
#include "core/Type_Condition.h"
#include "core/Type_Contents.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/GameDefine.h"
#include "engine/Math.h"
#include "model/EventController.h"
#include "net/Packet_GameEvents.h"

class Data_Stage;
class RulesAccount;

/// The rule helpers of `GameUtil` that read the player model or the game's rule tables. They
/// live beside the models, which they read, and above the core helpers of `GameUtil`. All are
/// stateless.
class GameUtil_Rules
{
public:
    GameUtil_Rules() = delete;

    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    // Content unlocking ---------------------------------------------------------------------
    /// Whether the content is open for the player: by account level or by a cleared stage,
    /// as its open-info row says; closed without a row or with another kind of limit.
    static bool IsEnableCondtents(Type_Contents condtent, const RulesAccount& userData);
    /// The lock notice of a content (its open-info row's `limit_string`); empty without a row.
    static std::string GetTextCondtentLockNotice(Type_Contents condtent);
    /// Starts the first-entry guidance of a content screen once: its tutorial, or else the
    /// help popup at its tooltip. True when either was started.
    static bool CheckAndGoTutorial(int32_t tutorialID);

    // Stage plays and progression ------------------------------------------------------------
    // The event world's stages may have a daily play limit, which the login sequence leaves in
    // the hand-over store (`MaxEventStagePlayCount`); 0 or none means no limit.
    /// Plays left today: 100 for stages without a daily limit, the Astron tickets for Astron
    /// stages, 0 for kinds that are not repeated and without a stage.
    static int32_t GetStageRemainingPlayCount(const RulesAccount& userData, const Data_Stage* stageData);
    /// What the automatic repeat plays next; none when it stops.
    static std::shared_ptr<Data_Stage> GetAutoNextPlayStageData(const RulesAccount& userData,
                                                                const std::shared_ptr<Data_Stage>& stageData);
    /// The stage offered after a clear; none when there is no next stage of the same world
    /// and kind, or the day's plays are used up.
    static std::shared_ptr<Data_Stage> GetNextStageData(const RulesAccount& userData,
                                                        const std::shared_ptr<Data_Stage>& stageData);
    /// A stage's energy cost under the first running heart discount event; a cleared tower
    /// floor costs nothing.
    static int32_t CalculateStageEnergy(const RulesAccount& userData, const Data_Stage* stageData,
                                        const std::vector<EventController::GameEventInfo>& events);

    // Game events -----------------------------------------------------------------------------
    /// Whether the event runs now: its window, read with its zones and taken to the device's
    /// local time, holds the local now (both ends included). An unreadable window never runs.
    static bool GameEventActiveCheck(const Game_events& gameEvent);
    /// The same test on the reply's event at `eventIndex`; false for an index the reply lacks.
    static bool GameEventActiveCheck(const Network::Packet_GameEvents& packet, int32_t eventIndex);
    /// An energy price under a running discount event (types HeartReduce and
    /// HeartReduceTower): the price less `value` percent, rounded up. Any other or no event
    /// leaves the price.
    static int32_t CalculatEventValue(int32_t beforeValue, const Game_events* gameEvent);

    // Times from ids --------------------------------------------------------------------------
    /// The creation time that a server object's id begins with: its first eight characters as
    /// hexadecimal seconds after 1970-01-01 00:00:00, without a zone. An id that does not begin
    /// so gives 1970-01-01 00:00:00.
    static GameDefine::DateTime UnixTimeToDateTime(std::string_view gameID);
    /// Whole seconds from 1970-01-01 00:00:00 to the device's UTC now.
    static int32_t GetTimestamp();

    // Guild levels ------------------------------------------------------------------------------
    /// The level of the first guild level row whose total experience lies above the given one;
    /// the last row's level when none does.
    static int32_t GuildMaxExpToGuildLevel(int32_t guildTotalExp);
    /// The total experience at which `guildLevel` began; 0 for the first level.
    static int32_t GetPreGuildLevelTotalExp(int32_t guildLevel);

    // Heroine abilities and faction research ---------------------------------------------------
    /// The first advancement step that opens the ability; 0 when none does.
    static int32_t GetAwakeFromEnableAbility(Type_OpenAbility_Awake type);
    static Type_Attribution GetBonusStatByPage(Type_Affiliation affiliationType, int32_t page);
    static int32_t GetBonusStatBaseValueByPage(Type_Affiliation affiliationType, int32_t page);
    static int32_t GetBonusStatValueByPage(Type_Affiliation affiliationType, int32_t page);

    // Arena -------------------------------------------------------------------------------------
    /// 70 % of a power (the 30 % taken off is rounded down): an opponent whose power is at most
    /// this share of the attack team's is swept instead of fought.
    static int32_t GetSweepCheckPower(int32_t power);
    /// The gold price of the count-th refresh of the opponent list (GameUtil's rule).
    static int32_t GetPvPListRefleshCost(int32_t count);

    // Name and chat characters ------------------------------------------------------------------
    // Texts are UTF-8 and are tested one UTF-16 unit at a time, so characters outside the basic
    // plane (emoji) never pass. Text that is not valid UTF-8 never passes.
    /// Player and team names: every character passes `CheckRegex`; an empty text passes.
    static bool CheckingEnableText(std::string_view txt);
    /// Latin letters and digits, their full-width forms, Hangul syllables, CJK ideographs, kana.
    static bool CheckRegex(char16_t txt);
    /// Guild names (`isName` true), greetings and guild notices (false).
    static bool CheckingEnableChatText(std::string_view txt, bool isName);
    /// Latin letters and digits, Hangul syllables and jamo, CJK ideographs and kana; for names
    /// also the full-width letters and digits; for other texts also the printable ASCII range,
    /// line breaks and the half- and full-width forms block.
    static bool CheckRegexChat(char16_t txt, bool isName);

    // Battlefield positions -----------------------------------------------------------------------
    /// The local position of a formation cell: columns step back along the diagonal, rows
    /// step up; z follows y so lower rows are drawn in front.
    static engine::Vector3 GetCharacterLocalPosition(int32_t slotX, int32_t slotY);

    // Kind conversions ----------------------------------------------------------------------------
    static Type_ConditionGroup ToConditionGroup(Type_Condition condition);
    static Type_AttackAttribution Convert_Attackattribution(int32_t index);
};
