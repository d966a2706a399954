/*
 * Builds the whole authoring tool as a tree of UI objects under a canvas and wires its controllers
 * together. BuildAuthoringTool registers the list item templates, then has one builder per area
 * make the tools window, the row list, the preview and two pop-up windows. The small helpers place
 * a control and return its component, which the builders store in the public fields of the
 * controllers. The tool root stays inactive during this work and is switched on last, so
 * controllers don't wake with half their fields set. Later builders look up objects of earlier
 * ones by name, so both the names and the order of the calls matter.
 */
#include "devtools/AuthoringLayout.h"

#include <string>

#include "devtools/UISequence.h"
#include "devtools/UIProduction_DataList_Item.h"
#include "devtools/UIProduction.h"
#include "devtools/UIProduction_DataList.h"
#include "devtools/UIProduction_ListItem.h"
#include "devtools/UIProduction_List.h"
#include "devtools/UIText.h"
#include "devtools/UIText_List_Item.h"
#include "devtools/UIText_List.h"
#include "devtools/UIFiles_Window.h"
#include "devtools/UIFiles_TabControl.h"
#include "devtools/UIToolsWindow_Tab.h"
#include "devtools/UIStoryTool_Position.h"
#include "devtools/UIStoryTool_PositionWindow.h"
#include "devtools/ProductionController.h"
#include "devtools/CommonButton_PlayPause.h"
#include "devtools/CommonButton_Skip.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "story/StoryTemplates.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

// The same names serve to register the templates in BuildAuthoringTool and to fill ItemTemplate in
// the lists, so a list finds its item only if both sides use these constants.
constexpr const char* DataListItem = "Authoring/UIProduction_DataList_Item";
constexpr const char* RowListItem = "Authoring/UIProduction_ListItem";
constexpr const char* LineListItem = "Authoring/UIText_List_Item";

// A plain tool look: dark grey panels, mid-grey fields and buttons, light text.
constexpr engine::Color PanelColor = Theme::AuthoringPanel;
constexpr engine::Color FieldColor = Theme::Field;
constexpr engine::Color AccentColor = Theme::Gold;
constexpr engine::Color StageColor = Theme::AuthoringStage;
// Controls are made 4 less than this, 30 high, which leaves a gap when they are stacked at this
// pitch.
constexpr float FieldRowHeight = 34;

// Top-left placement: x to the right, y downwards from the parent's top-left corner.
GameObject* At(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    // The anchor is the parent's top-left corner and y grows upwards there, so the sign is
    // flipped: a y of 48 is placed at -48.
    return Placed(name, parent, {0, 1}, {x, -y}, {w, h});
}

// Returns the text component rather than the object, so a caller can keep it as a status line.
// Those callers pass an empty text and leave the filling to a controller.
engine::ui::Text* Caption(GameObject* parent, const char* name, float x, float y, float w, const std::string& text,
                          int size = 18)
{
    GameObject* o = At(name, parent, x, y, w, FieldRowHeight - 4);
    engine::ui::Text* label = Label(o, "Text", size, TextAnchor::MiddleLeft);
    label->SetText(text);
    return label;
}

// The background image sits on the button's own object and the caption in a child named "Text".
// BuildToolsWindow relies on the first and BuildPreview on the second, so keep both when changing
// this helper.
engine::ui::Button* Push(const char* name, GameObject* parent, float x, float y, float w, const std::string& text)
{
    GameObject* o = At(name, parent, x, y, w, FieldRowHeight - 4);
    Fill(o, Theme::SlateDark, true);
    Label(o, "Text", 17, TextAnchor::MiddleCenter)->SetText(text);
    return o->AddComponent<engine::ui::Button>();
}

engine::ui::InputField* Field(const char* name, GameObject* parent, float x, float y, float w)
{
    GameObject* o = At(name, parent, x, y, w, FieldRowHeight - 4);
    Fill(o, FieldColor, true);
    auto* input = o->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text = Label(o, "Text", 17, TextAnchor::MiddleLeft);
    // With rich text off, tags typed into the field show as plain characters instead of changing
    // the look of the text.
    text->SetRichText(false);
    input->SetTextComponent(text);
    return input;
}

engine::ui::Dropdown* Drop(const char* name, GameObject* parent, float x, float y, float w)
{
    GameObject* o = At(name, parent, x, y, w, FieldRowHeight - 4);
    Fill(o, FieldColor, true);
    auto* drop = o->AddComponent<engine::ui::Dropdown>();
    engine::ui::Text* caption = Label(o, "Label", 17, TextAnchor::MiddleLeft);
    // The dropdown writes the chosen option into this label, so the label has to exist before it
    // is handed over.
    drop->SetCaptionText(caption);
    drop->SetItemHeight(24);
    return drop;
}

engine::ui::Toggle* Check(const char* name, GameObject* parent, float x, float y)
{
    GameObject* o = At(name, parent, x, y, FieldRowHeight - 4, FieldRowHeight - 4);
    Fill(o, FieldColor, true);
    // The box is 30 by 30 and the mark 18 by 18 at its centre, which leaves a 6 wide border on
    // each side. The toggle shows and hides the mark, while the box stays visible.
    GameObject* mark = Placed("Checkmark", o, {0.5f, 0.5f}, {0, 0}, {18, 18});
    engine::ui::Image* check = Fill(mark, AccentColor);
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    toggle->SetCheckGraphic(check);
    return toggle;
}

// A vertical scroll list; returns its content object, whose children stack downwards.
GameObject* List(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    GameObject* view = At(name, parent, x, y, w, h);
    Fill(view, FieldColor, true);
    // Clips the rows to the view, since the content object can reach beyond it while scrolling.
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& rect = RectTransform::Of(*content);
    // Anchored along the top edge of the view from left to right, so a width delta of 0 means
    // exactly the view's width. The top pivot keeps the first row in place when the height
    // changes, and the content begins one view high.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, h});
    auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(2);
    // The layout sets the width of the rows but leaves their height alone, so an item keeps the
    // height its template gave it. With items 26 high and a spacing of 2, the third one starts 56
    // below the first.
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    scroll->SetContent(&rect);
    scroll->SetViewport(&RectTransform::Of(*view));
    return content;
}

// Common base of the list item templates. The width of 100 is only a placeholder, because the
// layout in List stretches items to the list's width; the height is kept. Returns the root so that
// calls can be chained.
GameObject* Entry(GameObject& root, float height)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({100, height});
    Fill(&root, PanelColor, true);
    return &root;
}

// One look for two templates: line picks the component for the script line list, otherwise the
// item is one for the scenario list. Only the component type differs, and both get the same label
// and button.
void BuildNameItem(GameObject& root, bool line)
{
    Entry(root, 26);
    engine::ui::Text* label = Label(&root, "Label", 16, TextAnchor::MiddleLeft);
    auto* button = root.AddComponent<engine::ui::Button>();
    if (line)
    {
        auto* item = root.AddComponent<UIText_List_Item>();
        item->Label = label;
        item->Button = button;
    }
    else
    {
        auto* item = root.AddComponent<UIProduction_DataList_Item>();
        item->Label = label;
        item->Button = button;
    }
}

void BuildRowItem(GameObject& root)
{
    // Entry has filled the image with the panel colour; white replaces it so that the row sprites
    // below show in their own colours.
    Entry(root, 26)->GetComponent<engine::ui::Image>()->SetColor({1, 1, 1, 1});
    auto* item = root.AddComponent<UIProduction_ListItem>();
    item->BackGround = root.GetComponent<engine::ui::Image>();
    // The images are told apart by position alone, so their order has to stay in step with the way
    // UIProduction_ListItem picks one.
    item->BackGroundImage = {"UIResource/authoring_row_plain", "UIResource/authoring_row_text",
                             "UIResource/authoring_row_delay", "UIResource/authoring_row_sound",
                             "UIResource/authoring_row_bgm"};
    // Makes one column, anchored to the middle of the row's left edge. The columns run from 6 to
    // 590 with small gaps, for example 50 to 180 and then 185 to 305, and leave the right end of
    // the 640 wide list to the skip marker.
    const auto cell = [&root](const char* name, float x, float w) {
        GameObject* o = Placed(name, &root, {0, 0.5f}, {x, 0}, {w, 24});
        return Label(o, "Text", 15, TextAnchor::MiddleLeft);
    };
    item->IDNumber = cell("IDNumber", 6, 40);
    item->TargetObjectName = cell("TargetObjectName", 50, 130);
    item->Tag = cell("Tag", 185, 120);
    item->ProductionKey = cell("ProductionKey", 310, 280);
    GameObject* skip = Placed("SkipPoint", &root, {1, 0.5f}, {-8, 0}, {14, 14});
    Fill(skip, AccentColor);
    item->SkipPoint = skip;
    // Added after the cells so that it draws over them: half-transparent black dims the whole row
    // when it is switched on. It starts hidden.
    GameObject* disable = Stretched("Disable", &root);
    Fill(disable, {0, 0, 0, 0.5f});
    disable->SetActive(false);
    item->Disable = disable;
    item->Button = root.AddComponent<engine::ui::Button>();
}

// The preview: a full-size stage drawn at half size, as the scenario viewer lays it out.
ProductionController* BuildPreview(GameObject* tool)
{
    GameObject* frame = At("Preview", tool, 0, 0, 640, 360);
    // Kept off until BuildAuthoringTool has finished the other windows, so the controller doesn't
    // wake before its buttons, labels and target objects are set.
    frame->SetActive(false);
    auto* preview = frame->AddComponent<ProductionController>();
    GameObject* stage = Placed("Stage", frame, {0, 1}, {0, 0}, {1280, 720});
    // Scaling works around the pivot. With the pivot at the top left, the 1280 by 720 stage
    // shrinks towards that corner and fills the 640 by 360 frame exactly; another pivot would
    // shift it.
    RectTransform::Of(*stage).SetPivot({0, 1});
    stage->Transform().SetLocalScale({0.5f, 0.5f, 1});
    stage->AddComponent<engine::ui::Mask>();
    Fill(stage, StageColor);
    // The scenario viewer's layers, box and portraits, all on the stage.
    story_template::BuildStageLayers(stage, preview->TargetObjects);
    // The preview starts on a white background, as a restart leaves it.
    preview->TargetObjects[static_cast<size_t>(TargetTag::Background)]->SetActive(true);
    // Later children draw over earlier ones, so the order of these calls is also the order of
    // depth: layers, text box, portraits, next button, cover.
    story_template::BuildTextBox(stage, preview->TargetObjects);
    story_template::BuildPortraits(stage, preview->TargetObjects);
    GameObject* next = Stretched("NextButton", stage);
    // Fully transparent, but it covers the stage, so a click anywhere on the picture reaches the
    // next button.
    Fill(next, {0, 0, 0, 0}, true);
    preview->NextButton = next->AddComponent<engine::ui::Button>();
    // The last child of the stage, so it can cover everything below it during a screen change. It
    // starts clear and hidden, and the preview finds it in its slot like the other targets.
    GameObject* cover = Stretched("ScreenChange", stage);
    Fill(cover, {0, 0, 0, 0});
    cover->SetActive(false);
    preview->TargetObjects[static_cast<size_t>(TargetTag::ScreenChange)] = cover;

    // The controls and status lines under the stage.
    GameObject* controls = At("PreviewControls", tool, 0, 362, 640, 100);
    Fill(controls, PanelColor);
    preview->StartButton = Push("StartButton", controls, 6, 4, 84, "시작");
    auto* playPause = controls->AddComponent<CommonButton_PlayPause>();
    playPause->PlayPauseButton = Push("PlayPauseButton", controls, 96, 4, 84, "Play");
    // Push returns only the button, so its caption is fetched through the child name "Text" that
    // Push gives it.
    playPause->Text = playPause->PlayPauseButton->GameObject().Find("Text")->GetComponent<engine::ui::Text>();
    playPause->StopButton = Push("StopButton", controls, 186, 4, 84, "Stop");
    playPause->Controller = preview;
    auto* skip = controls->AddComponent<CommonButton_Skip>();
    skip->Skip = Push("SkipButton", controls, 276, 4, 110, "지점 재생");
    skip->Controller = preview;
    // These labels start empty; the preview controller holds them and supplies their text.
    preview->PlayState = Caption(controls, "PlayState", 8, 36, 70, {});
    preview->CurSequence = Caption(controls, "CurSequence", 80, 36, 180, {});
    preview->FileName = Caption(controls, "FileName", 262, 36, 200, {});
    preview->Resoulution = Caption(controls, "Resoulution", 470, 36, 166, {});
    preview->SelectedSequence = Caption(controls, "SelectedSequence", 8, 66, 300, {});
    return preview;
}

void BuildRowEditor(GameObject* page)
{
    // Switched off before the component is added, so UISequence can't wake until BuildToolsWindow
    // turns the page on again.
    page->SetActive(false);
    auto* editor = page->AddComponent<UISequence>();
    float y = 8;
    // Writes the caption of the next row, returns that row's y and moves y on by 38. The rows
    // therefore land at 8, 46, 84 and so on, and the order of the calls below is the order on
    // screen. Each statement calls it at most once, so nothing depends on the order in which
    // arguments are evaluated.
    const auto row = [&y](GameObject* p, const char* label) {
        Caption(p, (std::string("Caption_") + label).c_str(), 10, y, 130, label);
        const float at = y;
        y += FieldRowHeight + 4;
        return at;
    };
    float at = row(page, "ID");
    editor->InputID = Field("InputID", page, 140, at, 120);
    Caption(page, "SkipCaption", 300, at, 90, "스킵지점");
    // Shares the row of the ID field, so it reuses the stored y instead of asking for a new row.
    editor->SkipToggle = Check("SkipToggle", page, 390, at);
    editor->ObjectNameDrop = Drop("ObjectNameDrop", page, 140, row(page, "대상"), 300);
    editor->DropProdKinds = Drop("DropProdKinds", page, 140, row(page, "연출 종류"), 300);
    editor->DropProd = Drop("DropProd", page, 140, row(page, "연출"), 300);
    editor->DropScript = Drop("DropScript", page, 140, row(page, "대사"), 460);
    editor->InputEmotion = Field("InputEmotion", page, 140, row(page, "표정"), 460);
    editor->InputValue = Field("InputValue", page, 140, row(page, "값"), 460);
    at = row(page, "리소스");
    // The text field and the two dropdowns for the resource lie on the same spot, at y 274, so
    // only one of them can usefully be shown at a time.
    editor->InputResourcesTexture = Field("InputResourcesTexture", page, 140, at, 460);
    editor->DropResourcesBackground = Drop("DropResourcesBackground", page, 140, at, 460);
    editor->DropResoucesSound = Drop("DropResoucesSound", page, 140, at, 460);
    y += 8;
    // Create, Modify and Remove each sit in a holder object, and the editor gets the holder as
    // well as the button, so an action can be hidden as a unit. ClearButton has no holder.
    GameObject* create = At("Create", page, 10, y, 200, FieldRowHeight);
    editor->Create = create;
    editor->CreateButton = Push("CreateButton", create, 0, 0, 120, "생성");
    GameObject* modify = At("Modify", page, 140, y, 130, FieldRowHeight);
    editor->Modify = modify;
    editor->ModifyButton = Push("ModifyButton", modify, 0, 0, 120, "수정");
    GameObject* remove = At("Remove", page, 270, y, 130, FieldRowHeight);
    editor->Remove = remove;
    editor->RemoveButton = Push("RemoveButton", remove, 0, 0, 120, "삭제");
    editor->ClearButton = Push("ClearButton", page, 480, y, 120, "초기화");
}

void BuildScenarioPanel(GameObject* page)
{
    page->SetActive(false);
    auto* panel = page->AddComponent<UIProduction>();
    Caption(page, "NameCaption", 10, 8, 120, "시나리오");
    panel->InputScenarioName = Field("InputScenarioName", page, 130, 8, 300);
    Caption(page, "CountCaption", 440, 8, 60, "개수");
    panel->InputProductionCount = Field("InputProductionCount", page, 500, 8, 100);
    // Shows a number to the user but takes no typing.
    panel->InputProductionCount->SetInteractable(false);
    GameObject* create = At("Create", page, 10, 48, 100, FieldRowHeight);
    panel->Create = create;
    panel->CreateButton = Push("CreateButton", create, 0, 0, 94, "생성");
    panel->LoadScenarioButton = Push("LoadScenarioButton", page, 110, 48, 94, "로드");
    GameObject* modify = At("Modify", page, 210, 48, 100, FieldRowHeight);
    panel->Modify = modify;
    panel->ModifyButton = Push("ModifyButton", modify, 0, 0, 94, "수정");
    GameObject* remove = At("Remove", page, 310, 48, 100, FieldRowHeight);
    panel->Remove = remove;
    panel->RemoveButton = Push("RemoveButton", remove, 0, 0, 94, "삭제");
    panel->ClearButton = Push("ClearButton", page, 410, 48, 94, "초기화");
    panel->ReloadButton = Push("ReloadButton", page, 510, 48, 94, "새로고침");
    Caption(page, "SearchCaption", 10, 88, 120, "검색");
    panel->InputSearch = Field("InputSearch", page, 130, 88, 270);
    panel->SearchButton = Push("SearchButton", page, 410, 88, 94, "검색");
    panel->SearchResetButton = Push("SearchResetButton", page, 510, 88, 94, "초기화");
    // The panel and the list component share this content object. The list also gets the panel
    // itself, which ties its entries to the fields above.
    GameObject* content = List("ScenarioList", page, 10, 128, 596, 480);
    panel->Content = content;
    auto* list = page->AddComponent<UIProduction_DataList>();
    list->Content = content;
    list->ItemTemplate = DataListItem;
    list->Production = panel;
}

void BuildLineEditor(GameObject* page)
{
    // Off while it is being wired, as with the other two pages; the editor and its list both live
    // on this page and go live together.
    page->SetActive(false);
    auto* editor = page->AddComponent<UIText>();
    Caption(page, "KeyCaption", 10, 8, 120, "키값");
    editor->ScriptKeyInput = Field("ScriptKeyInput", page, 130, 8, 300);
    editor->LanguageDrop = Drop("LanguageDrop", page, 440, 8, 160);
    Caption(page, "TalkerCaption", 10, 48, 120, "화자");
    editor->TalkerInput = Field("TalkerInput", page, 130, 48, 470);
    Caption(page, "ScriptCaption", 10, 88, 120, "대사");
    editor->ScriptInput = Field("ScriptInput", page, 130, 88, 470);
    editor->ModifyButton = Push("ModifyButton", page, 10, 128, 110, "수정");
    editor->ClearButton = Push("ClearButton", page, 126, 128, 110, "초기화");
    editor->CsvToXlscButton = Push("CsvToXlscButton", page, 242, 128, 116, "CSV → XLSX");
    editor->XlscToCsvButton = Push("XlscToCsvButton", page, 364, 128, 116, "XLSX → CSV");
    editor->ExtractScenarioButton = Push("ExtractScenarioButton", page, 486, 128, 116, "시나리오 추출");
    auto* list = page->AddComponent<UIText_List>();
    // Starts lower than the scenario list but is shorter, so both end at 608 on their 670 high
    // pages.
    list->Content = List("LineList", page, 10, 168, 596, 440);
    list->ItemTemplate = LineListItem;
    list->Text = editor;
}

void BuildToolsWindow(GameObject* tool)
{
    // Takes the right part of a 1280 wide tool: 646 plus 634 is 1280, which leaves a gap of 6
    // beside the 640 wide preview column.
    GameObject* window = At("ToolsWindow", tool, 646, 0, 634, 720);
    Fill(window, PanelColor);
    window->SetActive(false);
    auto* tabs = window->AddComponent<UIToolsWindow_Tab>();
    tabs->ButtonImages = {"UIResource/authoring_tab_on", "UIResource/authoring_tab_off"};
    // The three arrays run in parallel, and their index is also the index in Buttons, ButtonsBacks
    // and Tab. The builders below pick pages by that index, so a new order here has to be carried
    // over to them.
    const char* names[3] = {"SequenceTab", "ProductionTab", "TextTab"};
    const char* labels[3] = {"시퀀스", "시나리오", "대사"};
    const char* pages[3] = {"UISequence", "UIProduction", "UIText"};
    for (size_t i = 0; i < 3; ++i)
    {
        // Tabs are 134 wide at a pitch of 140, so they start at 10, 150 and 290.
        engine::ui::Button* button = Push(names[i], window, 10 + 140 * static_cast<float>(i), 8, 134, labels[i]);
        tabs->Buttons[i] = button;
        tabs->ButtonsBacks[i] = button->GameObject().GetComponent<engine::ui::Image>();
        // White in place of the button colour, so the on and off images aren't tinted.
        tabs->ButtonsBacks[i]->SetColor({1, 1, 1, 1});
        // The pages lie on top of one another; the tab component has to choose which one is seen.
        tabs->Tab[i] = At(pages[i], window, 0, 50, 634, 670);
    }
    // The scenario panel comes first, then the line editor, then the row editor. This follows the
    // wake order described in BuildAuthoringTool and not the order of the tabs, so don't sort
    // these calls by index.
    BuildScenarioPanel(tabs->Tab[1].Get());
    BuildLineEditor(tabs->Tab[2].Get());
    BuildRowEditor(tabs->Tab[0].Get());
    // Undoes the switching off done by the builders, for the pages of hidden tabs as well, so that
    // their controllers can wake too. The tool above them is still off at this point.
    for (auto& page : tabs->Tab)
        page->SetActive(true);
    window->SetActive(true);
}

void BuildFilesWindow(GameObject* tool, GameObject* filesButton)
{
    GameObject* window = Placed("UIFiles_Window", tool, {0.5f, 0.5f}, {0, 0}, {820, 300});
    Fill(window, PanelColor, true);
    // Stays off when building ends; the window is meant to be opened later through the tab
    // control.
    window->SetActive(false);
    auto* files = window->AddComponent<UIFiles_Window>();
    Caption(window, "Title", 16, 10, 400, "파일", 22);
    Caption(window, "PathCaption", 16, 56, 120, "문서 폴더");
    files->CurrentClientPath = Caption(window, "CurrentClientPath", 140, 56, 660, {});
    files->InputClientPath = Field("InputClientPath", window, 140, 96, 520);
    files->ButtonChangePath = Push("ButtonChangePath", window, 670, 96, 130, "경로 변경");
    files->ButtonConvertAllScenarioToCsv = Push("ButtonConvertAllScenarioToCsv", window, 16, 156, 250, "전체 시나리오 → CSV");
    files->ButtonConvertSelectedScenarioToCsv =
        Push("ButtonConvertSelectedScenarioToCsv", window, 284, 156, 250, "선택 시나리오 → CSV");
    files->ButtonConvertScripToCsv = Push("ButtonConvertScripToCsv", window, 552, 156, 250, "스크립트 → CSV");
    // Sits on the tool and not on the window, so it can work while the window is hidden.
    auto* tabs = tool->AddComponent<UIFiles_TabControl>();
    tabs->Files = filesButton;
    // Needs BuildToolsWindow to have run, since the window is looked up by the name given there.
    tabs->Tools = tool->Find("ToolsWindow");
    tabs->Window = window;
    tabs->FilesButton = filesButton->GetComponent<engine::ui::Button>();
    // Drawn inside the window but handed to the tab control, which thereby holds both the opening
    // and the closing button.
    tabs->CloseButton = Push("CloseButton", window, 670, 250, 130, "닫기");
}

void BuildPositionWindow(GameObject* tool, GameObject* open)
{
    GameObject* window = Placed("UIStoryTool_PositionWindow", tool, {0.5f, 0.5f}, {0, 0}, {520, 300});
    Fill(window, PanelColor, true);
    // Hidden from the start like the files window, with its opening button and its toggle
    // component outside it.
    window->SetActive(false);
    auto* positions = window->AddComponent<UIStoryTool_PositionWindow>();
    Caption(window, "Title", 16, 10, 300, "캐릭터 위치", 22);
    positions->DropDown_Character = Drop("DropDown_Character", window, 16, 56, 300);
    Caption(window, "PosCaption", 16, 100, 90, "위치");
    positions->Input_PosX = Field("Input_PosX", window, 110, 100, 150);
    positions->Input_PosY = Field("Input_PosY", window, 270, 100, 150);
    Caption(window, "ScaleCaption", 16, 140, 90, "크기");
    positions->Input_ScaleX = Field("Input_ScaleX", window, 110, 140, 150);
    positions->Input_ScaleY = Field("Input_ScaleY", window, 270, 140, 150);
    positions->Button_Init = Push("Button_Init", window, 16, 200, 150, "초기화");
    positions->Button_Save = Push("Button_Save", window, 180, 200, 150, "저장");
    // The same split as for the files window: the window's component handles the fields, while
    // this one on the tool gets the opening button, the window and the exit button.
    auto* toggle = tool->AddComponent<UIStoryTool_Position>();
    toggle->Position = open;
    toggle->ButtonPosition = open->GetComponent<engine::ui::Button>();
    toggle->Window = window;
    toggle->ButtonExit = Push("ButtonExit", window, 354, 200, 150, "닫기");
}

} // namespace

void BuildAuthoringTool(GameObject& canvas)
{
    // The three templates are registered together, so finding one of them stands for all. A second
    // call, for example for a new canvas, skips the registration.
    if (!engine::Templates::Exists(DataListItem))
    {
        engine::Templates::Register(DataListItem, [](GameObject& root) { BuildNameItem(root, false); });
        engine::Templates::Register(LineListItem, [](GameObject& root) { BuildNameItem(root, true); });
        engine::Templates::Register(RowListItem, BuildRowItem);
    }
    GameObject* tool = Stretched("AuthoringTool", &canvas);
    // Off until the last line of this function, so nothing below it wakes while fields are still
    // being set.
    tool->SetActive(false);
    Fill(tool, Theme::AuthoringTool);
    // Windows and toasts of the UI root draw over the tool.
    tool->SetSiblingIndex(0);
    // If a child named UILoader exists, the tool takes its index and so ends up just after it.
    // With the children tool, UILoader, Popups the loader is at 1, and the result is UILoader,
    // tool, Popups. Without a loader the tool stays first.
    for (size_t i = 0; i < canvas.ChildCount(); ++i)
        if (canvas.GetChild(i)->Name() == "UILoader")
            tool->SetSiblingIndex(static_cast<int>(i));

    // Subscribers hear a change in the order they wake: the scenario panel and its list, the
    // row list, the line editor and its list, the row editor, the preview.
    BuildToolsWindow(tool);
    // Fills the space under the preview controls down to the bottom edge: 466 plus 254 is 720.
    GameObject* rows = List("RowList", tool, 0, 466, 640, 254);
    auto* rowList = tool->AddComponent<UIProduction_List>();
    rowList->Content = rows;
    rowList->ItemTemplate = RowListItem;
    // Has to come before the lookup of PreviewControls, which this call creates.
    ProductionController* preview = BuildPreview(tool);
    GameObject* controls = tool->Find("PreviewControls");
    // Continues the row of preview buttons, whose last one ends at 386. The second button ends at
    // 634, within the 640 wide bar.
    engine::ui::Button* files = Push("FilesButton", controls, 392, 4, 110, "파일");
    engine::ui::Button* position = Push("UIStoryTool_Position", controls, 508, 4, 126, "위치");
    BuildFilesWindow(tool, &files->GameObject());
    BuildPositionWindow(tool, &position->GameObject());
    // The frame is switched on while the tool is still off, so the preview goes live together with
    // the rest when the root is activated next.
    preview->GameObject().SetActive(true);
    tool->SetActive(true);
}
