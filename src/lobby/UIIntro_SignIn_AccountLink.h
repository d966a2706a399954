#pragma once
// The title's account link button, shown by the stored sign-in kind: hidden before any
// sign-in and after one of the first two platform services, shown with the first account
// image for a guest, left as the template has it otherwise. A click opens the account
// binding popup.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The title's account link button, shown by the stored sign-in kind: hidden before any
/// sign-in and after one of the first two platform services, shown with the first account
/// image for a guest, left as the template has it otherwise. A click opens the account
/// binding popup.
class UIIntro_SignIn_AccountLink : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "Popup_AccountLinkage";

    std::vector<engine::Ref<engine::GameObject>> AccountImage;

    /// Shows or hides the button and its account image by the stored sign-in kind.
    void ShowSignInKind();

protected:
    void AwakeImpl() override;
    void Start() override;
    void OnClickImpl() override;
};
