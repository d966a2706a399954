#pragma once
// One entry of the lobby's mega menu.

#include <memory>

#include "core/EnumName.h"
#include "core/Type_Contents.h"
#include "core/Type_Navigation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// A Close entry closes the menu; a Navigation entry goes to its target at once (every
/// handler has run when the tap returns).
#define GC_LIST_UIMegaMenu_Button_ButtonType(X) X(Close, 0) X(Navigation, 1)

class UIMegaMenu_Button : public UIButtonBase
{
public:
    GC_NESTED_ENUM(ButtonType, GC_LIST_UIMegaMenu_Button_ButtonType);

    ButtonType Type = ButtonType::Close;
    Type_Navigation Navigation = Type_Navigation::Lobby;
    /// A content the entry leads to that opens with progress: its lock covers the entry, with
    /// what opens it, until the player has opened it (None: no lock).
    Type_Contents LockContent = Type_Contents::None;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::ui::Text> LockCondition;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void OnClickImpl() override;
};
