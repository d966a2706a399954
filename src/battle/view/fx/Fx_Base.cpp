/*
 * Sets pool and play count before PlayImpl, so overrides see both.
 */
#include "battle/view/fx/Fx_Base.h"

#include "game/ObjectSpawnPool.h"

void Fx_Base::Play(ObjectSpawnPool* pool)
{
    _spawnPool = pool;
    ++_playCount;
    PlayImpl();
}
