/*
 * Ties the shared platform button to Facebook's login call and account reply.
 */
#include "lobby/UISingIn_Button_Facebook.h"

UISingIn_Button_Facebook::UISingIn_Button_Facebook()
    : UISingIn_PlatformButton(MessageID::Call_GameService_FacebookLogin, Network::PacketID::AccountFacebook)
{
}
