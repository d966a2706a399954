/*
 * A click opens the stored terms address, or nothing when that is empty.
 */
#include "lobby/UITermsOfService_Button_Terms1.h"

#include "lobby/UITermsOfService.h"
#include "lobby/UITermsOfServiceParts.h"

using namespace terms_of_service;

void UITermsOfService_Button_Terms1::OnClickImpl()
{
    OpenPage(UITermsOfService::TermsUrl());
}
