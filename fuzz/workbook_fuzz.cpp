// A workbook file as the authoring tool opens it from the documents folder: read whole, every
// sheet looked up by name and every cell's value taken as text.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz_workbook_" + std::to_string(::getpid()) + ".xlsx");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::WorkbookOpenResult opened = platform::Workbook::Open(file);
    if (!opened.workbook)
    {
        if (opened.error.empty())
            fuzz::Fail();
        return 0;
    }
    for (const auto& sheet : opened.workbook->Sheets())
    {
        if (opened.workbook->FindSheet(sheet->Name()) == nullptr)
            fuzz::Fail();
        size_t length = 0;
        for (const auto& [row, cells] : sheet->Rows())
            for (const auto& [column, value] : cells)
                length += platform::CellText(value).size() + static_cast<size_t>(row > 0 && column > 0);
        if (sheet->UsedRowCount() < 0 || (length > 0 && sheet->UsedColumnCount() < 1))
            fuzz::Fail();
    }
    return 0;
}
