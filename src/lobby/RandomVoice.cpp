/*
 * Picks a random row of the voice table and returns the column that the caller's member pointer
 * names.
 */
#include "lobby/RandomVoice.h"

#include "engine/Random.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"

std::string RandomVoice(std::string Table_Voice::*column)
{
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Voice>();
    if (rows.empty())
        return {};
    // The upper bound is exclusive: 3 rows give 0, 1 or 2.
    const int32_t index = engine::Random::Presentation().Range(0, static_cast<int32_t>(rows.size()));
    return (*rows[static_cast<size_t>(index)]).*column;
}
