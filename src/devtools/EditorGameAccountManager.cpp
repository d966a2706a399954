/*
 * Edits a list of shared account entries and answers which device id is in use. Entries are looked
 * up by device id for naming and levels, but by object identity for selecting and deleting. The
 * singleton reads its list through a pointer that may be null.
 */
#include "devtools/EditorGameAccountManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Random.h"

namespace
{

// Returns the first match, or null when there is none; the list must hold no null entries.
EditorGameAccountManager::InfoPtr FindByDevice(const std::vector<EditorGameAccountManager::InfoPtr>& infos,
                                               std::string_view deviceID)
{
    const auto it = std::find_if(infos.begin(), infos.end(), [&](const auto& info) { return info->DeviceID == deviceID; });
    return it == infos.end() ? nullptr : *it;
}

} // namespace

EditorGameAccountManager& EditorGameAccountManager::Instance()
{
    static EditorGameAccountManager instance;
    return instance;
}

std::string EditorGameAccountManager::GetSelectedDeviceID() const
{
    // Also guards the fallback to front() below, which needs at least one entry.
    if (!_infoController || _infoController->Infos.empty())
        return {};
    const auto& infos = _infoController->Infos;
    const auto selected = std::find_if(infos.begin(), infos.end(), [](const auto& info) { return info->Selection; });
    return (selected != infos.end() ? *selected : infos.front())->DeviceID;
}

void EditorGameAccountManager::InfoController::AddNew()
{
    auto info = std::make_shared<Info>();
    do
    {
        const int32_t number = _draw ? _draw() : engine::Random::Current().RangeInclusive(0, 999999);
        info->DeviceID = fmt::format("A{:08}", number);
    } while (FindByDevice(Infos, info->DeviceID));
    // Added only after the loop, so the new entry never collides with itself.
    Infos.push_back(std::move(info));
}

void EditorGameAccountManager::InfoController::SetName(std::string_view name, std::string_view deviceID)
{
    InfoPtr info = FindByDevice(Infos, deviceID);
    if (!info)
    {
        info = std::make_shared<Info>();
        info->DeviceID = std::string(deviceID);
        // Pushes a copy of the pointer, so `info` can still be named below.
        Infos.push_back(info);
    }
    info->Name = std::string(name);
}

void EditorGameAccountManager::InfoController::SetLevel(int32_t level, std::string_view deviceID)
{
    if (InfoPtr info = FindByDevice(Infos, deviceID))
        info->Level = level;
}

// An `info` that is not in the list clears every selection.
void EditorGameAccountManager::InfoController::Select(const InfoPtr& info)
{
    for (const InfoPtr& entry : Infos)
        entry->Selection = entry == info;
}

// Drops only the list's pointer, so other holders keep the object. An unknown or null `info`
// changes nothing.
void EditorGameAccountManager::InfoController::Delete(const InfoPtr& info)
{
    if (const auto it = std::find(Infos.begin(), Infos.end(), info); it != Infos.end())
        Infos.erase(it);
}
