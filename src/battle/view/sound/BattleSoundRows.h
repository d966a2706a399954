#pragma once
// What the skill and condition sound controllers share: the random groups of a moment's
// rows and the queue of delayed sounds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Msg_BattlePlaySound.h"

namespace BattleSoundRows
{

/// A uniform draw from [0, count) from the engine's random source.
int32_t DrawIndex(int32_t count);

/// The rows of a moment that play: those of random group 0 in their order, then one row drawn
/// uniformly from each other group, the groups in the order they first appear.
template <typename Row, typename GroupOf>
std::vector<const Row*> Pick(const std::vector<const Row*>& rows, GroupOf groupOf)
{
    std::vector<const Row*> picked;
    std::vector<std::pair<int32_t, std::vector<const Row*>>> groups;
    for (const Row* row : rows)
    {
        const int32_t group = groupOf(*row);
        if (group == 0)
        {
            picked.push_back(row);
            continue;
        }
        auto it = groups.begin();
        while (it != groups.end() && it->first != group)
            ++it;
        if (it == groups.end())
            it = groups.insert(groups.end(), {group, {}});
        it->second.push_back(row);
    }
    for (const auto& [group, members] : groups)
        picked.push_back(members[static_cast<size_t>(DrawIndex(static_cast<int32_t>(members.size())))]);
    return picked;
}

/// The sound name of a resource file name: the part before its first ".".
std::string SoundName(const std::string& resource);

/// The play request of a row; volume and pitch are thousandths.
std::shared_ptr<Msg_BattlePlaySound> Request(int32_t audioType, bool overlapAudio, bool overlapFile, int32_t volume,
                                             int32_t pitch, std::string name);

/// Delayed sounds: each waits its seconds, then is sent; entries due in one pass go in
/// their order.
class Queue
{
public:
    void Add(int32_t delayMilliseconds, std::shared_ptr<Msg_BattlePlaySound> request);
    /// Counts `seconds` down and sends what is due.
    void Advance(float seconds, const std::function<void(const std::shared_ptr<Msg_BattlePlaySound>&)>& send);
    size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry
    {
        float Delay = 0.0f;
        std::shared_ptr<Msg_BattlePlaySound> Data;
    };
    std::vector<Entry> _entries;
};

} // namespace BattleSoundRows
