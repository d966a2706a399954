// The table files as a damaged download could hold them. Input: one byte for the form (even:
// plain text that the harness enciphers with the content key, for the row rules; odd: the
// stored text as it stands, for Base64, deciphering and the checks of what was deciphered),
// the table's file name and a line feed (a name of no table picks one by its hash), then the
// file. Every other table is missing, as in a bundle that lacks them.

#include <map>
#include <memory>
#include <functional>
#include <string>

#include "FuzzSupport.h"
#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "engine/testing/MemoryAssetBundle.h"
#include "tables/Table_Manager.h"

namespace
{
const std::string ContentKey = "fuzzfuzzfuzzfuzzfuzzfuzzfuzzfuzz";
const std::string LogKey = "logslogslogslogslogslogslogslogs";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    static const bool configured = Encrypt::Configure(ContentKey, LogKey);
    (void)configured;
    if (size == 0)
        return 0;
    Table_Manager& tables = Table_Manager::Instance();
    static const auto infos = tables.GetTableInfoList();
    const bool stored = (data[0] & 1) != 0;
    std::string_view rest = fuzz::Text(data + 1, size - 1);
    const size_t newline = rest.find('\n');
    const std::string_view name = rest.substr(0, newline);
    const std::string_view file = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    const Table_Manager::TableInfo* info = nullptr;
    for (const auto& candidate : infos)
        if (candidate.fileName == name)
            info = &candidate;
    if (info == nullptr)
        info = &infos[std::hash<std::string_view>{}(name) % infos.size()];

    std::string text;
    if (stored)
        text.assign(file);
    else
    {
        auto cipher = Encrypt::AESEncrypt256(file, ContentKey);
        if (!cipher)
            return 0;
        text = std::move(*cipher);
    }

    ResourceLoad::SetDataBundle(std::make_shared<engine::testing::MemoryAssetBundle>(
        std::map<std::string, std::string, std::less<>>{{info->fileName, std::move(text)}}));
    tables.Init_TableFile();
    size_t rows = 0;
    for (const auto& loaded : tables.GetTableInfoList())
        rows += loaded.rowCount;
    if (rows > size)
        fuzz::Fail(); // every row needs a line of its own
    return 0;
}
