#pragma once
// The lock over a lobby content button that the player has not opened yet.

#include <memory>
#include <string>

#include "core/Type_Contents.h"

class Data_User;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

namespace lobby_lock
{

/// The text of what opens `content` (its contents-open row's "content_limit_*" text), empty
/// without a row.
std::string ConditionText(Type_Contents content);

/// Shows `cover` while `content` is not open for `user` and writes the condition into
/// `condition`; hides it once open. Without a player model or a contents-open row for the
/// content nothing changes. True when the lock shows.
bool Show(Type_Contents content, const Data_User* user, engine::GameObject* cover, engine::ui::Text* condition);

} // namespace lobby_lock
