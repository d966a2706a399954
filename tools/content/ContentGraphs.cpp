// content-graphs: checks the content pack's graph files and copies them into the built-in
// resource folder.
//
//   content-graphs --content <content/graphs> --out <built-in folder>/Macro
//
// Every file under the graph folder ("5_SkillMacro", "5_SkillMacro/pvp", ...) must be a
// graph of format 1; a file that is not is named on stderr and fails the build, after all
// files are checked. The files that pass are copied to the same relative path under --out.
// (The operations a graph calls are checked when the client loads it, against the
// operations the game registers.)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graph/GraphLoader.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    fs::path content;
    fs::path out;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string arg = argv[i];
        if (arg == "--content")
            content = argv[i + 1];
        else if (arg == "--out")
            out = argv[i + 1];
    }
    if (content.empty() || out.empty())
    {
        std::cerr << "usage: content-graphs --content <graph folder> --out <resource folder>\n";
        return 2;
    }

    std::vector<fs::path> files;
    std::error_code error;
    if (fs::exists(content, error))
        for (const auto& entry : fs::recursive_directory_iterator(content, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    int rejected = 0;
    for (const fs::path& file : files)
    {
        const std::string relative = fs::relative(file, content).generic_string();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string fault = engine::graph::GraphLoader::CheckFormat(relative, text.str());
        if (!in || !fault.empty())
        {
            std::cerr << "content-graphs: " << file.string() << ": " << (fault.empty() ? "cannot read" : fault) << "\n";
            ++rejected;
            continue;
        }
        const fs::path target = out / relative;
        fs::create_directories(target.parent_path(), error);
        if (!fs::copy_file(file, target, fs::copy_options::overwrite_existing, error))
        {
            std::cerr << "content-graphs: cannot write " << target.string() << ": " << error.message() << "\n";
            return 1;
        }
    }
    return rejected == 0 ? 0 : 1;
}
