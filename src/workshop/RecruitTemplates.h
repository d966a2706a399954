#pragma once
// The recruit window's templates.

/// Registers the screen "UI/UIRecruit_new", its production tab "UI/SubUI/UIRecruit_TapWindow01",
/// its dismantling tab "UI/SubUI/UIRecruit_TapWindow02" (the token grinder), the popup
/// "UI/UIRecruitLatestList" and its list entry.
void RegisterRecruitTemplates();
