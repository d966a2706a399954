#pragma once
// One faction's research board: runes by page, research stat totals, page rewards.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumDictionary.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Payload.h"

class Table_House;
class Table_House_type_cost;

/// The research board of one faction. Each rune raises one stat of all the faction's heroines
/// by a fixed amount per level (0 to 7); a page whose runes are all at level 1 or more adds
/// its step bonus, which grows with the page's weakest rune; a page whose runes are all at 7
/// offers a one-time reward. The totals are recomputed whenever a rune level is set; heroines
/// pick them up at their next UI stat update.
class Data_Affiliation : public engine::PayloadObject
{
public:
    using StatDic = Tessik::EnumDictionary<Type_Attribution, int32_t>;

    static constexpr int32_t RuneMaxLevel = 7;
    /// The fixed first upgrade material of every rune.
    static constexpr int32_t RuneMaterial1ID = 110;
    /// Reward bits exist for pages 1 to 31.
    static constexpr int32_t MaxRewardPage = 31;

    /// One rune of the board and its upgrade costs by level.
    class Rune
    {
    public:
        Rune(Type_Affiliation affiliation, int32_t page);

        Type_Affiliation Affiliation = Type_Affiliation::None;
        int32_t Page = 0;
        int32_t Level = 0;

        /// Stores the row and gathers the cost row of each level of the rune's cost group.
        void SetRuneData(std::shared_ptr<const Table_House> tableData);
        const std::shared_ptr<const Table_House>& TableData() const { return _tableData; }

        int32_t TableDataID() const;
        int32_t PageNumber() const;
        Type_Attribution Attribution() const;
        std::string IconFile() const;
        int32_t SuccessRate() const;
        /// The place on the page, 0-based (the row counts from 1).
        engine::Vector2 Pos() const;
        bool IsMaxLevel() const { return Level == RuneMaxLevel; }
        int32_t Stat() const;
        int32_t NextStat() const;

        // The cost of raising the current level; 0 without a cost row for it.
        int32_t UpgardeGold() const;
        int32_t UpgardeMaterial1ID() const { return RuneMaterial1ID; }
        int32_t UpgardeMaterial1Count() const;
        int32_t UpgardeMaterial2ID() const;
        int32_t UpgardeMaterial2Count() const;

    private:
        const Table_House_type_cost* CurrentCost() const;

        std::map<int32_t, std::shared_ptr<const Table_House_type_cost>> _costInfo;
        std::shared_ptr<const Table_House> _tableData;
    };

    explicit Data_Affiliation(int32_t affiliationType);
    Data_Affiliation(const Data_Affiliation&) = delete;
    Data_Affiliation& operator=(const Data_Affiliation&) = delete;

    Type_Affiliation AffiliationType = Type_Affiliation::None;

    /// Adds a rune for the row to its page; a row id already on the board is refused with
    /// one error line.
    void AddRuneData(std::shared_ptr<const Table_House> runeData);
    std::shared_ptr<Rune> GetRune(int32_t id) const;
    /// The runes of a page in the order they were added; none for a page without runes.
    const std::vector<std::shared_ptr<Rune>>* GetRunes(int32_t page) const;
    int32_t MaxPage() const { return static_cast<int32_t>(_pageDatas.size()); }
    /// False when no rune has that id; else stores the level and recomputes the totals.
    bool SetRuneLevel(int32_t id, int32_t Level);
    int32_t GetStat(Type_Attribution attribution) const;
    /// The page's summed rune levels over their maximum; 1 when every rune is at 7.
    float GetUpgradeRatePerPage(int32_t page) const;
    /// The lowest level among the page's runes, 10000 for a page without runes.
    int32_t GetMinLevelByPage(int32_t page) const;
    /// True when the page has runes and none is at level 0.
    bool CheckNextPageEnable(int32_t page) const;
    void SetRewardedPages(int32_t pages) { _rewardPagesBitValue = pages; }
    /// Whether the page's reward was collected. Pages below 1 and above 31 have no bit and
    /// count as collected, so no reward is ever offered for them.
    bool CheckRewarded(int32_t checkPage) const;
    bool EnableReward(int32_t checkPage) const;

private:
    void UpdateStat();
    std::optional<int32_t> MinLevelOfPage(int32_t page) const;

    std::map<int32_t, std::vector<std::shared_ptr<Rune>>> _pageDatas;
    std::map<int32_t, std::shared_ptr<Rune>> _runes;
    StatDic _stats;
    int32_t _rewardPagesBitValue = 0;
};
