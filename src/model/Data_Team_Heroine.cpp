/*
 * Holds a heroine team as slot ids and looks the models up in a bound list whenever they are
 * needed. Ready records which kind of hit point refill the battle uses, and the debuff methods
 * refill the same way afterwards, so Ready has to run before them. Stat changes are made on the
 * listed models themselves, so other holders of those models see them too.
 */
#include "model/Data_Team_Heroine.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/ModelMath.h"
#include "net/Packet_Team.h"

void Data_Team_Heroine::SetSlot(int32_t index, int32_t id)
{
    // The negative test must come first, since a negative index cast to size_t would turn into a
    // huge number. A bad index is logged and changes nothing.
    if (index < 0 || static_cast<size_t>(index) >= _characterIDList.size())
    {
        engine::Log::Error(fmt::format("Team {}: no slot {} for heroine {}", Index, index, id));
        return;
    }
    _characterIDList[static_cast<size_t>(index)] = id;
}

// Returns the first match, so a duplicated id resolves to its lowest slot, and id 0 finds the
// first empty slot.
int32_t Data_Team_Heroine::GetCharacterSlotIndexByID(int32_t id) const
{
    for (size_t i = 0; i < _characterIDList.size(); ++i)
        if (_characterIDList[i] == id)
            return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<Data_Character> Data_Team_Heroine::GetCharacterDataByIndex(int32_t slot) const
{
    return GetValkyrieByIndex(slot);
}

// An empty slot never resolves, even when the list holds a heroine without a row (id 0).
std::shared_ptr<Data_Character_Valkyrie> Data_Team_Heroine::GetValkyrieByIndex(int32_t slot) const
{
    if (slot < 0 || !_valkyrieList || static_cast<size_t>(slot) >= _characterIDList.size())
        return nullptr;
    const int32_t id = _characterIDList[static_cast<size_t>(slot)];
    if (id == 0)
        return nullptr;
    for (const auto& valkyrie : *_valkyrieList)
        if (valkyrie && valkyrie->ID() == id)
            return valkyrie;
    return nullptr;
}

std::shared_ptr<Data_Character_Valkyrie> Data_Team_Heroine::GetCharacterDataByID(int32_t id) const
{
    // An unknown id becomes slot -1, which GetValkyrieByIndex rejects, so no separate check is
    // needed.
    return GetValkyrieByIndex(GetCharacterSlotIndexByID(id));
}

int32_t Data_Team_Heroine::GetCharacterIDByIndex(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _characterIDList.size())
        return 0;
    return _characterIDList[static_cast<size_t>(index)];
}

// Keeps one entry per slot, null where nothing resolves, so positions match slot numbers. Callers
// have to test each entry.
Data_Team_Heroine::ValkyrieList Data_Team_Heroine::Valkyries() const
{
    ValkyrieList valkyries;
    for (size_t i = 0; i < _characterIDList.size(); ++i)
        valkyries.push_back(GetValkyrieByIndex(static_cast<int32_t>(i)));
    return valkyries;
}

std::shared_ptr<Data_Character_Valkyrie> Data_Team_Heroine::Leader() const
{
    return GetCharacterDataByID(_leaderID);
}

int32_t Data_Team_Heroine::MaxHp() const
{
    // Summed in 64 bits so several large values cannot overflow before the clamp brings the total
    // back into int32 range.
    int64_t sum = 0;
    for (const auto& valkyrie : Valkyries())
        if (valkyrie)
            sum += valkyrie->MaxHp();
    return ModelMath::ClampToInt(sum);
}

int32_t Data_Team_Heroine::CurrentHp() const
{
    int64_t sum = 0;
    for (const auto& valkyrie : Valkyries())
        if (valkyrie)
            sum += valkyrie->CurrentHp;
    return ModelMath::ClampToInt(sum);
}

// One empty slot is enough to switch the formation off: ids 5, 0, 7 give false. It checks ids
// alone, not whether a heroine resolves, and a team with no slots at all gives true.
bool Data_Team_Heroine::FormationApplyEffect() const
{
    for (int32_t id : _characterIDList)
        if (id == 0)
            return false;
    return true;
}

int32_t Data_Team_Heroine::GetAggroValueByID(int32_t id) const
{
    const int32_t slot = GetCharacterSlotIndexByID(id);
    // Aggro values are matched by slot position, and the formation may list fewer of them than the
    // team has slots.
    if (!Formation || slot < 0 || static_cast<size_t>(slot) >= Formation->Aggros.size())
        return 0;
    return Formation->Aggros[static_cast<size_t>(slot)];
}

std::shared_ptr<Network::Packet_Team> Data_Team_Heroine::GetPacket() const
{
    auto packet = std::make_shared<Network::Packet_Team>();
    auto request = packet->RequestData();
    request->index = Index;
    if (!request->team)
        request->team = std::make_shared<Network::TeamInfo>();
    request->team->formation_id = Formation ? Formation->ID() : 0;
    request->team->hero_ids = _characterIDList;
    request->team->leader_hero_id = _leaderID;
    // Sends the display name, so an unnamed team goes out under its localised default.
    request->team->name = Name();
    return packet;
}

// Replaces the identity and slots but leaves the bound heroine list and the refill kind alone.
void Data_Team_Heroine::Store(int32_t index, std::string name, int32_t leaderID,
                              std::shared_ptr<Data_Formation> formation, const std::vector<int32_t>& valkyrieIDList)
{
    Index = index;
    _name = std::move(name);
    Formation = std::move(formation);
    _leaderID = leaderID;
    _characterIDList = valkyrieIDList;
}

std::vector<int32_t> Data_Team_Heroine::IdsOf(const ValkyrieList* valkyries)
{
    std::vector<int32_t> ids;
    if (valkyries != nullptr)
        for (const auto& valkyrie : *valkyries)
            ids.push_back(valkyrie ? valkyrie->ID() : 0);
    return ids;
}

// Unlike Valkyries(), this leaves out slots that do not resolve, so callers can use each entry
// directly. An id held by two slots yields the same heroine twice.
Data_Team_Heroine::ValkyrieList Data_Team_Heroine::ResolvedSlots() const
{
    ValkyrieList resolved;
    for (int32_t id : _characterIDList)
        if (auto valkyrie = GetValkyrieByIndex(GetCharacterSlotIndexByID(id)))
            resolved.push_back(std::move(valkyrie));
    return resolved;
}

void Data_Team_Heroine::Refill(Data_Character_Valkyrie& valkyrie) const
{
    switch (_hpType)
    {
    case HPType::Normal: valkyrie.Reset(); break;
    case HPType::PvP: valkyrie.ResetPvP(); break;
    case HPType::PvP3vs3: valkyrie.ResetPvP3vs3(); break;
    }
}

void Data_Team_Heroine::Ready(HPType hpType)
{
    _hpType = hpType;
    // The buff needs both a full team and a formation; otherwise the loop below still clears old
    // formation stats and refills.
    const bool applyFormation = FormationApplyEffect() && Formation;
    for (const auto& valkyrie : ResolvedSlots())
    {
        // Old formation stats go first, then the buff is set and the stats are recomputed.
        // Refilling comes last so that hit points follow the new stats.
        valkyrie->ResetFormationAllStat();
        if (applyFormation)
            valkyrie->SetFormationBuffStat(Formation->AllyAttribution(), Formation->AllyAttributionValue());
        valkyrie->UpdateStat();
        Refill(*valkyrie);
    }
}

void Data_Team_Heroine::SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>& formationData)
{
    // A missing formation, or one without an enemy attribution, returns before any stat is touched
    // or hit points are refilled.
    if (!formationData || formationData->EnemyAttribution() == Type_Attribution::None)
        return;
    for (const auto& valkyrie : ResolvedSlots())
    {
        // Clears an earlier debuff before setting the new one, so that switching opponents does
        // not leave the previous effect behind.
        valkyrie->ResetFormationDebuffStat();
        valkyrie->SetFormationDebuffStat(formationData->EnemyAttribution(), formationData->EnemyAttributionValue());
        valkyrie->UpdateStat();
        Refill(*valkyrie);
    }
}

void Data_Team_Heroine::ResetEnemyFormationDebuff()
{
    for (const auto& valkyrie : ResolvedSlots())
    {
        valkyrie->ResetFormationDebuffStat();
        valkyrie->UpdateStat();
        // Hit points are refilled here as well, so lifting a debuff also discards damage taken so
        // far.
        Refill(*valkyrie);
    }
}
