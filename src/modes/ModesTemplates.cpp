/*
 * Builds the photo book page in code and registers it together with the templates of the other
 * mode screens. BuildPhotoBook makes the page, its row of items through BuildItem and its two
 * arrows through PageButton. The widgets are stored in the public fields of UIPhotoBook and
 * UIPhotoBook_Item, which is how those components reach them.
 */
#include "modes/ModesTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "modes/AstroneDungeonTemplates.h"
#include "modes/MazeTemplates.h"
#include "modes/SearchTemplates.h"
#include "modes/TowerTemplates.h"
#include "modes/UIPhotoBook.h"
#include "modes/UIPhotoBook_Item.h"
#include "modes/WorldTemplates.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

constexpr Vector2 PictureSize{256, 144};

UIPhotoBook_Item* BuildItem(GameObject* page, int index)
{
    const std::string name = "Item_" + std::to_string(index);
    // The items stand 294 apart and are 276 wide, which leaves gaps of 18. Four of them run from
    // -441 to 441 and so are centred; another page size needs another starting point.
    GameObject* frame = Frame(name.c_str(), page, {0.5f, 0.5f},
                              {-441.0f + 294.0f * static_cast<float>(index), 20}, {276, 236});
    auto* item = frame->AddComponent<UIPhotoBook_Item>();
    GameObject* picture = Placed("Image_ECG", frame, {0.5f, 1}, {0, -10}, PictureSize);
    item->Image_ECG = Picture(picture, "", true);
    item->Button_ECG = picture->AddComponent<engine::ui::Button>();
    // A child of the picture, so the shade and the lock cover the picture but leave the name
    // readable. It starts hidden.
    GameObject* dim = Stretched("Dim", picture);
    Fill(dim, Theme::Dim);
    Picture(Placed("Lock", dim, {0.5f, 0.5f}, {0, 0}, {56, 56}), "Sprites/icon_lock");
    dim->SetActive(false);
    item->Dim = dim;
    item->TMP_Name = TextAt("TMP_Name", frame, {0.5f, 0}, {0, 26}, {256, 36}, 20, TextAnchor::MiddleCenter);
    return item;
}

// The anchor picks the side of the page the arrow sits on, and the position moves it inwards: 12
// from the left edge, -12 from the right. The label is shown as given, not looked up as a text
// key.
engine::ui::Button* PageButton(const char* name, GameObject* page, Vector2 anchor, Vector2 position,
                               const char* label)
{
    GameObject* o = Placed(name, page, anchor, position, {64, 120});
    ui_template::ButtonFace(o, Theme::Slate);
    ui_template::Label(o, "Text", 36, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

void BuildPhotoBook(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // The page wakes, and builds its album, only once the collection screen shows it, after
    // the screen has handed it the player model.
    root.SetActive(false);
    auto* book = root.AddComponent<UIPhotoBook>();
    GameObject* count = Frame("Count", &root, {1, 1}, {-110, -40}, {180, 44});
    book->TMP_Count =
        TextAt("TMP_Count", count, {0.5f, 0.5f}, {0, 0}, {170, 40}, 22, TextAnchor::MiddleCenter);
    GameObject* page = Placed("Items", &root, {0.5f, 0.5f}, {0, 0}, {1180, 260});
    // Built from left to right, so an entry's place in Items is also its place in the row.
    for (int i = 0; i < UIPhotoBook::PageSize; ++i)
        book->Items.emplace_back(BuildItem(page, i));
    book->Button_Pre = PageButton("Button_Pre", &root, {0, 0.5f}, {12, 20}, "<");
    book->Button_Next = PageButton("Button_Next", &root, {1, 0.5f}, {-12, 20}, ">");
}

} // namespace

void RegisterModesTemplates()
{
    engine::Templates::Register("UI/SubUI/UIPhotoBook", BuildPhotoBook);
    RegisterWorldTemplates();
    RegisterAstroneDungeonTemplates();
    RegisterTowerTemplates();
    RegisterSearchTemplates();
    RegisterMazeTemplates();
}
