#include "battle/view/fx/Fx_Base.h"

#include "core/game/ObjectSpawnPool.h"

void Fx_Base::Play(ObjectSpawnPool* pool)
{
    _spawnPool = pool;
    ++_playCount;
    PlayImpl();
}
