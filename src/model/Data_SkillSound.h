#pragma once
// One row of a fighter's skill sound list.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A sound of a fighter's skill: which occasion and skill event it belongs to, how it plays
/// and its file. The list is a text resource named after the fighter's skill sound name,
/// one row per line, eleven comma-separated columns.
class Data_SkillSound
{
public:
    static constexpr size_t ColumnCount = 11;

    /// The columns into the fields. A line of another length or with a column 1 to 9 that is
    /// no whole number gives 0 for what is missing or unreadable, with one error line; an
    /// empty line (the piece after a final line feed) gives an empty row silently.
    explicit Data_SkillSound(std::span<const std::string_view> data);

    std::string CharKey;
    int32_t Type = 0;      // the occasion, as the sound controller numbers it
    int32_t AudioType = 0; // the audio kind handed to the audio player
    int32_t Random = 0;    // kept; the sound controller does not use it
    int32_t AudiotypeOverlap = 0;
    int32_t FileOverlap = 0;
    int32_t PlayEvent = 0; // the skill event at which it plays
    int32_t PlayDelay = 0; // milliseconds; below 1 plays at once
    int32_t Volume = 0;    // thousandths
    int32_t Pitch = 0;     // thousandths
    std::string Resource;
    /// Whether the line was 11 columns of the expected kinds (false for an empty line too).
    bool WellFormed = false;

    /// Drops the file extension: cuts `Resource` before its first "."; a name without one
    /// stays.
    void UpdateResourceName();
};
