/*
 * Looks up a content's row in the contents-open table and uses it to show or hide a button's lock,
 * with the row's text as the condition.
 */
#include "lobby/LobbyContentLock.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"

namespace lobby_lock
{

std::string ConditionText(Type_Contents content)
{
    const auto row = Table_Manager::Instance().GetData<Table_Contents_open_info>(static_cast<int32_t>(content));
    return row ? TextManager::Instance().GetText(row->limit_string) : std::string();
}

bool Show(Type_Contents content, const Data_User* user, engine::GameObject* cover, engine::ui::Text* condition)
{
    // Without a contents-open row there is no condition to tell: the lock is left as it is.
    const auto row = Table_Manager::Instance().GetData<Table_Contents_open_info>(static_cast<int32_t>(content));
    if (user == nullptr || !row)
        return cover != nullptr && cover->ActiveSelf();
    const bool locked = !user->IsEnableContents(content);
    if (cover != nullptr)
        cover->SetActive(locked);
    // The text is written only while locked; once the content opens, the label keeps whatever it
    // had.
    if (locked && condition != nullptr)
        condition->SetText(ConditionText(content));
    // The result comes from the player model, so it holds even with no cover to switch.
    return locked;
}

} // namespace lobby_lock
