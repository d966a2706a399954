// The terms dialog of the first start: its title, its text and the two page buttons, each
// caption whole in the English texts (the privacy page's is the longest).
#include <gtest/gtest.h>

#include "core/SaveManager.h"
#include "engine/Templates.h"
#include "lobby/IntroTemplates.h"
#include "lobby/UITermsOfService.h"
#include "platform/SecureStorage.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class TermsScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        RegisterIntroTemplates();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        UseTexts({{"EN", "ui_terms_title\tTerms of Service\n"
                         "ui_terms_info\tPlease read the terms and agree to them to play.\n"
                         "ui_terms_use\tTerms of Use\nui_terms_privacy\tPersonal Information\nui_terms_agree\tAgree\n"}},
                 TextManager::Language::EN);
    }
};

TEST_F(TermsScreen, BothPageButtonsShowTheirWholeCaptions)
{
    engine::Templates::Instantiate("UI/" + std::string(UITermsOfService::PopupName), screen);
    RunFrames(2, 0.05);
    ExpectStoredPicture("terms_screen", "src/lobby/testdata/terms_screen.png");
}

} // namespace
