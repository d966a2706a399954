#pragma once
// What the heroine tab's sort, order, favourite and skin buttons and its new-skin mark share.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "lobby/UILobbyChangeValkyrieList.h"
#include "ui/kit/Helpers.h"

namespace lobby_change_valkyrie
{

using List = UILobbyChangeValkyrieList;

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    kit::Show(object, shown);
}

} // namespace lobby_change_valkyrie
