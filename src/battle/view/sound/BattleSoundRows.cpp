/*
 * Shared helpers for the battle's sound controllers: they draw an index, cut a resource to its
 * sound name, build a play request and hold delayed requests. A queue takes requests through Add
 * and gives them back through Advance, which the owner must call with the seconds passed.
 */
#include "battle/view/sound/BattleSoundRows.h"

#include "engine/Random.h"

namespace BattleSoundRows
{

int32_t DrawIndex(int32_t count)
{
    // An empty list also gives 0, so a caller must check for emptiness before indexing.
    return count <= 1 ? 0 : engine::Random::Presentation().Range(0, count);
}

std::string SoundName(const std::string& resource)
{
    // Cuts at the first dot, not the last: "hit.a.wav" becomes "hit".
    const size_t dot = resource.find('.');
    return dot == std::string::npos ? resource : resource.substr(0, dot);
}

std::shared_ptr<Msg_BattlePlaySound> Request(int32_t audioType, bool overlapAudio, bool overlapFile, int32_t volume,
                                             int32_t pitch, std::string name)
{
    auto request = std::make_shared<Msg_BattlePlaySound>();
    request->SkillAudioType = audioType;
    request->OverlabpAudio = overlapAudio;
    request->OverlabpFile = overlapFile;
    // Volume and pitch are given in thousandths: 1000 becomes 1.0 and 850 becomes 0.85.
    request->Volume = static_cast<float>(volume) * 0.001f;
    request->Pitch = static_cast<float>(pitch) * 0.001f;
    request->AudioName = std::move(name);
    return request;
}

void Queue::Add(int32_t delayMilliseconds, std::shared_ptr<Msg_BattlePlaySound> request)
{
    _entries.push_back({static_cast<float>(delayMilliseconds) * 0.001f, std::move(request)});
}

void Queue::Advance(float seconds, const std::function<void(const std::shared_ptr<Msg_BattlePlaySound>&)>& send)
{
    // Sent in list order after the whole pass, so a send that queues more does not disturb it.
    std::vector<std::shared_ptr<Msg_BattlePlaySound>> due;
    for (auto it = _entries.begin(); it != _entries.end();)
    {
        it->Delay -= seconds;
        if (it->Delay <= 0.0f)
        {
            due.push_back(std::move(it->Data));
            // Erasing invalidates `it`, so the loop goes on from the returned iterator and
            // advances by itself only when the entry stays.
            it = _entries.erase(it);
        }
        else
            ++it;
    }
    for (const auto& request : due)
        send(request);
}

} // namespace BattleSoundRows
