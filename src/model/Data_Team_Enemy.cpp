/*
 * Builds an opponent's team from slot ids or from heroine models; both constructors go through
 * Set, which stores the slots and settles the leader. The reported power is kept apart, so calling
 * Set again leaves it unchanged.
 */
#include "model/Data_Team_Enemy.h"

#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"

Data_Team_Enemy::Data_Team_Enemy(int32_t index, std::string name, int32_t leaderID,
                                 std::shared_ptr<Data_Formation> formation, bool teamLocked,
                                 const std::vector<int32_t>& valkyrieIDList, int32_t power)
    : _power(power)
{
    Set(index, std::move(name), leaderID, std::move(formation), teamLocked, valkyrieIDList);
}

Data_Team_Enemy::Data_Team_Enemy(int32_t leaderID, int32_t formationID, int32_t formationLevel,
                                 std::shared_ptr<const ValkyrieList> valkyrieList, int32_t power)
    : _power(power)
{
    auto formation = std::make_shared<Data_Formation>(
        Table_Manager::Instance().GetData<Table_Formation_Info>(formationID), formationLevel, 0);
    Set(0, "", leaderID, std::move(formation), false, IdsOf(valkyrieList.get()));
    // Must follow the IdsOf call, because the move empties the pointer that call reads.
    SetValkyrieList(std::move(valkyrieList));
}

void Data_Team_Enemy::Set(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
                          bool teamLocked, const std::vector<int32_t>& valkyrieIDList)
{
    Store(index, std::move(name), leaderID, std::move(formation), valkyrieIDList);
    Locked = teamLocked;
    // Reads the slots Store has just filled. If slot 0 is empty the leader id becomes 0, and
    // Leader() then finds nobody.
    if (leaderID < 1 && !_characterIDList.empty())
        _leaderID = _characterIDList.front();
}

std::shared_ptr<Data_Team_Valkyrie> Data_Team_Enemy::Copy() const
{
    // The formation object is shared, not cloned. Name() is already resolved, so a localised
    // fallback becomes the copy's own name.
    return std::make_shared<Data_Team_Valkyrie>(Index, Name(), _leaderID, Formation, _characterIDList);
}
