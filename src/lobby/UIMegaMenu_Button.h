#pragma once
// One entry of the lobby's mega menu.

#include "core/EnumName.h"
#include "core/Type_Navigation.h"
#include "ui/UIButtonBase.h"

/// A Close entry closes the menu; a Navigation entry goes to its target at once (every
/// handler has run when the tap returns).
#define GC_LIST_UIMegaMenu_Button_ButtonType(X) X(Close, 0) X(Navigation, 1)

class UIMegaMenu_Button : public UIButtonBase
{
public:
    GC_NESTED_ENUM(ButtonType, GC_LIST_UIMegaMenu_Button_ButtonType);

    ButtonType Type = ButtonType::Close;
    Type_Navigation Navigation = Type_Navigation::Lobby;

protected:
    void OnClickImpl() override;
};
