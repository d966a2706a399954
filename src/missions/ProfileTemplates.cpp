// The templates of the profile screens: the user info window, the name change popup and the
// account link popup.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/ProfileTemplates.h"
#include "ui/kit/Helpers.h"
#include "missions/UIAccountLink.h"
#include "missions/UIAccountLink_Buton_AppleBind.h"
#include "missions/UIAccountLink_Button_FacebookBind.h"
#include "missions/UIAccountLink_Button_GoogleBind.h"
#include "missions/UIUserInfoTab.h"
#include "missions/UIUserInfo_Button_ChangeGreeting.h"
#include "missions/UIUserInfo_Button_Collection.h"
#include "missions/UIUserInfo_Button_CopyGameID.h"
#include "missions/UIUserInfo_Button_RewardPower.h"
#include "missions/UIUserInfo_Button_Tab.h"
#include "missions/UIUserInfo_History.h"
#include "missions/UIUserInfo_Profile.h"
#include "missions/UIUserProfile_Botton_ChangeUserName.h"
#include "missions/UIUserProfile_Button_ChangePortrait.h"
#include "missions/UIUserProfile_Button_RewardLevel.h"
#include "missions/UIUserInfo_ChangeName.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

// BuildUserInfoWindow stores these two in ButtonImage, the on image first, and creates each tab
// with the off image. The tab component swaps them later, so a tab shows as chosen only once that
// component has run.
constexpr const char* TabOnSprite = "Sprites/ui_option_tab_on";
constexpr const char* TabOffSprite = "Sprites/ui_option_tab";

// The box gets `name`, while the returned text is a label called "Text" inside it. Positions run
// from the parent's top left corner, so x grows to the right and each lower row has a more
// negative y.
engine::ui::Text* ProfileText(const char* name, GameObject* parent, Vector2 position, Vector2 size, int fontSize,
                              TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, {0, 1}, position, size), "Text", fontSize, align);
}

/// A push button of `size` in the button frame of `color` with a label, the button component `B` on it.
template <class B> B* ProfileButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, engine::Color color, const std::string& label)
{
    // The component `B` decides what a press does, so this template holds no handlers. It is
    // returned because some buttons need more wiring, as the copy button does with its gameId; the
    // other callers drop it.
    return kit::LabelButton<B>(name, parent, anchor, position, size, color, label, 20);
}

/// A gauge: a dark track with a filled image over it; returns the fill.
engine::ui::Image* ProfileGauge(const char* name, GameObject* parent, Vector2 position, Vector2 size, engine::Color color)
{
    // The fill is stretched over the track as its child, so it always has the track's size, and
    // progress changes the fill amount, not the width.
    GameObject* track = Placed(name, parent, {0, 1}, position, size);
    Fill(track, Theme::Track);
    engine::ui::Image* front = Fill(Stretched("Front", track), color);
    // The fill amount takes effect only on an image of the Filled type. Starting at 0 shows an
    // empty gauge until the owning component writes a share from 0 to 1, such as 0.15 for 12 of
    // 80.
    front->SetType(engine::ui::ImageType::Filled);
    front->SetFillAmount(0);
    return front;
}

// Builds the first page and returns it for the window's tab list. The component goes on the page
// before its widgets, so that each widget can be stored in its field as soon as it is made; the
// texts stay without content here.
GameObject* BuildProfilePanel(GameObject* pages)
{
    GameObject* page = Stretched("Profile", pages);
    auto* profile = page->AddComponent<UIUserInfo_Profile>();
    GameObject* portraitBox = Placed("PortraitBox", page, {0, 1}, {24, -24}, {300, 440});
    Fill(portraitBox, Theme::InnerPanel);
    profile->Illustration = Picture(Stretched("Illustration", portraitBox), "");
    GameObject* portraitFrame = Placed("PortraitFrame", page, {0, 1}, {350, -24}, {120, 120});
    Fill(portraitFrame, Theme::InnerPanel);
    profile->Portrait = Picture(Stretched("Portrait", portraitFrame), "");
    profile->Level = ProfileText("Level", page, {490, -24}, {140, 44}, 30);
    profile->Name = ProfileText("Name", page, {630, -24}, {300, 44}, 30);
    profile->ExpRatio = ProfileText("ExpRatio", page, {490, -72}, {440, 30}, 18, TextAnchor::MiddleRight);
    profile->ExpProgress = ProfileGauge("ExpProgress", page, {490, -106}, {440, 16}, Theme::GreenSoft);
    // Each row pairs a caption key with the field that receives the value text. The member pointer
    // lets one loop fill three different fields, and the order of the entries is the order on
    // screen.
    const struct
    {
        const char* caption;
        const char* name;
        engine::Ref<engine::ui::Text> UIUserInfo_Profile::*field;
    } rows[] = {
        {"ui_userinfo_guild", "Guild", &UIUserInfo_Profile::Guild},
        {"ui_userinfo_power", "AccoutPower", &UIUserInfo_Profile::AccoutPower},
        {"ui_userinfo_game_id", "GameID", &UIUserInfo_Profile::GameID},
    };
    // The rows land at -160, -208 and -256 and are 40 high, so the last one ends at -296, above
    // the greeting box at -320. A fourth row at -304 would run into that box.
    float y = -160;
    for (const auto& row : rows)
    {
        ProfileText("Caption", page, {350, y}, {180, 40}, 20)->SetText(kit::Text(row.caption));
        // The dot binds tighter than `->*`, so this reads as profile->*(row.field) and needs no
        // parentheses.
        profile->*row.field = ProfileText(row.name, page, {530, y}, {400, 40}, 22);
        y -= 48;
    }
    // This shares y -256 with the game id, the third row of the table. The value text ends at 530
    // + 400 = 930 and the button begins at 940, so reordering or adding rows means moving the
    // button too.
    auto* copy = ProfileButton<UIUserInfo_Button_CopyGameID>("Button_CopyGameID", page, {0, 1}, {940, -256},
                                                             {120, 40}, Theme::Slate,
                                                             kit::Text("ui_userinfo_copy"));
    // The button is given the text element that shows the id. This has to come after the loop,
    // which is what fills GameID.
    copy->gameId = profile->GameID;
    GameObject* greeting = Placed("Greeting", page, {0, 1}, {350, -320}, {710, 96});
    Fill(greeting, Theme::InnerPanel);
    profile->GreetingText = Label(greeting, "GreetingText", 20, TextAnchor::MiddleLeft);
    // The greeting box ends at -320 - 96 = -416, so the button sits 8 below it, and both end at x
    // 1060 (350 + 710 and 940 + 120).
    ProfileButton<UIUserInfo_Button_ChangeGreeting>("Button_ChangeGreeting", page, {0, 1}, {940, -424}, {120, 40},
                                                    Theme::Slate, kit::Text("ui_userinfo_change"));
    ProfileButton<UIUserProfile_Botton_ChangeUserName>("Button_ChangeName", page, {0, 1}, {940, -24}, {120, 44},
                                                       Theme::Slate, kit::Text("ui_userinfo_change_name"));
    // The portrait box ends at -24 - 440 = -464, which leaves a gap of 12. The button's lower edge
    // is at -524, just inside the 530 high page area, so there is no room for another row below.
    ProfileButton<UIUserProfile_Button_ChangePortrait>("Button_ChangePortrait", page, {0, 1}, {24, -476},
                                                       {300, 48}, Theme::Slate,
                                                       kit::Text("ui_userinfo_change_portrait"));
    ProfileButton<UIUserProfile_Button_RewardLevel>("Button_RewardLevel", page, {0, 1}, {350, -476}, {300, 48},
                                                    Theme::PrimaryButton, kit::Text("ui_userinfo_level_reward"));
    return page;
}

// Builds the second page in the same way as the profile page: component first, then widgets stored
// in its fields. The fixed y values stack the blocks from the top: creation date, best results,
// counters, collection.
GameObject* BuildHistoryPanel(GameObject* pages)
{
    GameObject* page = Stretched("History", pages);
    auto* history = page->AddComponent<UIUserInfo_History>();
    // Grade g is stored at index g - 1, so "mark_grade_1" is at 0 and "mark_grade_5" at 4. Code
    // that picks a mark by grade has to allow for that shift.
    for (int g = 1; g <= 5; ++g)
        history->AccountMark.push_back("Sprites/mark_grade_" + std::to_string(g));
    GameObject* mark = Placed("AccountGradeMark", page, {0, 1}, {24, -24}, {48, 48});
    // The loop above has to run first, since front() on an empty vector is undefined. The image
    // therefore starts with the mark of grade 1, and the list holds this one image.
    history->AccountGradeMark.emplace_back(Picture(mark, history->AccountMark.front()));
    ProfileText("Caption", page, {84, -24}, {240, 48}, 20)->SetText(kit::Text("ui_userinfo_created"));
    history->AccountCreateDate = ProfileText("AccountCreateDate", page, {324, -24}, {460, 48}, 22);

    // The best grades and ranks: the power ranking and the two arenas.
    const struct
    {
        // The grade and the rank of one row go to two separate fields, so each entry carries two
        // member pointers and two object names beside its caption.
        const char* caption;
        const char* gradeName;
        const char* rankName;
        engine::Ref<engine::ui::Text> UIUserInfo_History::*grade;
        engine::Ref<engine::ui::Text> UIUserInfo_History::*rank;
    } bests[] = {
        {"ui_userinfo_power_ranking", "AccountBestGrade", "AccountBestRanking", &UIUserInfo_History::AccountBestGrade,
         &UIUserInfo_History::AccountBestRanking},
        {"ui_userinfo_arena", "ArenaBestGrade", "ArenaBestRanking", &UIUserInfo_History::ArenaBestGrade,
         &UIUserInfo_History::ArenaBestRanking},
        {"ui_userinfo_arena_3vs3", "RankBestGrade", "RankBestRanking", &UIUserInfo_History::RankBestGrade,
         &UIUserInfo_History::RankBestRanking},
    };
    // The three rows start at -96, -144 and -192. The last ends at -232, which leaves 24 before
    // the statistics box at -256.
    float y = -96;
    for (const auto& best : bests)
    {
        // The columns touch without overlapping: the caption spans x 24 to 324, the grade 324 to
        // 584 and the rank 584 to 844. The ranking board button of the first row starts at 860.
        ProfileText("Caption", page, {24, y}, {300, 40}, 20)->SetText(kit::Text(best.caption));
        history->*best.grade = ProfileText(best.gradeName, page, {324, y}, {260, 40}, 22);
        history->*best.rank = ProfileText(best.rankName, page, {584, y}, {260, 40}, 22);
        y -= 48;
    }

    // The lifetime counters, in two columns.
    GameObject* statistics = Placed("statistics", page, {0, 1}, {24, -256}, {1040, 200});
    Fill(statistics, Theme::InnerPanel);
    // The component keeps the box as well as the single texts, so it can address the whole block
    // of counters at once.
    history->statistics = statistics;
    // The entries fill the box from left to right and then down: CreateCount and RegretCount share
    // the top line, and ResearchCount starts the second.
    const struct
    {
        const char* caption;
        const char* name;
        engine::Ref<engine::ui::Text> UIUserInfo_History::*field;
    } counters[] = {
        {"ui_userinfo_count_create", "CreateCount", &UIUserInfo_History::CreateCount},
        {"ui_userinfo_count_regret", "RegretCount", &UIUserInfo_History::RegretCount},
        {"ui_userinfo_count_research", "ResearchCount", &UIUserInfo_History::ResearchCount},
        {"ui_userinfo_count_reinforce", "ReinforceCount", &UIUserInfo_History::ReinforceCount},
        {"ui_userinfo_count_training", "TrainingCount", &UIUserInfo_History::TrainingCount},
        {"ui_userinfo_count_search", "SearchCount", &UIUserInfo_History::SearchCount},
    };
    // The loop takes its bound from the table, but the box has a fixed height of 200. Six entries
    // end at -136 - 48 = -184; a seventh would start at -196 and spill out, so the box has to grow
    // with the table.
    for (size_t i = 0; i < std::size(counters); ++i)
    {
        // Even entries go to the left column and odd ones to the right. With the value 300 further
        // on and 180 wide, the left column ends at 496 and the right one at 1016, inside the width
        // of 1040.
        const float x = i % 2 == 0 ? 16.0f : 536.0f;
        // The division is done on whole numbers before the cast, so two neighbours share a line: i
        // = 2 and i = 3 both give 1 and the row -76. Casting i first would put entry 3 half a line
        // lower.
        const float row = -16.0f - 60.0f * static_cast<float>(i / 2);
        ProfileText("Caption", statistics, {x, row}, {300, 48}, 20)->SetText(kit::Text(counters[i].caption));
        history->*counters[i].field =
            ProfileText(counters[i].name, statistics, {x + 300, row}, {180, 48}, 22, TextAnchor::MiddleRight);
    }

    ProfileText("Caption", page, {24, -476}, {300, 40}, 20)->SetText(kit::Text("ui_userinfo_collection"));
    history->HaveTavrin = ProfileText("HaveTavrin", page, {324, -476}, {160, 40}, 22);
    // The gauge is 16 high beside a text 40 high. Starting 12 lower, at -488 instead of -476, puts
    // the middle of both at -496.
    history->HaveTavrinRatio = ProfileGauge("HaveTavrinRatio", page, {490, -488}, {440, 16}, Theme::PrimaryButton);
    ProfileButton<UIUserInfo_Button_Collection>("Button_Collection", page, {0, 1}, {940, -470}, {120, 40},
                                                Theme::Slate, kit::Text("ui_userinfo_open"));
    // This button belongs to the power ranking, the first row of the best results, and so uses
    // that row's y of -96. Putting another entry first in that table would leave it beside the
    // wrong row.
    ProfileButton<UIUserInfo_Button_RewardPower>("Button_RewardPower", page, {0, 1}, {860, -96}, {200, 40},
                                                 Theme::Slate, kit::Text("ui_userinfo_ranking_board"));
    return page;
}

// Fills the root with the frame, the tabs and both pages. Button, ButtonText and TapWindowList run
// in parallel: index 0 is the profile and index 1 the history, so a new tab needs an entry in
// each, in the same order.
void BuildUserInfoWindow(GameObject& root)
{
    GameObject* frame = TitledDialog(root, "ui_userinfo_title", {1120, 660});
    auto* tabs = root.AddComponent<UIUserInfoTab>();
    tabs->ButtonImage = {TabOnSprite, TabOffSprite};
    const struct
    {
        UIUserInfoTab::Tap tap;
        const char* name;
        const char* key;
    } tabRows[] = {
        {UIUserInfoTab::Tap::Profile, "Tab_Profile", "ui_userinfo_tab_profile"},
        {UIUserInfoTab::Tap::History, "Tab_History", "ui_userinfo_tab_history"},
    };
    float x = 24;
    // The tabs start at x 24 and 192; being 160 wide with a step of 168, they stand 8 apart.
    for (const auto& row : tabRows)
    {
        GameObject* o = Placed(row.name, frame, {0, 1}, {x, -64}, {160, 48});
        tabs->Button.emplace_back(Picture(o, TabOffSprite, true));
        tabs->ButtonText.emplace_back(Label(o, "Text", 20, TextAnchor::MiddleCenter));
        tabs->ButtonText.back()->SetText(kit::Text(row.key));
        // The tab component and the engine button sit on the same object but do not find each
        // other here, so the reference is set by hand. Index carries the Tap value that the press
        // selects.
        auto* button = o->AddComponent<UIUserInfo_Button_Tab>();
        button->Index = row.tap;
        button->Button = o->AddComponent<engine::ui::Button>();
        x += 168;
    }
    // The area is anchored to the bottom of the frame. Its top is at 16 + 530 = 546, while the
    // tabs end 112 below the top of the 660 high frame, at 548, so the pages just clear the tabs.
    GameObject* pages = Placed("Pages", frame, {0.5f, 0}, {0, 16}, {1088, 530});
    tabs->TapWindowList.emplace_back(BuildProfilePanel(pages));
    GameObject* history = BuildHistoryPanel(pages);
    tabs->TapWindowList.emplace_back(history);
    // The history page is kept twice, in the list at index 1 and in a field of its own; both have
    // to name the same object.
    tabs->HistoryWindow = history;
    DialogClose(frame);
}

/// One layout of the name popup: its text, the input above and its confirm button.
engine::ui::Button* ChangeNameLayout(GameObject* frame, const char* name, const std::string& notice, Vector2 buttonAt,
                               GameObject** layout)
{
    *layout = Stretched(name, frame);
    // The notice and the button are children of the layout, so switching that one object shows or
    // hides them together. The layout itself goes back through the out parameter, as the return
    // value is taken by the button.
    Label(Placed("Notice", *layout, {0.5f, 1}, {0, -70}, {520, 60}), "Text", 22, TextAnchor::MiddleCenter)
        ->SetText(notice);
    const ui_template::ButtonParts confirm = ui_template::PushButton("ChangeButton", *layout, buttonAt,
                                                                     ui_template::YesColor);
    confirm.label->SetText(kit::Text("ui_ok"));
    return confirm.button;
}

// The popup has two layouts, one for ordinary use and one for the tutorial, and a single input
// shared by both. The input hangs on the frame and not on a layout, so it stays visible whichever
// layout is switched on.
void BuildChangeName(GameObject& root)
{
    GameObject* frame = TitledDialog(root, "ui_change_name_title", {600, 360});
    auto* popup = root.AddComponent<UIUserInfo_ChangeName>();
    // The helper writes through a pointer to a plain GameObject pointer, so these locals receive
    // the layouts before they are passed on to the popup's fields.
    GameObject* normal = nullptr;
    GameObject* tutorial = nullptr;
    // Both confirm buttons stand at the same spot, {0, 24}, so the popup must have just one layout
    // active at a time.
    popup->ChangeButton1 = ChangeNameLayout(frame, "Normal", kit::Text("ui_change_name_notice"), {0, 24}, &normal);
    popup->ChangeButton2 =
        ChangeNameLayout(frame, "Tutorial", kit::Text("ui_change_name_tutorial"), {0, 24}, &tutorial);
    popup->Normal = normal;
    popup->Tutorial = tutorial;
    GameObject* field = Placed("Input", frame, {0.5f, 0.5f}, {0, -4}, {440, 56});
    ui_template::Panel(field, Theme::InputField);
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* inputText = Label(field, "Text", 24, TextAnchor::MiddleCenter);
    // A name is the player's own text: never read as markup.
    inputText->SetRichText(false);
    // The input field has to be told which text element shows the typed characters; adding the
    // label as a child does not connect the two.
    input->SetTextComponent(inputText);
    // Same font size and alignment as the typed text, so the hint stands where the name will
    // appear; the lower alpha tells them apart.
    engine::ui::Text* placeholder = Label(field, "Placeholder", 24, TextAnchor::MiddleCenter);
    placeholder->SetColor(Theme::WithAlpha(engine::Color::White(), 0.4f));
    input->SetPlaceholder(placeholder);
    popup->Input = input;
    // The popup keeps its own reference because it writes the hint at run time: the current name
    // in ordinary use, nothing during the tutorial.
    popup->Placeholder = placeholder;
    DialogClose(frame);
}

// Unlike the other two screens, the root gets no component here; the three buttons carry the
// behaviour themselves. All three are built, and which of them are shown is settled afterwards.
// With a step of 80 and a height of 60 they stand 20 apart.
void BuildAccountLinkage(GameObject& root)
{
    GameObject* frame = TitledDialog(root, "ui_account_link_title", {560, 400});
    const Vector2 size{400, 60};
    ProfileButton<UIAccountLink_Button_GoogleBind>("Button_GoogleBind", frame, {0.5f, 1}, {0, -90}, size,
                                                   Theme::GreenSoft, kit::Text("ui_account_link_google"));
    ProfileButton<UIAccountLink_Buton_AppleBind>("Button_AppleBind", frame, {0.5f, 1}, {0, -170}, size,
                                                 Theme::Slate, kit::Text("ui_account_link_apple"));
    ProfileButton<UIAccountLink_Button_FacebookBind>("Button_FacebookBind", frame, {0.5f, 1}, {0, -250}, size,
                                                     ui_template::YesColor,
                                                     kit::Text("ui_account_link_facebook"));
    DialogClose(frame);
}

} // namespace

GameObject* TitledDialog(GameObject& root, const char* titleKey, Vector2 size)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, size);
    title->SetText(kit::Text(titleKey));
    // DialogFrame creates the body text along with the title. It is switched off because these
    // screens put their own widgets in that space.
    text->GameObject().SetActive(false);
    return frame;
}

void DialogClose(GameObject* frame)
{
    auto* close = ui_template::CloseButton(frame);
    // The back button component sits on the same object as the engine button and listens to it
    // through this field, so the reference has to be set.
    close->GameObject().AddComponent<UIWindowBackButton>()->Button = close;
}

// Passes the builder functions on under their names; it builds nothing itself. The names come from
// the same constants used to open the windows, so a renamed window stays in step with its
// template.
void RegisterProfileTemplates()
{
    engine::Templates::Register("UI/" + std::string(UIUserInfoTab::WindowName), BuildUserInfoWindow);
    engine::Templates::Register("UI/" + std::string(UIUserInfo_ChangeName::PopupName), BuildChangeName);
    engine::Templates::Register("UI/" + std::string(UIAccountLink_BindButton::PopupName), BuildAccountLinkage);
}
