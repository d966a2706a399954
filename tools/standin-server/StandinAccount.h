#pragma once
// One account of the stand-in's state and the changes the calls make to it, priced and
// rewarded from the game tables of the content pack.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ErrorCode.h"

namespace standin
{

/// An account of the state document:
///
///   "user_id", "credential_sha256", "account_type", "account_id"   sign-in
///   "user"        the members of the login record the calls change (currencies, items,
///                 level, teams, tutorials, ...), including the 18 reward members
///   "heroes"      the heroine records, "stages" the stage records, "achievements",
///                 "event_missions", "gifts", "vaults", "attendance"   as the calls reply them
///   "play"        the open stage and tower play tokens
///
/// A handle, not a copy: changes go straight into the document.
class StandinAccount
{
public:
    explicit StandinAccount(nlohmann::json& document) : _document(&document) {}

    /// A new account from the new-account template: the login record's initial members with
    /// the template's "user" over them, its "heroes" (ids of heroines owned at level 1, or
    /// heroine records), its mail ("gifts") and vault entries ("vaults").
    static nlohmann::json Create(const nlohmann::json& accountTemplate, std::string_view userId);

    nlohmann::json& Document() { return *_document; }
    const nlohmann::json& Document() const { return *_document; }
    nlohmann::json& User() { return (*_document)["user"]; }
    /// A list member of the account ("heroes", "stages", ...), made empty when missing.
    nlohmann::json& List(std::string_view name);

    /// An integer member of "user"; 0 when it holds none.
    int32_t Int(std::string_view member) const;
    void SetInt(std::string_view member, int32_t value);
    /// Takes `amount` of a currency member ("gold", "cash", "pcash", "heart", ...); kSuccess,
    /// or the shortage code of that currency with nothing taken.
    Network::ErrorCode Pay(std::string_view member, int32_t amount);

    /// Stamina regeneration up to `now`: below the cap (`max_heart`) `heart_regen_amount`
    /// points come every `heart_regen_interval` seconds, counted from the moment the stamina
    /// fell below the cap (kept in the document's "heart_regen_at", the time of the next
    /// point); `heart_next_regen_seconds` is the seconds to that point, 0 at the cap.
    void SettleHeart(int64_t now);

    /// Takes `amount` of a reward kind: a currency kind from its member, `Item` from the stacks
    /// of `id`; kWrongDataId for a kind that cannot be paid with.
    Network::ErrorCode PayKind(int32_t type, int32_t id, int32_t amount);

    int32_t ItemCount(int32_t itemId) const;
    /// Adds (or with a negative count takes) items; a stack that reaches 0 is removed.
    void AddItem(int32_t itemId, int32_t count);
    /// Takes every stack of a list of item records ("item_id", "quantity"); kNotEnoughItem
    /// with nothing taken when one is short or a count is negative.
    Network::ErrorCode PayItems(const nlohmann::json& items);

    /// The heroine record of `heroId`; null when the account has none.
    nlohmann::json* Hero(int32_t heroId);
    /// The heroine record of `heroId`, made not owned (level 0) when missing.
    nlohmann::json& HeroOrNew(int32_t heroId);
    /// Marks a heroine as changed by this call: she goes into `updated_heroes`.
    void Touch(int32_t heroId);
    /// The records of the heroines this call touched, in the order they were touched.
    nlohmann::json TouchedHeroes() const;
    /// Her level and equipment caps for her awakening stage and her experience bar.
    static void RefreshHeroCaps(nlohmann::json& hero);

    /// Grants one reward (a `RewardInfo` kind code, an id and an amount) and answers its
    /// `RewardInfo` record. Boxes and boosters are recorded as granted and change nothing.
    nlohmann::json Grant(int32_t type, int32_t id, int32_t amount);
    /// Grants every `RewardInfo` of a list; the list of what was granted.
    nlohmann::json GrantAll(const nlohmann::json& rewards);

    /// Account experience; the level rises by the account level table (each level reached sets
    /// the stamina cap; each level left grants its row's diamonds). True when the level rose.
    bool AddUserExp(int32_t exp);
    /// Formation experience by the formation level table; the formation's record, or null
    /// when the account has no such formation.
    nlohmann::json* AddFormationExp(int32_t formationId, int32_t exp);
    /// Heroine experience by the heroine level table, up to her level cap.
    static void AddHeroExp(nlohmann::json& hero, int32_t exp);

    /// The 18 reward members as the account's totals, `updated_heroes` the heroines this
    /// call touched; members of `record` with the same names are overwritten.
    void PutRewardMembers(nlohmann::json& record) const;

private:
    nlohmann::json* _document;
    std::vector<int32_t> _touched;
};

} // namespace standin
