// The content server's list of downloadable files, as the content download reads it: the
// list, the names each entry gives its files, and the change check against an empty folder.

#include <filesystem>

#include "FuzzSupport.h"
#include "boot/download/ContentList.h"
#include "boot/download/ContentServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const auto list = content_list::Parse(fuzz::Text(data, size));
    if (!list)
        return 0;
    for (const Data_Asset& asset : list->Infos)
    {
        // Parse refuses sizes outside the download bounds.
        if (asset.Size < 0 || asset.Size > static_cast<int64_t>(ContentServer::MaxDownloadBytes) || asset.OriginSize < 0 ||
            asset.OriginSize > ContentServer::MaxFileBytes)
            fuzz::Fail();
        if (!content_list::CheckNames(asset))
            continue;
        // A name that passes the check names a file of the content folder and nothing else.
        for (const std::string& name : {content_list::StoredName(asset), content_list::UnpackedName(asset)})
            if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || name == "." ||
                name == "..")
                fuzz::Fail();
    }
    if (content_list::TotalSize(list->Infos) < 0)
        fuzz::Fail();
    // Nothing is up to date in a folder that does not exist: every entry that passes the
    // name check is downloaded.
    const auto downloads = content_list::FindDownloads("/nonexistent/content-list-fuzz", *list, *list);
    if (downloads.size() > list->Infos.size())
        fuzz::Fail();
    return 0;
}
