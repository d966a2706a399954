#pragma once
// The rules the story chapter screen draws by: which chapters and episodes are open, which
// carry the New mark, the chapter order of each tab, and the faction picture names.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "resources/ResourceLoad.h"

namespace engine::ui
{
class Image;
}
class Data_Character_Valkyrie;
class Data_User;
class Table_Character;
class Table_Story;

namespace story_rules
{

/// Chapter and episode kinds (`story_type` of the chapters).
constexpr int32_t MainChapter = 1;
constexpr int32_t CharacterChapter = 2;
/// Episode kinds (`story_type` of the episodes).
constexpr int32_t ScenarioEpisode = 0;
constexpr int32_t BattleEpisode = 1;

/// The heroine named by an image key: her table row and the player's model of her (owned or
/// not); either is null when missing.
struct Heroine
{
    std::shared_ptr<const Table_Character> row;
    std::shared_ptr<Data_Character_Valkyrie> model;
};
Heroine FindHeroine(const Data_User* user, std::string_view imageKey);

/// The "#"-separated parts of a table cell; an empty cell has none.
std::vector<std::string> SplitCell(std::string_view cell);
/// A number of a table cell; 0 (with one error line) when it is not one.
int32_t CellNumber(std::string_view cell);

/// Whether an episode of a chapter of `storyType` with opening `condition` is open: the
/// account level for a main chapter, the heroine's awakening for a character chapter (a
/// missing heroine keeps it closed).
bool IsEpisodeOpen(int32_t storyType, int32_t condition, const Data_User* user, const Heroine& heroine);
/// Whether a chapter is closed by its own condition.
bool IsChapterLocked(const Table_Story& chapter, const Data_User* user);
/// Whether some open episode of the chapter still holds its reward.
bool HasNew(const Table_Story& chapter, const Data_User* user);

/// Factions 1 to 6, checked or not, by faction − 1.
using FactionChecks = std::array<bool, 6>;
/// The character chapters of `rows` (table order) as the Character tab lists them: only
/// those whose heroine the player's model knows and whose faction is checked, the open ones
/// first in table order, the locked ones after them in reverse table order.
std::vector<std::shared_ptr<const Table_Story>>
CharacterOrder(const std::vector<std::shared_ptr<const Table_Story>>& rows, const Data_User* user,
               const FactionChecks& checks);

/// The faction part of the chapter and mission picture names ("!" for no faction); the
/// chapter list spells faction 6 "larok", the open chapter's header and the episodes
/// "laRok".
enum class LarokSpelling
{
    Lower,
    Mixed
};
std::string FactionName(int32_t faction, LarokSpelling larok);

/// `text` with its number placeholder "{0}" replaced by `number`.
std::string WithNumber(std::string text, int32_t number);

/// Shows `sprite` on `image`, the image enabled only when there is one; whether there was.
bool ShowPicture(const engine::Ref<engine::ui::Image>& image, const ResourceLoad::SpritePtr& sprite);
/// A character chapter's pictures: the heroine's illustration and the cover of her faction,
/// "main_title_image_" + faction + "_1" in the given spelling.
void ShowCharacterChapterPictures(const Heroine& heroine, const engine::Ref<engine::ui::Image>& illustration,
                                  const engine::Ref<engine::ui::Image>& cover, LarokSpelling larok);

} // namespace story_rules
