/*
 * Ties the shared platform button to Google's login call and account reply.
 */
#include "lobby/UISingIn_Button_Google.h"

UISingIn_Button_Google::UISingIn_Button_Google()
    : UISingIn_PlatformButton(MessageID::Call_GameService_GoogleLogin, Network::PacketID::AccountGoogle)
{
}
