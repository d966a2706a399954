#pragma once
// The summary's close button: closes the popup.

#include <string>

#include "records/AutoNextResultType.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The summary's close button: closes the popup.
class UIBattleResultAutoNextResult_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
