/*
 * Ties the shared platform button to Apple's login call and account reply, and hides it once the
 * base has woken.
 */
#include "lobby/UISingIn_Button_Apple.h"

UISingIn_Button_Apple::UISingIn_Button_Apple()
    : UISingIn_PlatformButton(MessageID::Call_GameService_AppleLogin, Network::PacketID::AccountApple)
{
}

void UISingIn_Button_Apple::AwakeImpl()
{
    UISingIn_PlatformButton::AwakeImpl();
    GameObject().SetActive(false);
}
