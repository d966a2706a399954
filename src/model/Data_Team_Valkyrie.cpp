/*
 * Builds and edits teams of the player's heroines. The constructors go through Set, which stores
 * the values and then picks a leader if none was given. A team holds only ids; heroine models come
 * from the list bound with SetValkyrieList, so Power is 0 until a list is bound. RemoveValkyrie
 * keeps slots and leader in step.
 */
#include "model/Data_Team_Valkyrie.h"

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/ModelMath.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"

namespace
{

// The first id above 0, scanning from slot 0; 0 when every slot is empty.
int32_t FirstFilled(const std::vector<int32_t>& ids)
{
    for (int32_t id : ids)
        if (id > 0)
            return id;
    return 0;
}

// Makes a new object on each call, so teams built from a formation id do not share it, unlike a
// team and its Copy.
std::shared_ptr<Data_Formation> NewFormation(int32_t formationID, int32_t formationLevel)
{
    return std::make_shared<Data_Formation>(Table_Manager::Instance().GetData<Table_Formation_Info>(formationID),
                                            formationLevel, 0);
}

} // namespace

Data_Team_Valkyrie::Data_Team_Valkyrie(int32_t index, std::string name, int32_t leaderID,
                                       std::shared_ptr<Data_Formation> formation,
                                       const std::vector<int32_t>& valkyrieIDList)
{
    Set(index, std::move(name), leaderID, std::move(formation), valkyrieIDList);
}

Data_Team_Valkyrie::Data_Team_Valkyrie(int32_t index, int32_t leaderID, int32_t formationID, int32_t formationLevel,
                                       std::shared_ptr<const ValkyrieList> valkyrieList)
{
    // The ids are read from the list before the next line moves the pointer away. There is one
    // slot per list entry, so six heroines give six slots.
    Set(index, "", leaderID, NewFormation(formationID, formationLevel), IdsOf(valkyrieList.get()));
    SetValkyrieList(std::move(valkyrieList));
}

Data_Team_Valkyrie::Data_Team_Valkyrie(int32_t index, int32_t formationID)
{
    Set(index, "", 0, NewFormation(formationID, 1), std::vector<int32_t>(4, 0));
}

void Data_Team_Valkyrie::Set(int32_t index, std::string name, int32_t leaderID,
                             std::shared_ptr<Data_Formation> formation, const std::vector<int32_t>& valkyrieIDList)
{
    Store(index, std::move(name), leaderID, std::move(formation), valkyrieIDList);
    // Must follow Store, since it scans the stored ids: {0, 12, 0, 7} with leader 0 gets leader
    // 12. A positive leader id is kept even when no slot holds it.
    if (leaderID < 1)
        _leaderID = FirstFilled(_characterIDList);
}

int32_t Data_Team_Valkyrie::Power() const
{
    // Summed in 64 bits and clamped at the end, so that a large total cannot overflow.
    int64_t power = 0;
    for (size_t i = 0; i < _characterIDList.size(); ++i)
    {
        if (auto valkyrie = GetValkyrieByIndex(static_cast<int32_t>(i)))
        {
            // The stored Power may be stale, so it is recomputed first. This changes the heroine
            // model, which other teams bound to the same list also see.
            valkyrie->UpdateStat();
            power += valkyrie->Power;
        }
    }
    return ModelMath::ClampToInt(power);
}

int32_t Data_Team_Valkyrie::EnableValkyrieCount() const
{
    int32_t count = 0;
    // Counts ids alone; a filled slot counts even when its heroine does not resolve.
    for (int32_t id : _characterIDList)
        if (id > 0)
            ++count;
    return count;
}

// When the removed heroine led and no heroine is left, the leader id keeps the removed id,
// which no slot holds: the team then has no leader heroine.
void Data_Team_Valkyrie::RemoveValkyrie(int32_t id)
{
    const int32_t slot = GetCharacterSlotIndexByID(id);
    if (slot < 0)
        return;
    // The slot is emptied before the search for a new leader, which would otherwise find the
    // removed id again. From {3, 0, 9, 0} led by 3, removing 3 makes 9 the leader.
    _characterIDList[static_cast<size_t>(slot)] = 0;
    if (id == _leaderID)
    {
        if (const int32_t next = FirstFilled(_characterIDList); next > 0)
            _leaderID = next;
    }
}

std::shared_ptr<Data_Team_Valkyrie> Data_Team_Valkyrie::Copy() const
{
    // Name() passes the displayed name, so a default name such as "Team 3" becomes the copy's own
    // and no longer follows its index. The formation object is shared, while the ids are copied.
    return std::make_shared<Data_Team_Valkyrie>(Index, Name(), _leaderID, Formation, _characterIDList);
}
