/*
 * Works out what the story chapter screen may show from the table rows and the player's model,
 * keeping no state between calls. A character chapter is tied to its heroine by image key; her
 * awakening then decides what is open, where a main chapter goes by the account level. The New
 * mark combines those opening rules with the rewards already taken, episode by episode. The
 * picture helpers at the end turn the same heroine into sprites and switch off an image that has
 * none.
 */
#include "story/StoryChapterRules.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "ui/UISprite.h"

namespace story_rules
{

// The first table row with the key wins. Without a user the row is still filled in and only the
// model stays null, so pictures that need just the row can be drawn.
Heroine FindHeroine(const Data_User* user, std::string_view imageKey)
{
    Heroine found;
    if (imageKey.empty())
        return found;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
        if (row && row->image_key == imageKey)
        {
            found.row = row;
            break;
        }
    if (found.row && user != nullptr)
        found.model = user->GetValkyrie(found.row->id);
    return found;
}

// Empty parts are kept so that positions in two parallel cells still match: "1##3" gives "1", ""
// and "3", and "1#" gives "1" and "".
std::vector<std::string> SplitCell(std::string_view cell)
{
    std::vector<std::string> parts;
    if (cell.empty())
        return parts;
    size_t start = 0;
    while (true)
    {
        const size_t at = cell.find('#', start);
        parts.emplace_back(
            cell.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

int32_t CellNumber(std::string_view cell)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell has to be used up, so "12a" is refused as well as an empty cell or a number
    // too large for 32 bits. from_chars skips no leading spaces and takes no plus sign, but it
    // accepts "-3".
    if (error != std::errc() || end != cell.data() + cell.size())
    {
        engine::Log::Error("story: \"" + std::string(cell) + "\" is not a number");
        return 0;
    }
    return value;
}

bool IsEpisodeOpen(int32_t storyType, int32_t condition, const Data_User* user, const Heroine& heroine)
{
    if (user == nullptr)
        return false;
    if (storyType == MainChapter)
        return user->Level() >= condition;
    if (storyType == CharacterChapter)
        return heroine.row && heroine.model && heroine.model->Awaken >= condition;
    // A chapter kind other than the two above never opens an episode.
    return false;
}

bool IsChapterLocked(const Table_Story& chapter, const Data_User* user)
{
    if (chapter.story_type == CharacterChapter)
        return !IsEpisodeOpen(chapter.story_type, chapter.story_condition, user,
                              FindHeroine(user, chapter.image));
    // Chapters of other kinds than the character one go by the account level alone, and without a
    // user they are locked.
    return user == nullptr || user->Level() < chapter.story_condition;
}

bool HasNew(const Table_Story& chapter, const Data_User* user)
{
    if (user == nullptr)
        return false;
    const std::vector<std::string> ids = SplitCell(chapter.story_low_num);
    const std::vector<std::string> conditions = SplitCell(chapter.low_condition);
    const Heroine heroine =
        chapter.story_type == CharacterChapter ? FindHeroine(user, chapter.image) : Heroine{};
    // Ids and conditions pair up by position and the shorter list sets the end: with "11#12#13"
    // and "1#5" the third episode is not looked at.
    for (size_t i = 0; i < ids.size() && i < conditions.size(); ++i)
    {
        if (user->CheckRewardedStory(CellNumber(ids[i])))
            continue;
        if (IsEpisodeOpen(chapter.story_type, CellNumber(conditions[i]), user, heroine))
            return true;
    }
    return false;
}

std::vector<std::shared_ptr<const Table_Story>>
CharacterOrder(const std::vector<std::shared_ptr<const Table_Story>>& rows, const Data_User* user,
               const FactionChecks& checks)
{
    std::vector<std::shared_ptr<const Table_Story>> open;
    std::vector<std::shared_ptr<const Table_Story>> locked;
    // Walking from the last row, open chapters go to the front and locked ones to the end.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        const auto& row = *it;
        if (!row || row->story_type != CharacterChapter)
            continue;
        // Without a user no model is found, so the whole list comes out empty.
        const Heroine heroine = FindHeroine(user, row->image);
        if (!heroine.row || !heroine.model)
            continue;
        const int32_t faction = static_cast<int32_t>(heroine.model->AffiliationType());
        // The range is checked before the subtraction is used as an index, since `checks` has just
        // the six places 0 to 5.
        if (faction < 1 || faction > 6 || !checks[static_cast<size_t>(faction - 1)])
            continue;
        if (heroine.model->Awaken < row->story_condition)
            locked.push_back(row);
        else
            open.insert(open.begin(), row);
    }
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

std::string FactionName(int32_t faction, LarokSpelling larok)
{
    switch (faction)
    {
    case 1:
        return "rosemary";
    case 2:
        return "volkslock";
    case 3:
        return "fairy";
    case 4:
        return "zarensara";
    case 5:
        return "asirian";
    case 6:
        return larok == LarokSpelling::Lower ? "larok" : "laRok";
    default:
        return "!";
    }
}

std::string WithNumber(std::string text, int32_t number)
{
    // Only the first placeholder is replaced; a text without one comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(number));
    return text;
}

bool ShowPicture(const engine::Ref<engine::ui::Image>& image, const ResourceLoad::SpritePtr& sprite)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return false;
    const bool has = ui_sprite::Apply(*i, sprite);
    // Disabling the image when there is no sprite keeps an earlier chapter's picture from staying
    // on screen.
    i->SetEnabled(has);
    return has;
}

void ShowCharacterChapterPictures(const Heroine& heroine, const engine::Ref<engine::ui::Image>& illustration,
                                  const engine::Ref<engine::ui::Image>& cover, LarokSpelling larok)
{
    ShowPicture(illustration,
                heroine.row ? ResourceLoad::GetCharacterIllustImage(heroine.row->image_key, 0) : nullptr);
    // Without a table row the faction is 0, so the cover is asked for as "main_title_image_!_1",
    // while the illustration gets no sprite and is switched off.
    const int32_t faction = heroine.row ? heroine.row->affiliation : 0;
    ShowPicture(cover,
                ResourceLoad::GetStoryChapterImage("main_title_image_" + FactionName(faction, larok) + "_1"));
}

} // namespace story_rules
