/*
 * Decides whether a heroine's cut-in is skipped and keeps the list of those already seen. Set
 * takes the mode and brings the list in from the settings; IsSkip answers from it, and CheckSkip
 * adds to it and writes it back. The list exists twice, in _onceInfo and as JSON in the settings,
 * and CheckDay empties both when the stored date is not today's.
 */
#include "battle/view/cutin/CelAniSkipManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "engine/Time.h"

CelAniSkipManager& CelAniSkipManager::Instance()
{
    static CelAniSkipManager instance;
    // The static runs the comma expression once, on the first call: it installs the instance and
    // yields true just to have a value to store.
    static const bool installed = (BattleCutInSkip::SetCurrent(&instance), true);
    (void)installed;
    return instance;
}

void CelAniSkipManager::Set(Value_Produce produce)
{
    _produce = produce;
    CheckDay();
    LoadOnceCheck();
}

bool CelAniSkipManager::IsSkip(int32_t valkyrieID)
{
    switch (_produce)
    {
    case Value_Produce::On: return true;
    case Value_Produce::Once:
        // Checked on each question, so a game left running past midnight starts a new list without
        // another Set.
        CheckDay();
        return std::find(_onceInfo.IDs.begin(), _onceInfo.IDs.end(), valkyrieID) != _onceInfo.IDs.end();
    default: return false;
    }
}

void CelAniSkipManager::CheckSkip(int32_t valkyrieID)
{
    if (_produce != Value_Produce::Once)
        return;
    if (std::find(_onceInfo.IDs.begin(), _onceInfo.IDs.end(), valkyrieID) != _onceInfo.IDs.end())
        return;
    _onceInfo.IDs.push_back(valkyrieID);
    SaveOnceCheck();
}

void CelAniSkipManager::SaveOnceCheck()
{
    SaveManager::SetString(SaveManager::Key::CellSkip, ToJson(_onceInfo));
}

void CelAniSkipManager::ResetOnceCheck()
{
    // Blanks the stored text alone; _onceInfo keeps its ids until CheckDay clears it or Set
    // reloads it.
    SaveManager::SetString(SaveManager::Key::CellSkip, "");
}

int32_t CelAniSkipManager::Today()
{
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(engine::Time::LocalNow())};
    // 5 March 2026 gives 20260000 + 300 + 5 = 20260305.
    return static_cast<int32_t>(date.year()) * 10000 + static_cast<int32_t>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(date.day()));
}

// The whole date, not the day of the month: a list kept on the 5th would otherwise still
// count on the 5th of the next month. An old day-of-month value differs from every date,
// so it reads as another day and clears the list once.
void CelAniSkipManager::CheckDay()
{
    const int32_t today = Today();
    // A missing day counts as today, so a list stored without one is kept.
    const int32_t checked = SaveManager::HasKey(SaveManager::Key::CellSkipDay)
                                ? SaveManager::GetInt(SaveManager::Key::CellSkipDay, today)
                                : today;
    if (checked != today)
    {
        ResetOnceCheck();
        _onceInfo.IDs.clear();
    }
    SaveManager::SetInt(SaveManager::Key::CellSkipDay, today);
}

void CelAniSkipManager::LoadOnceCheck()
{
    _onceInfo = ParseOnceInfo(SaveManager::GetString(SaveManager::Key::CellSkip));
}

CelAniSkipManager::OnceInfo CelAniSkipManager::ParseOnceInfo(const std::string& text)
{
    OnceInfo info;
    if (text.empty())
        return info;
    // With exceptions off, bad text yields a discarded value, which is not an object and so fails
    // the check below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto ids = json.is_object() ? json.find("IDs") : json.end();
    bool wellFormed = json.is_object() && ids != json.end() && ids->is_array();
    if (wellFormed)
        for (const nlohmann::json& id : *ids)
        {
            constexpr int64_t Min = std::numeric_limits<int32_t>::min();
            constexpr int64_t Max = std::numeric_limits<int32_t>::max();
            // Unsigned values are compared as unsigned, because one above the int64_t range would
            // wrap when read as signed and might pass.
            const bool fits = id.is_number_unsigned() ? id.get<uint64_t>() <= static_cast<uint64_t>(Max)
                                                      : id.is_number_integer() && id.get<int64_t>() >= Min &&
                                                            id.get<int64_t>() <= Max;
            if (!fits)
            {
                wellFormed = false;
                break;
            }
            info.IDs.push_back(id.get<int32_t>());
        }
    if (!wellFormed)
    {
        LogManager::LogError("CellSkip is not a seen list of heroine ids; starting with an empty list");
        // Drops the ids read before the bad one too: [12,"40"] gives an empty list, not 12.
        info.IDs.clear();
    }
    return info;
}

std::string CelAniSkipManager::ToJson(const OnceInfo& info)
{
    return nlohmann::json{{"IDs", info.IDs}}.dump();
}
