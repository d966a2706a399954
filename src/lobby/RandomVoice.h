#pragma once
// A heroine voice of the start screens, drawn from every voice row.

#include <string>

class Table_Voice;

/// The clip in column `column` of one row of the voice table, drawn uniformly from all rows
/// with the engine's presentation random source (what is only heard draws from it); empty
/// when the table has no rows.
std::string RandomVoice(std::string Table_Voice::*column);
